// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quib {
namespace {

TEST(Bitmap, DecodesOnePlane) {
  // The arguments after the bytes are offset, width, height and planes. A row of 16 pixels takes
  // two bytes, highest bit leftmost, so 0x80 sets x = 0 and the 0x01 after it sets x = 15.
  const Bitmap b = decodePlanar({0x80, 0x01, 0xFF, 0x00}, 0, 16, 2, 1);
  ASSERT_EQ(b.pixels.size(), 32u);
  EXPECT_EQ(b.at(0, 0), 1);
  EXPECT_EQ(b.at(15, 0), 1);
  for (int x = 1; x < 15; ++x) EXPECT_EQ(b.at(x, 0), 0) << x;
  for (int x = 0; x < 8; ++x) EXPECT_EQ(b.at(x, 1), 1) << x;
  for (int x = 8; x < 16; ++x) EXPECT_EQ(b.at(x, 1), 0) << x;
}

TEST(Bitmap, PlanesAreBitsOfTheValue) {
  // 8 by 1 pixels, four planes; pixel 2 is set in planes 0 and 2.
  const Bitmap b = decodePlanar({0x20, 0x00, 0x20, 0x00}, 0, 8, 1, 4);
  // Plane 0 adds 1 and plane 2 adds 4. 0x20 is the third bit from the left, hence x = 2.
  EXPECT_EQ(b.at(2, 0), 5);
  EXPECT_EQ(decodePlanar({0xFF, 0xFF, 0xFF, 0xFF}, 0, 8, 1, 4).at(7, 0), 15);
  // With no planes nothing is read and every pixel stays 0.
  EXPECT_EQ(decodePlanar({0xFF}, 0, 8, 1, 0).at(0, 0), 0);
}

TEST(Bitmap, RangeChecks) {
  const Bytes four(4, 0xFF);
  EXPECT_NO_THROW(decodePlanar(four, 0, 16, 2, 1));
  EXPECT_NO_THROW(decodePlanar(four, 2, 16, 1, 1));
  EXPECT_THROW(decodePlanar(Bytes(3, 0), 0, 16, 2, 1), std::runtime_error);
  EXPECT_THROW(decodePlanar(four, 1, 16, 2, 1), std::runtime_error);
  // Offset plus one byte would wrap to 0 in 32-bit arithmetic and seem to fit.
  EXPECT_THROW(decodePlanar(four, 0xFFFFFFFFu, 8, 1, 1), std::runtime_error);
  // 3 by 3 pixels: the ninth pixel's bit sits in the byte after the plane.
  EXPECT_EQ(decodePlanar({0x00, 0x80}, 0, 3, 3, 1).at(2, 2), 1);
  // Nine bits need two bytes, so the size check has to round up.
  EXPECT_THROW(decodePlanar({0x00}, 0, 3, 3, 1), std::runtime_error);
  EXPECT_TRUE(decodePlanar({}, 0, 0, 5, 4).pixels.empty());
  try {
    decodePlanar({}, 0, 8, 1, 1);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "planar bitmap out of range");
  }
}

TEST(Bitmap, MaskedDecoding) {
  const Bytes data{0xF0, 0x00, 0x0F};  // image plane, empty mask, half mask
  // The second number is the mask's offset. Its byte is 0x00, so even the pixels set in the image
  // plane turn transparent.
  Bitmap hidden = decodePlanarMasked(data, 0, 1, 8, 1, 1);
  for (uint8_t p : hidden.pixels) EXPECT_EQ(p, kTransparent);
  Bitmap half = decodePlanarMasked(data, 0, 2, 8, 1, 1);
  EXPECT_EQ(half.at(3, 0), kTransparent);
  EXPECT_EQ(half.at(4, 0), 0);  // a mask bit keeps the value, 0 included
  EXPECT_THROW(decodePlanarMasked(data, 0, 3, 8, 1, 1), std::runtime_error);
}

TEST(Bitmap, PixelTransforms) {
  Bitmap b(2, 2, 0);
  b.pixels = {0, 5, 255, 17};
  // The transforms work in place, so a copy keeps `b` intact for the remap below.
  Bitmap z = b;
  zeroToTransparent(z);
  EXPECT_EQ(z.pixels, (Bytes{255, 5, 255, 17}));
  std::array<uint8_t, 16> zeros{};
  // 255 passes through remap untouched, although its low four bits would index entry 15.
  remap(b, zeros);
  EXPECT_EQ(b.pixels, (Bytes{0, 0, 255, 0}));
  zeroToTransparent(b);
  EXPECT_EQ(b.pixels, (Bytes{255, 255, 255, 255}));
  std::array<uint8_t, 16> table{};
  for (int i = 0; i < 16; ++i) table[i] = static_cast<uint8_t>(15 - i);
  Bitmap c(1, 1, 17);
  remap(c, table);
  EXPECT_EQ(c.pixels[0], 14);  // low four bits index the table

  Bitmap rows(2, 3, 0);
  rows.pixels = {1, 2, 3, 4, 255, 6};
  // Rows swap places but the pixels within a row keep their order: {1, 2}, {3, 4}, {255, 6} comes
  // back last row first.
  EXPECT_EQ(flipVertical(rows).pixels, (Bytes{255, 6, 3, 4, 1, 2}));
  EXPECT_TRUE(flipVertical(Bitmap{}).pixels.empty());
}

TEST(Bitmap, Colours) {
  // Six-bit values scale by 255 / 63 and are cut, not rounded: 16 gives 64.76, which becomes 64.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 4}, {16, 64}, {21, 85}, {32, 129}, {44, 178}, {60, 242}, {63, 255}};
  for (auto [in, out] : cases) {
    const auto v = static_cast<uint8_t>(in);
    EXPECT_EQ(vgaToRgb(v, v, v).r, out) << in;
  }
  EXPECT_EQ(vgaToRgb(63, 63, 63), (Rgb{255, 255, 255}));
  // Only the low six bits count: 64 becomes 0, 127 becomes 63 and 144 becomes 16.
  EXPECT_EQ(vgaToRgb(64, 64 + 63, 128 + 16), (Rgb{0, 255, 64}));

  ColourSet set;
  // Red differs in each entry, so the checks can tell which one landed where. The set fills
  // palette entries 8 to 15 unscaled, and entry 7 repeats its first colour.
  for (int i = 0; i < 8; ++i) set[i] = {static_cast<uint8_t>(i * 10), 1, 2};
  const Palette p = levelPalette(set);
  EXPECT_EQ(p[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(p[1], (Rgb{64, 64, 226}));
  EXPECT_EQ(p[3], (Rgb{242, 210, 210}));
  EXPECT_EQ(p[6], (Rgb{129, 129, 129}));
  EXPECT_EQ(p[7], set[0]);
  EXPECT_EQ(p[8], set[0]);
  EXPECT_EQ(p[15], set[7]);
  EXPECT_EQ(menuPalette()[4], (Rgb{32, 8, 124}));
  EXPECT_EQ(menuPalette()[15], (Rgb{224, 128, 144}));
  EXPECT_EQ(packRgb({1, 2, 3}), 0x010203u);
}

}  // namespace
}  // namespace quib
