#include "data/graphicset.h"

#include <stdexcept>

#include "data/dat.h"

namespace quib {
namespace {

int le16(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; }

ObjectInfo readObject(const Bytes& ground, size_t at, const Bytes& pixels) {
  ObjectInfo o;
  o.animationType = le16(ground, at);
  o.startFrame = ground[at + 2];
  o.frameCount = ground[at + 3];
  o.width = ground[at + 4];
  o.height = ground[at + 5];
  o.frameSize = le16(ground, at + 6);
  o.maskOffset = le16(ground, at + 8);
  o.triggerX = le16(ground, at + 14) * 4;
  o.triggerY = le16(ground, at + 16) * 4 - 4;
  o.triggerWidth = ground[at + 18] * 4;
  o.triggerHeight = ground[at + 19] * 4;
  o.triggerEffect = ground[at + 20];
  o.imageOffset = le16(ground, at + 21);
  o.previewOffset = le16(ground, at + 23);
  o.sound = ground[at + 27];
  o.present = o.width != 0 && o.height != 0;
  if (!o.present) return o;
  const int frames = o.frameCount > 0 ? o.frameCount : 1;
  for (int f = 0; f < frames; ++f) {
    const auto a = static_cast<uint32_t>(o.imageOffset + f * o.frameSize);
    o.frames.push_back(decodePlanarMasked(pixels, a, a + static_cast<uint32_t>(o.maskOffset), o.width, o.height, 4));
  }
  return o;
}

TerrainInfo readPiece(const Bytes& ground, size_t at, const Bytes& pixels) {
  TerrainInfo t;
  t.width = ground[at];
  t.height = ground[at + 1];
  t.imageOffset = le16(ground, at + 2);
  t.maskOffset = le16(ground, at + 4);
  t.present = t.width != 0 && t.height != 0;
  if (t.present) {
    t.bitmap = decodePlanarMasked(pixels, static_cast<uint32_t>(t.imageOffset), static_cast<uint32_t>(t.maskOffset),
                                  t.width, t.height, 4);
  }
  return t;
}

}  // namespace

int ObjectInfo::previewFrameIndex() const {
  if (frames.empty() || frameSize == 0 || previewOffset < imageOffset) return 0;
  const int i = (previewOffset - imageOffset) / frameSize;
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
  const Bytes ground = readFile(joinPath(dataDir, "ground" + n + "o.dat"));
  if (ground.size() != kGroundFileSize) throw std::runtime_error("ground: unexpected size");
  return loadGraphicSet(ground, readFile(joinPath(dataDir, "vgagr" + n + ".dat")));
}

GraphicSet loadGraphicSet(const Bytes& ground, const Bytes& vgagr) {
  if (ground.size() != kGroundFileSize) throw std::runtime_error("ground: unexpected size");
  const std::vector<DatSection> sections = decompressDat(vgagr);
  if (sections.size() != 2) throw std::runtime_error("vgagr: expected 2 sections");
  GraphicSet set;
  for (size_t k = 0; k < set.objectInfo.size(); ++k) set.objectInfo[k] = readObject(ground, 28 * k, sections[1].bytes);
  for (size_t k = 0; k < set.terrainInfo.size(); ++k) {
    set.terrainInfo[k] = readPiece(ground, 448 + 8 * k, sections[0].bytes);
  }
  set.egaPlay = readEga(&ground[960]);
  set.egaMiddle = readEga(&ground[968]);
  set.egaPreview = readEga(&ground[976]);
  set.vgaPlay = readVga(&ground[984]);
  set.vgaMiddle = readVga(&ground[1008]);
  set.vgaPreview = readVga(&ground[1032]);
  return set;
}

}  // namespace quib
