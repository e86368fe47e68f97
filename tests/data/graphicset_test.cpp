// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/graphicset.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/byte_order.h"
#include "data/dat.h"
#include "data/ground_layout.h"
#include "support/expect_error.h"
#include "support/fixtures.h"

namespace quib {
namespace {

using namespace groundFile;
using test::expectError;

// Stores two bytes, low byte first, so both at and at + 1 must lie inside the buffer.
void putLe(Bytes& b, size_t at, unsigned value) { writeLe16(&b[at], value); }

TEST(GraphicSet, WriterAndLoaderRoundTrip) {
  const GroundStyle style = test::smallGroundStyle(3);
  const GroundFiles files = writeGraphicSet(style);
  ASSERT_EQ(files.ground.size(), kGroundFileSize);
  const GraphicSet set = loadGraphicSet(files.ground, files.vgagr);

  for (size_t k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    const GroundObject& object = style.objects[k];
    const ObjectInfo& info = set.objectInfo[k];
    // Presence is not a separate flag in the style: an object without frames must come back as
    // absent, and its other fields are then not compared.
    ASSERT_EQ(info.present, !object.frames.empty());
    if (!info.present) continue;
    ASSERT_EQ(info.frames.size(), object.frames.size());
    for (size_t f = 0; f < info.frames.size(); ++f) EXPECT_EQ(info.frames[f].pixels, object.frames[f].pixels);
    EXPECT_EQ(info.animationType, object.animationType);
    EXPECT_EQ(info.startFrame, object.startFrame);
    EXPECT_EQ(info.triggerEffect, object.triggerEffect);
    EXPECT_EQ(info.sound, object.sound);
    // A frame is four colour planes followed by a mask plane, each of width * height / 8 bytes.
    // For 16 by 8 pixels a plane takes 16 bytes, so the mask starts at 64 and the frame takes 80.
    EXPECT_EQ(info.frameSize, 5 * info.width * info.height / 8);
    EXPECT_EQ(info.maskOffset, 4 * info.width * info.height / 8);
  }
  EXPECT_EQ(set.objectInfo[0].triggerX, 12);
  EXPECT_EQ(set.objectInfo[0].triggerY, 4);
  EXPECT_EQ(set.objectInfo[0].triggerWidth, 12);
  EXPECT_EQ(set.objectInfo[0].triggerHeight, 4);
  EXPECT_EQ(set.objectInfo[0].previewFrameIndex(), 1);
  EXPECT_EQ(set.objectInfo[2].previewFrameIndex(), 2);
  EXPECT_EQ(set.objectInfo[4].previewFrameIndex(), 0);  // beyond the last frame

  for (size_t k = 0; k < 64; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(set.terrainInfo[k].present, style.pieces[k].width > 0);
    // Compared for absent pieces too, so a piece of width 0 must not pick up stray pixels.
    EXPECT_EQ(set.terrainInfo[k].bitmap.pixels, style.pieces[k].pixels);
  }
  // Opaque zeros survive: the mask, not the value, makes transparency.
  EXPECT_EQ(set.terrainInfo[4].bitmap.pixels, style.pieces[4].pixels);

  // A palette entry takes three bytes, so entry 1 starts at byte 3 and entry 7, checked next, at
  // byte 21. Taking the colours from different palettes shows up a mix-up between them.
  EXPECT_EQ(set.vgaPlay[1], vgaToRgb(style.vga[0][3], style.vga[0][4], style.vga[0][5]));
  EXPECT_EQ(set.vgaPreview[7], vgaToRgb(style.vga[2][21], style.vga[2][22], style.vga[2][23]));
  EXPECT_EQ(set.egaMiddle, readEga(style.ega[1].data()));
}

TEST(GraphicSet, DescriptionFieldsAndFrameRules) {
  GroundStyle style;
  // One real piece gives the first section valid pixels; the object section is made by hand below,
  // so its offsets can be checked bit by bit.
  style.pieces[0] = test::patternBitmap(16, 8, 1, 16, true);
  GroundFiles files = writeGraphicSet(style);
  Bytes& ground = files.ground;
  // Object 3: frame count 0 still decodes one frame at the image offset; the
  // mask offset of a frame is relative, that of a piece absolute.
  const size_t at = kObjects + kObjectSize * 3;
  ground[at + kFrameCount] = 0;
  ground[at + kObjectWidth] = 8;
  ground[at + kObjectHeight] = 8;
  // For 8 by 8 pixels a plane is 8 bytes: five planes make 40, and the mask follows the four
  // colour planes at 32.
  putLe(ground, at + kFrameSize, 40);
  putLe(ground, at + kObjectMask, 32);
  // Trigger values are stored in steps of four pixels, with y shifted up by one step: x 2 gives 8,
  // y 0 gives 0 * 4 - 4 = -4, and width 3 gives 12.
  putLe(ground, at + kTriggerX, 2);
  putLe(ground, at + kTriggerY, 0);
  ground[at + kTriggerWidth] = 3;
  ground[at + kObjectImage] = 0;
  // Object 5: width set but height 0: absent whatever else it says.
  ground[kObjects + kObjectSize * 5 + kFrameCount] = 4;
  ground[kObjects + kObjectSize * 5 + kObjectWidth] = 16;
  // Covers the three outcomes for a pixel. The first has its plane 0 and mask bits set and becomes
  // colour 1, the second has the mask bit alone and becomes an opaque 0, and the third has neither
  // and is transparent.
  const Bytes objectPixels = [] {
    Bytes b(40, 0);
    b[0] = 0x80;   // plane 0: first pixel
    b[32] = 0xC0;  // mask: first two pixels
    return b;
  }();
  // The piece section is unpacked and packed again unchanged beside the new object section. The
  // order matters: pieces come first, objects second.
  const Bytes piecePixels = decompressDat(files.vgagr)[0].bytes;
  const GraphicSet set = loadGraphicSet(ground, packDat({piecePixels, objectPixels}));
  const ObjectInfo& o = set.objectInfo[3];
  ASSERT_TRUE(o.present);
  ASSERT_EQ(o.frames.size(), 1u);
  EXPECT_EQ(o.frames[0].pixels[0], 1);
  EXPECT_EQ(o.frames[0].pixels[1], 0);
  EXPECT_EQ(o.frames[0].pixels[2], kTransparent);
  EXPECT_EQ(o.triggerX, 8);
  EXPECT_EQ(o.triggerY, -4);
  EXPECT_EQ(o.triggerWidth, 12);
  EXPECT_FALSE(set.objectInfo[5].present);
  EXPECT_TRUE(set.objectInfo[5].frames.empty());
  EXPECT_EQ(set.terrainInfo[0].bitmap.pixels, style.pieces[0].pixels);
}

TEST(GraphicSet, PreviewFrameIndex) {
  struct Case {
    int imageOffset, previewOffset, frameSize, frames, expected;
  };
  // The index is the distance from the image offset divided by the frame size, rounded down: (249
  // - 100) / 50 gives 2. A distance of 200 gives 4, past the last frame 3, so it falls back to 0.
  // So do a preview offset before the image, a frame size of 0 and an empty frame list.
  const Case cases[] = {
      {100, 100, 50, 4, 0}, {100, 200, 50, 4, 2}, {100, 249, 50, 4, 2}, {100, 300, 50, 4, 0},
      {100, 50, 50, 4, 0},  {100, 200, 0, 4, 0},  {100, 200, 50, 0, 0},
  };
  for (const Case& c : cases) {
    ObjectInfo info;
    info.imageOffset = c.imageOffset;
    info.previewOffset = c.previewOffset;
    info.frameSize = c.frameSize;
    info.frames.resize(static_cast<size_t>(c.frames));
    EXPECT_EQ(info.previewFrameIndex(), c.expected) << c.previewOffset << " " << c.frameSize << " " << c.frames;
  }
}

TEST(GraphicSet, ColourConversions) {
  const uint8_t ega[8] = {0x00, 0x3F, 0x24, 0x12, 0x09, 0x04, 0x20, 0x07};
  const ColourSet colours = readEga(ega);
  EXPECT_EQ(colours[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(colours[1], (Rgb{255, 255, 255}));
  EXPECT_EQ(colours[2], (Rgb{255, 0, 0}));
  EXPECT_EQ(colours[3], (Rgb{0, 255, 0}));
  EXPECT_EQ(colours[4], (Rgb{0, 0, 255}));
  EXPECT_EQ(colours[5], (Rgb{85, 0, 0}));
  EXPECT_EQ(colours[6], (Rgb{170, 0, 0}));
  EXPECT_EQ(colours[7], (Rgb{85, 85, 85}));
  uint8_t vga[24] = {};
  // Bytes 21 to 23 are entry 7. The full six-bit value 63 becomes 255 and 21 becomes 85, while 64
  // has none of the low six bits set and becomes 0.
  vga[21] = 63;
  vga[22] = 21;
  vga[23] = 64;
  EXPECT_EQ(readVga(vga)[7], (Rgb{255, 85, 0}));
}

TEST(GraphicSet, ErrorsInOrderOfChecking) {
  const GroundFiles files = writeGraphicSet(test::smallGroundStyle(0));
  const Bytes shortGround(kGroundFileSize - 1, 0);
  // Both arguments are bad here, so the message shows that the description is checked before the
  // pixel file is unpacked.
  expectError([&] { loadGraphicSet(shortGround, Bytes{1, 2, 3}); }, "ground: unexpected size");
  expectError([&] { loadGraphicSet(files.ground, Bytes{1, 2, 3}); }, "dat: trailing bytes");
  const Bytes oneSection = packDat({Bytes(8, 0)});
  expectError([&] { loadGraphicSet(files.ground, oneSection); }, "vgagr: expected 2 sections");
  const std::vector<DatSection> sections = decompressDat(files.vgagr);
  Bytes truncatedObjects = sections[1].bytes;
  // One byte less cuts into the last bitmap of the section. Packing it again gives a valid
  // container, so the range check has to catch it.
  truncatedObjects.resize(truncatedObjects.size() - 1);
  expectError(
      [&] {
        loadGraphicSet(files.ground, packDat({sections[0].bytes, truncatedObjects}));
      },
      "planar bitmap out of range");
  Bytes farPiece = files.ground;
  putLe(farPiece, kPieces + kPieceSize * 6 + kPieceMask, 0xFFFF);  // mask offset of piece 6 past the section
  expectError([&] { loadGraphicSet(farPiece, files.vgagr); }, "planar bitmap out of range");
}

TEST(GraphicSet, FilesByNumber) {
  test::TempDir dir;
  const GroundFiles files = writeGraphicSet(test::smallGroundStyle(10));
  // Written in capitals to show that the number is put into the name unpadded and the file is
  // found whatever its case.
  writeFile(dir.file("GROUND10O.DAT"), files.ground);
  writeFile(dir.file("vgagr10.dat"), files.vgagr);
  EXPECT_TRUE(loadGraphicSet(dir.path(), 10).terrainInfo[6].present);
  // The temporary string behind c_str() lives until the end of the full expression, so the pointer
  // stays valid throughout the call.
  expectError([&] { loadGraphicSet(dir.path(), 1); }, ("cannot open " + dir.file("ground1o.dat")).c_str());
  writeFile(dir.file("ground2o.dat"), Bytes(10, 0));
  // A wrong description size is reported before the pixel file is looked for.
  expectError([&] { loadGraphicSet(dir.path(), 2); }, "ground: unexpected size");
}

}  // namespace
}  // namespace quib
