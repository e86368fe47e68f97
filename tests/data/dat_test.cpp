// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/dat.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "data/byte_order.h"
#include "data/dat_layout.h"
#include "support/dat_encoder.h"

namespace quib {
namespace {

using test::BitWriter;

// Gives the message of the error, or an empty string when the file decodes, so a missing error
// shows up as a plain text mismatch.
std::string errorOf(const Bytes& file) {
  try {
    decompressDat(file);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// A section header around a body, with a correct checksum unless told otherwise.
Bytes section(const Bytes& body, unsigned bitCount, unsigned outputSize, int checksum = -1) {
  // The checksum is the XOR of the body bytes, 0 for an empty body. A negative argument asks for
  // this value; any other is stored as given.
  uint8_t x = 0;
  for (uint8_t b : body) x ^= b;
  Bytes s(datHeader::kSize + body.size(), 0);
  s[datHeader::kBitCount] = static_cast<uint8_t>(bitCount);
  s[datHeader::kChecksum] = static_cast<uint8_t>(checksum < 0 ? x : checksum);
  writeBe16(&s[datHeader::kUnpackedSize], outputSize);
  // The size field counts the header too: a two-byte body gives 12.
  writeBe16(&s[datHeader::kSectionSize], static_cast<unsigned>(s.size()));
  std::copy(body.begin(), body.end(), s.begin() + datHeader::kSize);
  return s;
}

// Packs the commands into one section and decodes it again. `outputSize` goes into the header, so
// it must equal what the commands produce.
Bytes decodeBits(const BitWriter& w, size_t outputSize) {
  const auto sections = decompressDat(packSection(w.bits, outputSize));
  EXPECT_EQ(sections.size(), 1u);
  return sections.empty() ? Bytes{} : sections[0].bytes;
}

TEST(Dat, ContainerErrors) {
  EXPECT_TRUE(decompressDat({}).empty());
  EXPECT_EQ(errorOf(Bytes(1, 0)), "dat: trailing bytes");
  // Nine bytes cannot hold the ten-byte header. Ten zero bytes can, but then claim a section size
  // of 0, smaller than the header itself.
  EXPECT_EQ(errorOf(Bytes(9, 0)), "dat: trailing bytes");
  EXPECT_EQ(errorOf(Bytes(10, 0)), "dat: section size out of range");
  Bytes tooLong = section({1, 2}, 8, 1);
  // The section really has 12 bytes, so 13 reaches one past the end of the file.
  writeBe16(&tooLong[datHeader::kSectionSize], 13);
  EXPECT_EQ(errorOf(tooLong), "dat: section size out of range");
  EXPECT_EQ(errorOf(section({}, 8, 1)), "dat: empty section");
  // The checksum is tested before the empty body: with a wrong sum, that is the error reported.
  EXPECT_EQ(errorOf(section({}, 8, 0, 5)), "dat: checksum mismatch");
  EXPECT_EQ(errorOf(section({}, 8, 0)), "dat: empty section");  // even when nothing is to be produced
  EXPECT_EQ(errorOf(section({0x12}, 8, 1, 0x13)), "dat: checksum mismatch");
  Bytes good = compressSectionStored({1, 2, 3});
  good.push_back(0);
  EXPECT_EQ(errorOf(good), "dat: trailing bytes");
}

TEST(Dat, StreamErrors) {
  BitWriter raw;
  // The two-bit 0 selects a short literal run, and the next three bits hold its length less one,
  // so 3 means four bytes.
  raw.field(0, 2);
  raw.field(3, 3);  // four literal bytes into an output of three
  raw.field(0, 32);
  EXPECT_EQ(errorOf(packSection(raw.bits, 3)), "dat: raw run overflows output");

  BitWriter copyFirst;
  // The arguments are length and distance. Nothing has been produced yet, so even distance 1
  // points at no byte.
  copyFirst.copy(2, 1);
  EXPECT_EQ(errorOf(packSection(copyFirst.bits, 2)), "dat: bad reference");
  // The same command with room for one byte gives the other error, so the length is checked before
  // the distance.
  EXPECT_EQ(errorOf(packSection(copyFirst.bits, 1)), "dat: reference overflows output");

  BitWriter shortStream;
  shortStream.field(0, 2);
  shortStream.field(7, 3);  // eight literal bytes announced, none follow
  EXPECT_EQ(errorOf(packSection(shortStream.bits, 8)), "dat: bitstream underrun");
  EXPECT_EQ(errorOf(section({0xFF}, 0, 1)), "dat: bitstream underrun");  // bit count 0 skips the only byte
}

TEST(Dat, DecodesEveryCommandKind) {
  BitWriter w;
  w.literal({'a'});
  w.copy(5, 1);                                                   // overlapping copy: one byte repeated
  w.literal({'x', 'y', 'z', 'w', 'v', 'u', 't', 's', 'r', 'q'});  // long literal form
  w.copy(2, 3);
  w.copy(3, 9);
  w.copy(4, 12);
  w.copy(40, 20);
  const Bytes out = decodeBits(w, 1 + 5 + 10 + 2 + 3 + 4 + 40);
  // Filled from the end: reverse the production order to compare.
  Bytes produced(out.rbegin(), out.rend());
  ASSERT_EQ(produced.size(), 65u);
  EXPECT_EQ(std::string(produced.begin(), produced.begin() + 6), "aaaaaa");
  EXPECT_EQ(std::string(produced.begin() + 6, produced.begin() + 16), "xyzwvutsrq");
  // The ranges follow the copies above: positions 16 and 17 come from distance 3, 18 to 20 from 9,
  // 21 to 24 from 12, the rest from 20. The last copy is longer than its distance and so reads
  // bytes it has just written.
  for (size_t i = 16; i < produced.size(); ++i) {
    const size_t distance = i < 18 ? 3 : i < 21 ? 9 : i < 25 ? 12 : 20;
    EXPECT_EQ(produced[i], produced[i - distance]) << i;
  }
}

TEST(Dat, EveryBitCountAndUnusedLeadingBytes) {
  // Unused bits at the end of the command list move the header's bit count through 1..8.
  std::set<int> bitCounts;
  // The literal takes 2 + 3 + 16 = 21 bits, and 0 to 7 more give totals of 21 to 28, one for each
  // remainder modulo 8.
  for (int junk = 0; junk < 8; ++junk) {
    BitWriter w;
    w.literal({42, 43});
    w.field(0, junk);
    const Bytes file = packSection(w.bits, 2);
    bitCounts.insert(file[0]);
    // The output is filled from its end, so the 42 written first comes out last.
    EXPECT_EQ(decompressDat(file)[0].bytes, (Bytes{43, 42}));
  }
  EXPECT_EQ(bitCounts.size(), 8u);
  // Extra body bytes in front of the stream and junk in the reserved header bytes are ignored.
  Bytes stored = compressSectionStored({9, 8, 7});
  Bytes body(stored.begin() + datHeader::kSize, stored.end());
  body.insert(body.begin(), {0xAA, 0x55});
  // Rebuilding the section makes its checksum and size cover the two added bytes, so only their
  // being ignored is tested.
  Bytes padded = section(body, stored[datHeader::kBitCount], 3);
  padded[datHeader::kUnpackedSizeHigh] = 0x12;
  padded[datHeader::kSectionSizeHigh + 1] = 0x34;
  EXPECT_EQ(decompressDat(padded)[0].bytes, (Bytes{9, 8, 7}));
}

TEST(Dat, EncoderOutputRoundTrips) {
  Bytes plain;
  // Changing bytes alternate with stretches of one repeated value, which gives the encoder
  // material for literals as well as copies.
  for (int i = 0; i < 9000; ++i) plain.push_back(static_cast<uint8_t>((i % 97 < 40) ? i * 13 : (i / 50) % 7));
  const auto sections = decompressDat(test::compressSection(plain));
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].bytes, plain);
}

TEST(Dat, StoredWriterSizes) {
  // Eight bytes fit the short form: 5 + 64 = 69 bits, so 9 body bytes and 10 of header, with 5
  // bits used in the last byte read as the bit count.
  EXPECT_EQ(compressSectionStored(Bytes(8, 1)).size(), 19u);
  EXPECT_EQ(compressSectionStored(Bytes(8, 1))[0], 5);
  // Nine bytes need the long form with 11 control bits: 11 + 72 = 83 bits, so 11 body bytes and a
  // bit count of 3.
  EXPECT_EQ(compressSectionStored(Bytes(9, 1)).size(), 21u);
  EXPECT_EQ(compressSectionStored(Bytes(9, 1))[0], 3);
  EXPECT_EQ(compressSectionStored(Bytes(1, 1)).size(), 12u);
  // The largest input that fits: with header and control bits the section is exactly 65535 bytes,
  // the most its 16-bit size field can hold.
  EXPECT_NO_THROW(compressSectionStored(Bytes(65185, 1)));
  // An empty input is refused, and 65536 does not fit the 16-bit unpacked size.
  for (size_t n : {size_t{0}, size_t{65536}}) {
    try {
      compressSectionStored(Bytes(n, 1));
      ADD_FAILURE() << n;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "dat: unsupported section size");
    }
  }
  try {
    // This length still fits the unpacked size field, but the finished section does not fit its
    // own, hence the different message.
    compressSectionStored(Bytes(65186, 1));
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "dat: section too large");
  }
}

