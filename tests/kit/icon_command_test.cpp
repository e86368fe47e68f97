// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <png.h>

#include <string>

#include "data/files.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

// Runs make-icon and checks its PNG files, the ICO that bundles them and the SVG. Each PNG is
// decoded into a Picture and sampled at positions given in design units, so the same points can be
// tested at every size. The bytes of that PNG are then compared with the matching ICO entry.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(double u, double v) const {  // u, v in the design's 256 units
    // Scales to this size and rounds down: at 16 pixels, u = 184 gives 11 and v = 150 gives 9.
    // Both must stay below 256, or the index leaves the picture.
    const int x = static_cast<int>(u * width / 256), y = static_cast<int>(v * height / 256);
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
};

// Decoded by libpng, which checks every chunk's CRC and the zlib stream.
Picture decode(const Bytes& file) {
  png_image image{};
  // libpng refuses an image structure whose version is not set before the first call.
  image.version = PNG_IMAGE_VERSION;
  Picture p;
  // A failed decode returns a picture of width 0, which the caller's size check then reports.
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return p;
  image.format = PNG_FORMAT_RGBA;
  // The buffer size depends on the format, so RGBA has to be chosen first.
  p.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) return {};
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  return p;
}

// ICO numbers are stored low byte first; joining bytes by hand gives the same result on any
// machine.
uint16_t little16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
uint32_t little32(const Bytes& b, size_t at) {
  return little16(b, at) | static_cast<uint32_t>(little16(b, at + 2)) << 16;
}

TEST(KitIcon, EverySizeShowsTheSameDesignAndTheIcoHoldsThem) {
  test::TempDir dir;
  ASSERT_EQ(test::kit("make-icon " + dir.path()).status, 0);
  const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
  const Bytes ico = readFile(dir.file("quibrant.ico"));
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(little16(ico, 2), 1) << "an icon, not a cursor";
  ASSERT_EQ(little16(ico, 4), std::size(sizes));
  for (size_t i = 0; i < std::size(sizes); ++i) {
    const int size = sizes[i];
    const Bytes png = readFile(dir.file("quibrant-" + std::to_string(size) + ".png"));
    const Picture p = decode(png);
    ASSERT_EQ(p.width, size);
    ASSERT_EQ(p.height, size);
    EXPECT_EQ(p.at(0, 0)[3], 0) << size << ": the tile's rounded corner leaves the corner clear";
    EXPECT_EQ(p.at(128, 228)[3], 255) << size;
    const uint8_t* light = p.at(184, 150);  // the doorway's light, pale yellow
    EXPECT_GT(light[0], 200) << size;
    EXPECT_GT(light[1], 180) << size;
    EXPECT_LT(light[2], 200) << size;
    // The directory entry: the side (0 for 256), 32 bits, and this very PNG.
    const size_t entry = 6 + 16 * i;
    EXPECT_EQ(ico[entry], size == 256 ? 0 : size);
    EXPECT_EQ(little16(ico, entry + 6), 32);
    const uint32_t length = little32(ico, entry + 8), offset = little32(ico, entry + 12);
    // Must hold before the slice below, which would otherwise run past the end of the file.
    ASSERT_LE(offset + length, ico.size());
    EXPECT_EQ(Bytes(ico.begin() + offset, ico.begin() + offset + length), png) << size;
  }
  const Bytes svg = readFile(dir.file("quibrant.svg"));
  EXPECT_NE(std::string(svg.begin(), svg.end()).find("viewBox=\"0 0 256 256\""), std::string::npos);
  EXPECT_EQ(test::kit("make-icon").status, 2);
}

}  // namespace
}  // namespace quib
