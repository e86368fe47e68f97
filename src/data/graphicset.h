// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/bitmap.h"

namespace quib {

struct ObjectInfo {
  bool present = false;
  int animationType = 0;  // 2: animates all the time
  int startFrame = 0;
  int frameCount = 0;
  int width = 0;
  int height = 0;
  int frameSize = 0;
  int maskOffset = 0;
  int triggerX = 0;
  int triggerY = 0;
  int triggerWidth = 0;
  int triggerHeight = 0;
  int triggerEffect = 0;
  int imageOffset = 0;
  int previewOffset = 0;
  int sound = 0;
  std::vector<Bitmap> frames;

  // The frame the level preview shows.
  int previewFrameIndex() const;
};

struct TerrainInfo {
  bool present = false;
  int width = 0;
  int height = 0;
  int imageOffset = 0;
  int maskOffset = 0;
  Bitmap bitmap;
};

struct GraphicSet {
  std::array<ObjectInfo, 16> objectInfo;
  std::array<TerrainInfo, 64> terrainInfo;
  ColourSet egaPlay{}, egaMiddle{}, egaPreview{};
  ColourSet vgaPlay{}, vgaMiddle{}, vgaPreview{};
};

constexpr size_t kGroundFileSize = 1056;

// Reads groundNo.dat and vgagrN.dat of the data folder.
GraphicSet loadGraphicSet(const std::string& dataDir, int number);

// The same from the two files' bytes (description file, pixel container).
GraphicSet loadGraphicSet(const Bytes& ground, const Bytes& vgagr);

ColourSet readEga(const uint8_t* bytes);
ColourSet readVga(const uint8_t* bytes);

}  // namespace quib