TEST(Dat, StoredWriterRoundTripsEverySize) {
  Bytes plain(65185);
  // Adding i / 256 keeps the pattern from repeating every 256 bytes, so a block that is shifted or
  // swapped shows.
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 7 + i / 256);
  // Every size up to 600 is tried, then steps of 997. The last one reached is 64408, which is why
  // the full length is checked after the loop.
  for (size_t n = 1; n <= plain.size(); n += (n < 600 ? 1 : 997)) {
    const Bytes part(plain.begin(), plain.begin() + static_cast<ptrdiff_t>(n));
    const auto sections = decompressDat(compressSectionStored(part));
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0].bytes, part) << n;
  }
  const auto whole = decompressDat(compressSectionStored(plain));
  EXPECT_EQ(whole[0].bytes, plain);
}

TEST(Dat, SectionsComeBackInOrder) {
  Bytes file;
  for (uint8_t k = 1; k <= 3; ++k) {
    // Each section has its own length and fill value, so a wrong order or a wrong boundary would
    // both show.
    const Bytes s = compressSectionStored(Bytes(k * 100, k));
    file.insert(file.end(), s.begin(), s.end());
  }
  const auto sections = decompressDat(file);
  ASSERT_EQ(sections.size(), 3u);
  for (uint8_t k = 1; k <= 3; ++k) EXPECT_EQ(sections[k - 1].bytes, Bytes(k * 100, k));
}

TEST(Dat, EmptyOutputReadsNoBits) {
  // The body is not empty and its XOR is 0, so the section passes the header checks. A bit count
  // of 0 leaves no bits to read, yet no underrun follows because no output is asked for.
  const auto sections = decompressDat(section({0x00}, 0, 0));
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_TRUE(sections[0].bytes.empty());
}

}  // namespace
}  // namespace quib
