// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/whole_ground.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/bitmap.h"
#include "data/graphicset.h"
#include "data/whole_ground_layout.h"
#include "support/expect_error.h"
#include "support/fixtures.h"

namespace quib {
namespace {

using test::expectError;

// Checks the run-length code of the special pictures and the loader built on it. Hand-written
// streams pin down the decoder first, and the encoder is then checked against it. The picture
// tests wrap encoded parts in a one-section container and go through loadSpecialSet, so container,
// run-length and planar decoding are exercised together. Malformed input has to fail with an exact
// message.
TEST(SpecialRle, DecodesParts) {
  struct Case {
    Bytes stream;
    std::vector<Bytes> parts;
  };
  // A control byte below 0x80 copies that many plus one raw bytes, so 0x02 takes three. 0x80 ends
  // a part. A higher one repeats the next byte 257 minus itself times: 0xFD gives 4 copies, 0x81
  // gives 128.
  const Case cases[] = {
      {{0x02, 0x41, 0x42, 0x43, 0x80, 0xFD, 0x07}, {{0x41, 0x42, 0x43}, {7, 7, 7, 7}}},
      {{0x00, 0x05, 0x80}, {{5}}},            // trailing separator leaves no empty part
      {{0x00, 0x05, 0x80, 0x80}, {{5}, {}}},  // only the last empty part goes
      {{0x80, 0x00, 0x09}, {{}, {9}}},        // a leading separator empties part 0
      {{0x81, 0x01}, {Bytes(128, 1)}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeSpecialRle(c.stream, 0), c.parts);
  // A start offset at or past the end yields no parts rather than an error.
  EXPECT_TRUE(decodeSpecialRle(Bytes{1, 2}, 2).empty());
  EXPECT_TRUE(decodeSpecialRle(Bytes{1, 2}, 9).empty());
  EXPECT_EQ(decodeSpecialRle(Bytes{9, 9, 0x00, 0x03}, 2), (std::vector<Bytes>{{3}}));
}

TEST(SpecialRle, RejectsRunsPastTheEnd) {
  Bytes raw(128, 0);
  raw[0] = 0x7F;  // wants 128 bytes, 127 follow
  expectError([&] { decodeSpecialRle(raw, 0); }, "spec: raw run out of range");
  expectError([] { decodeSpecialRle(Bytes{0x00, 0x01, 0xFF}, 0); }, "spec: truncated run");
}

TEST(SpecialRle, EncoderRoundTrips) {
  // 300 and 129 equal bytes exceed the longest run of 128, so the encoder must split them. The
  // empty parts sit in the middle because a final empty one would be dropped on decoding.
  std::vector<Bytes> parts = {Bytes(300, 4), {1, 2, 3, 3, 3, 3, 4}, {}, {}, Bytes(129, 0)};
  Bytes mixed;
  for (int i = 0; i < 1000; ++i) mixed.push_back(static_cast<uint8_t>(i % 7 < 3 ? 5 : i * 37));
  parts.push_back(mixed);
  EXPECT_EQ(decodeSpecialRle(encodeSpecialRle(parts), 0), parts);
}

// A vgaspec section: colours, 16 unread bytes, then the stream.
Bytes container(const std::vector<Bytes>& parts, size_t colourBytes = specialSection::kStream) {
  Bytes section(colourBytes, 0);
  const Bytes stream = encodeSpecialRle(parts);
  section.insert(section.end(), stream.begin(), stream.end());
  return packDat({section});
}

TEST(SpecialSet, WriterAndLoaderRoundTrip) {
  const Bitmap picture = test::specialPicture(2);
  const SpecialSet set = loadSpecialSet(writeSpecialSet(picture, test::specialColours(2)));
  EXPECT_EQ(set.bitmap.width, 960);
  EXPECT_EQ(set.bitmap.height, 160);
  EXPECT_EQ(set.bitmap.pixels, picture.pixels);
  EXPECT_EQ(set.colours, readVga(test::specialColours(2).data()));
}

TEST(SpecialSet, PlanarValuesBecomeNineToFifteen) {
  // Each part is a 960x40 strip in three bit planes of 4800 bytes, 14400 in all. Setting only the
  // first plane gives 1, which is stored as 9; all three give 7, stored as 15. Zero becomes
  // transparent, so 8 must not appear.
  const Bytes zero(14400, 0);
  Bytes sevens(14400, 0xFF);
  Bytes ones(14400, 0);
  std::fill(ones.begin(), ones.begin() + 4800, uint8_t{0xFF});
  const SpecialSet set = loadSpecialSet(container({zero, sevens, ones, zero, Bytes(3, 1)}));  // fifth part ignored
  EXPECT_EQ(set.bitmap.at(0, 0), kTransparent);
  EXPECT_EQ(set.bitmap.at(959, 79), 15);
  EXPECT_EQ(set.bitmap.at(500, 100), 9);
  EXPECT_EQ(set.bitmap.at(959, 159), kTransparent);
  EXPECT_EQ(std::count(set.bitmap.pixels.begin(), set.bitmap.pixels.end(), 8), 0);
}

TEST(SpecialSet, ErrorsInOrderOfChecking) {
  const Bytes good(14400, 0);
  expectError([] { loadSpecialSet(Bytes{}); }, "vgaspec: expected 1 section");
  expectError([] { loadSpecialSet(packDat({Bytes(50, 0), Bytes(50, 0)})); }, "vgaspec: expected 1 section");
  expectError([] { loadSpecialSet(packDat({Bytes(23, 0)})); }, "vgaspec: expected 4 bitmap parts");
  expectError([&] { loadSpecialSet(container({good, good, good})); }, "vgaspec: expected 4 bitmap parts");
  // The leading empty part still counts, so there are four parts and the size check is what fails.
  expectError([&] { loadSpecialSet(container({{}, good, good, good})); }, "vgaspec: bad part size");
  expectError([&] { loadSpecialSet(container({good, good, good, Bytes(14401, 0)})); }, "vgaspec: bad part size");
  Bytes truncated(40, 0);
  truncated.push_back(0xFE);
  expectError([&] { loadSpecialSet(packDat({truncated})); }, "spec: truncated run");
  // 24 bytes of colours and nothing more: no parts at all.
  expectError([] { loadSpecialSet(packDat({Bytes(24, 0)})); }, "vgaspec: expected 4 bitmap parts");
}

TEST(SpecialSet, FileByNumber) {
  test::TempDir dir;
  // The name is stored in upper case but looked up by number, so finding it must not depend on
  // case.
  writeFile(dir.file("VGASPEC3.DAT"), writeSpecialSet(test::specialPicture(0), test::specialColours(0)));
  EXPECT_EQ(loadSpecialSet(dir.path(), 3).bitmap.width, 960);
  expectError([&] { loadSpecialSet(dir.path(), 0); }, ("cannot open " + dir.file("vgaspec0.dat")).c_str());
}

}  // namespace
}  // namespace quib
