// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/maindata.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/dat.h"
#include "data/maindata_layout.h"
#include "support/expect_error.h"
#include "support/fixtures.h"

namespace quib {
namespace {

using test::expectError;

// Tests the reader and writer of the main data container, a packed file of seven sections that
// hold planar bitmaps. Most tests write a patterned MainData and load it again. Where single bits
// matter, sectionsOf unpacks the written container, a test patches bytes at known offsets, and
// packDat closes it again for loadMainData. Sizes, plane order, transparency and the errors for
// damaged sections are checked on the loaded result.
std::vector<Bytes> sectionsOf(const Bytes& container) {
  std::vector<Bytes> out;
  for (DatSection& s : decompressDat(container)) out.push_back(std::move(s.bytes));
  return out;
}

TEST(MainData, WriterAndLoaderRoundTrip) {
  const MainData original = test::patternMainData();
  const MainData loaded = loadMainData(writeMainData(original));
  EXPECT_TRUE(test::sameMainData(original, loaded));
}

void expectFrames(const Frames& frames, size_t count, int width, int height) {
  // An ASSERT, so a list of the wrong length is reported once and its frames are not looked at.
  ASSERT_EQ(frames.size(), count);
  for (const Bitmap& f : frames) {
    EXPECT_EQ(f.width, width);
    EXPECT_EQ(f.height, height);
  }
}

// Copies a fixed array into a Frames list so that the same check serves both; the expected count
// is the array's own length.
template <size_t N>
void expectAll(const std::array<Bitmap, N>& bitmaps, int width, int height) {
  expectFrames(Frames(bitmaps.begin(), bitmaps.end()), N, width, height);
}

TEST(MainData, EveryListHasItsLengthAndSize) {
  const MainData data = loadMainData(writeMainData(test::patternMainData()));
  for (int a = 0; a < kAnimCount; ++a) {
    const AnimSpec& row = animSpec(static_cast<Anim>(a));
    SCOPED_TRACE(row.name);
    expectFrames(data.anims[static_cast<size_t>(a)], static_cast<size_t>(row.frameCount), row.width, row.height);
  }
  // Plain numbers from here on. The loop above compares the frames with the animation table, and
  // these lines catch a row of that table that is itself wrong.
  expectFrames(data.anims[static_cast<size_t>(Anim::Dig)], 16, 16, 14);
  expectFrames(data.anims[static_cast<size_t>(Anim::Explosion)], 1, 32, 32);
  expectFrames(data.masks[static_cast<size_t>(MaskId::BashLeft)], 4, 16, 10);
  expectFrames(data.masks[static_cast<size_t>(MaskId::MineRight)], 2, 16, 13);
  expectFrames(data.masks[static_cast<size_t>(MaskId::Explosion)], 1, 16, 22);
  expectAll(data.countdownDigits, 8, 8);
  expectAll(data.unitsDigits, 8, 8);
  expectAll(data.tensDigits, 8, 8);
  expectFrames(data.panelFont, 38, 8, 16);
  expectFrames(data.menuFont, 94, 16, 16);
  for (const Frames& blink : data.blinkAnims) expectFrames(blink, 8, 32, 12);
  expectFrames(data.scrollerLeft, 16, 48, 16);
  expectFrames(data.scrollerRight, 16, 48, 16);
  expectAll(data.menuSigns, 120, 61);
  expectAll(data.ratingSigns, 72, 27);
  EXPECT_EQ(std::tie(data.panel.width, data.panel.height), std::make_tuple(320, 40));
  EXPECT_EQ(std::tie(data.background.width, data.background.height), std::make_tuple(320, 104));
  EXPECT_EQ(std::tie(data.logo.width, data.logo.height), std::make_tuple(632, 94));
  EXPECT_EQ(std::tie(data.musicSymbol.width, data.effectsSymbol.height), std::make_tuple(64, 31));
  EXPECT_EQ(std::tie(data.scrollerTile.width, data.scrollerTile.height), std::make_tuple(16, 16));
}

TEST(MainData, AnimationSlotsLieBackToBack) {
  int offset = 0;
  for (int a = 0; a < kAnimCount; ++a) {
    const AnimSpec& row = animSpec(static_cast<Anim>(a));
    EXPECT_EQ(row.offset, offset) << row.name;
    // One bit per pixel and plane: the 16 frames of 16 by 14 for Dig take 28 bytes each, 448 for
    // one plane. An offset that differs from the running sum would mean a gap or an overlap.
    offset += row.frameCount * row.planes * row.width * row.height / 8;
  }
  EXPECT_STREQ(animSpec(Anim::OhNo).name, "ohno");
  EXPECT_EQ(maskSpec(MaskId::MineLeft).offset, 212);
}

TEST(MainData, ProcessingKinds) {
  std::vector<Bytes> sections = sectionsOf(writeMainData(test::patternMainData()));
  Bytes& menu = sections[3];
  // Starts from zero so that only the bits set below decide the pixel values.
  std::fill(menu.begin(), menu.end(), 0);
  // Logo pixel 0: value 5 in plane bits 0 and 2 -> transparent; pixel 1: value 9 -> stays.
  const size_t logoPlane = 632 * 94 / 8;
  // The top bit is the leftmost pixel, so 0xC0 sets pixels 0 and 1. With the planes below, pixel 0
  // becomes 1 + 4 = 5 and pixel 1 becomes 1 + 8 = 9.
  menu[8320] = 0xC0;                  // plane 0: pixels 0 and 1
  menu[8320 + 2 * logoPlane] = 0x80;  // plane 2: pixel 0
  menu[8320 + 3 * logoPlane] = 0x40;  // plane 3: pixel 1
  // Music symbol (R) pixel 0: value 5 kept.
  const size_t symbolPlane = 64 * 31 / 8;
  menu[59984] = 0x80;
  menu[59984 + 2 * symbolPlane] = 0x80;
  std::vector<Bytes>& s = sections;
  // Countdown digit 0 (Z) at section 1 offset 380, digit 9 at 308: first rows set.
  std::fill(s[1].begin(), s[1].end(), 0);
  // The digits are stored from 9 down to 0, 8 bytes each: 308 + 9 * 8 = 380. 0x81 sets the first
  // and the last pixel of the row.
  s[1][380] = 0x81;
  s[1][308] = 0xFF;
  const MainData data = loadMainData(packDat(sections));
  EXPECT_EQ(data.logo.pixels[0], kTransparent);
  EXPECT_EQ(data.logo.pixels[1], 9);
  // Value 0 is transparent in the logo as well as 5, while the background and the music symbol
  // keep it as a colour.
  EXPECT_EQ(data.logo.pixels[2], kTransparent);
  EXPECT_EQ(data.background.pixels[0], 0);  // R: 0 is an opaque colour
  EXPECT_EQ(data.musicSymbol.pixels[0], 5);
  EXPECT_EQ(data.musicSymbol.pixels[1], 0);
  EXPECT_EQ(data.countdownDigits[0].pixels[0], 1);
  EXPECT_EQ(data.countdownDigits[0].pixels[1], kTransparent);
  EXPECT_EQ(data.countdownDigits[0].pixels[7], 1);
  EXPECT_EQ(std::count(data.countdownDigits[9].pixels.begin(), data.countdownDigits[9].pixels.begin() + 8, 1), 8);
  EXPECT_EQ(data.countdownDigits[9].pixels[8], kTransparent);
}

TEST(MainData, PanelDigitsInterleave) {
  std::vector<Bytes> sections = sectionsOf(writeMainData(test::patternMainData()));
  Bytes& s2 = sections[2];
  // Clears the ten digit pairs, 16 bytes each, so that any pixel not set below must come out
  // transparent.
  std::fill(s2.begin() + 6400, s2.begin() + 6560, 0);
  // Each pair holds 8 bytes of the units digit and then 8 of the tens digit, so for 4 they start
  // at 6464 and 6472. Opposite edge pixels are set to show a swap of the two or a shift by a byte.
  s2[6400 + 16 * 4] = 0x01;  // units 4, first row, last pixel
  s2[6408 + 16 * 4] = 0x80;  // tens 4, first row, first pixel
  const MainData data = loadMainData(packDat(sections));
  EXPECT_EQ(data.unitsDigits[4].pixels[7], 1);
  EXPECT_EQ(data.unitsDigits[4].pixels[0], kTransparent);
  EXPECT_EQ(data.tensDigits[4].pixels[0], 1);
  EXPECT_EQ(data.tensDigits[4].pixels[7], kTransparent);
}

TEST(MainData, SectionCountAndSizes) {
  std::vector<Bytes> sections = sectionsOf(writeMainData(test::patternMainData()));
  ASSERT_EQ(sections.size(), 7u);
  EXPECT_TRUE(sections[5].empty());  // required, never read
  // The section has to be there, but its contents do not matter.
  sections[5] = Bytes{1, 2, 3};
  EXPECT_NO_THROW(loadMainData(packDat(sections)));
  sections.push_back(Bytes{1});
  expectError([&] { loadMainData(packDat(sections)); }, "main.dat: expected 7 sections");
  // Drops the added section and the seventh as well, leaving one too few.
  sections.resize(6);
  expectError([&] { loadMainData(packDat(sections)); }, "main.dat: expected 7 sections");
  sections.push_back(Bytes{});
  sections[6] = Bytes(8223, 0);  // one byte short of the panel font's last glyph
  expectError([&] { loadMainData(packDat(sections)); }, "planar bitmap out of range");
  // Adds the one missing byte; the same data now loads, which places the limit at exactly 8224
  // bytes.
  sections[6].push_back(0);
  EXPECT_NO_THROW(loadMainData(packDat(sections)));
  sections[0].clear();
  expectError([&] { loadMainData(packDat(sections)); }, "planar bitmap out of range");
}

TEST(MainData, WriterRejectsMissingPictures) {
  MainData data = test::patternMainData();
  // Leaves 93 of the 94 glyphs. The writer has to refuse a short list, as it does the logo of the
  // wrong size below.
  data.menuFont.pop_back();
  EXPECT_THROW(writeMainData(data), std::invalid_argument);
  // Starts from complete data again, so that the logo alone can cause the second error.
  data = test::patternMainData();
  data.logo = Bitmap(10, 10, 0);
  EXPECT_THROW(writeMainData(data), std::invalid_argument);
}

TEST(MainData, FileInFolder) {
  test::TempDir dir;
  // Written in capitals on purpose: the loader that takes a folder must find the file under this
  // spelling too, while its error message uses small letters.
  writeFile(dir.file("MAIN.DAT"), writeMainData(test::patternMainData()));
  EXPECT_EQ(loadMainData(dir.path()).menuFont.size(), 94u);
  test::TempDir empty;
  expectError([&] { loadMainData(empty.path()); }, ("cannot open " + empty.file("main.dat")).c_str());
}

}  // namespace
}  // namespace quib
