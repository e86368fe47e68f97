// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/graphicset.h"

#include <stdexcept>

#include "data/byte_order.h"
#include "data/dat.h"
#include "data/data_file_error.h"
#include "data/ground_layout.h"

namespace quib {

using namespace groundFile;

namespace {

// Decodes a ground description file and its pixel container into one GraphicSet. Both
// loadGraphicSet overloads check the description's size, unpack the pixels into two sections and
// hand both to decodeSet. That walks the fixed tables of objects, pieces and colours, and follows
// each picture offset into the matching section. The size check has to come first, because
// decodeSet indexes the description without looking at its length.
int le16(const uint8_t* at) { return static_cast<int>(readLe16(at)); }

ObjectInfo readObject(const uint8_t* d, const Bytes& pixels) {
  ObjectInfo o;
  o.animationType = le16(d + kAnimationType);
  o.startFrame = d[kStartFrame];
  o.frameCount = d[kFrameCount];
  o.width = d[kObjectWidth];
  o.height = d[kObjectHeight];
  o.frameSize = le16(d + kFrameSize);
  o.maskOffset = le16(d + kObjectMask);
  // Trigger values are scaled to pixels, and y also loses its bias: a stored x of 5 gives 20, a
  // stored y of 5 gives 16, and a stored y of 0 gives -4.
  o.triggerX = le16(d + kTriggerX) * kTriggerUnit;
  o.triggerY = le16(d + kTriggerY) * kTriggerUnit - kTriggerYBias;
  o.triggerWidth = d[kTriggerWidth] * kTriggerUnit;
  o.triggerHeight = d[kTriggerHeight] * kTriggerUnit;
  o.triggerEffect = d[kTriggerEffect];
  o.imageOffset = le16(d + kObjectImage);
  o.previewOffset = le16(d + kPreviewImage);
  o.sound = d[kSound];
  o.present = o.width != 0 && o.height != 0;
  // An absent object keeps the numbers read so far but has no frames, so its offsets are not
  // followed.
  if (!o.present) return o;
  // A frame count of 0 still decodes one picture, so a present object has at least one frame.
  const int frames = o.frameCount > 0 ? o.frameCount : 1;
  for (int f = 0; f < frames; ++f) {
    // The mask offset counts from the start of each frame. With image offset 100, frame size 50
    // and mask offset 40, frame 2 starts at 200 and its mask at 240.
    const auto a = static_cast<uint32_t>(o.imageOffset + f * o.frameSize);
    o.frames.push_back(
        decodePlanarMasked(pixels, a, a + static_cast<uint32_t>(o.maskOffset), o.width, o.height, kPlanes));
  }
  return o;
}

TerrainInfo readPiece(const uint8_t* d, const Bytes& pixels) {
  TerrainInfo t;
  t.width = d[kPieceWidth];
  t.height = d[kPieceHeight];
  t.imageOffset = le16(d + kPieceImage);
  t.maskOffset = le16(d + kPieceMask);
  t.present = t.width != 0 && t.height != 0;
  if (t.present) {
    // Unlike an object's mask, a piece's mask offset counts from the start of the section, so it
    // is not added to the image offset.
    t.bitmap = decodePlanarMasked(pixels, static_cast<uint32_t>(t.imageOffset), static_cast<uint32_t>(t.maskOffset),
                                  t.width, t.height, kPlanes);
  }
  return t;
}

void checkGroundSize(const Bytes& ground) {
  if (ground.size() != kGroundFileSize) throw std::runtime_error("ground: unexpected size");
}

// Section 0 holds the pieces' pictures, section 1 the objects'.
std::vector<DatSection> pixelSections(const Bytes& vgagr) {
  std::vector<DatSection> sections = decompressDat(vgagr);
  // decodeSet indexes sections 0 and 1 directly and relies on this count.
  if (sections.size() != 2) throw std::runtime_error("vgagr: expected 2 sections");
  return sections;
}

GraphicSet decodeSet(const Bytes& ground, const std::vector<DatSection>& sections) {
  GraphicSet set;
  for (size_t k = 0; k < kObjectCount; ++k) {
    set.objectInfo[k] = readObject(&ground[kObjects + kObjectSize * k], sections[1].bytes);
  }
  for (size_t k = 0; k < kPieceCount; ++k) {
    set.terrainInfo[k] = readPiece(&ground[kPieces + kPieceSize * k], sections[0].bytes);
  }
  // The order of both arrays is the order of the sets in the file; changing one entry would load
  // another set's colours into it.
  ColourSet* const ega[kColourSets] = {&set.egaPlay, &set.egaMiddle, &set.egaPreview};
  ColourSet* const vga[kColourSets] = {&set.vgaPlay, &set.vgaMiddle, &set.vgaPreview};
  for (size_t s = 0; s < kColourSets; ++s) {
    *ega[s] = readEga(&ground[kEga + kEgaSetSize * s]);
    *vga[s] = readVga(&ground[kVga + kVgaSetSize * s]);
  }
  return set;
}

}  // namespace

int ObjectInfo::previewFrameIndex() const {
  // The frame size is a divisor below, and a preview offset before the first frame has no index.
  // Both cases fall back to frame 0.
  if (frames.empty() || frameSize == 0 || previewOffset < imageOffset) return 0;
  const int i = (previewOffset - imageOffset) / frameSize;
  // With image offset 100 and frame size 50, a preview offset of 200 gives frame 2, or frame 0 if
  // only two frames exist.
  return i < static_cast<int>(frames.size()) ? i : 0;
}

ColourSet readEga(const uint8_t* bytes) {
  ColourSet colours;
  for (size_t i = 0; i < colours.size(); ++i) {
    const unsigned e = bytes[i];
    auto level = [e](int high, int low) { return static_cast<uint8_t>((2 * (e >> high & 1) + (e >> low & 1)) * 85); };
    colours[i] = {level(5, 2), level(4, 1), level(3, 0)};
  }
  return colours;
}

ColourSet readVga(const uint8_t* bytes) {
  ColourSet colours;
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = vgaToRgb(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]);
  return colours;
}

GraphicSet loadGraphicSet(const std::string& dataDir, int number) {
  const std::string n = std::to_string(number);
  const std::string groundName = "ground" + n + "o.dat";
  // The size is checked inside the callback, so a wrong size counts as a failure in parsing this
  // file.
  const Bytes ground = parseDataFile(dataDir, groundName, [](Bytes file) {
    checkGroundSize(file);
    return file;
  });
  const std::vector<DatSection> sections = parseDataFile(dataDir, "vgagr" + n + ".dat", pixelSections);
  // The descriptions say where each picture lies: one that points outside its
  // section is taken as the description file's fault.
  return fromDataFile(groundName, [&] { return decodeSet(ground, sections); });
}

GraphicSet loadGraphicSet(const Bytes& ground, const Bytes& vgagr) {
  checkGroundSize(ground);
  return decodeSet(ground, pixelSections(vgagr));
}

}  // namespace quib
