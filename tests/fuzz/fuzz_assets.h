// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game fuzzers play on: the free data set's first ground style and
// main.dat, drawn once per process.

#include <memory>

#include "data/graphicset.h"
#include "data/maindata.h"
#include "game/anims.h"
#include "kit/freedata/grounds.h"
#include "kit/freedata/main_art.h"
#include "kit/writers/writers.h"

namespace quib::fuzz {

struct Assets {
  GraphicSet graphicSet;
  MainData mainData;
  std::unique_ptr<AnimSet> animSet;
};

inline const Assets& assets() {
  static const Assets loaded = [] {
    Assets a;
    const GroundFiles files = writeGraphicSet(drawGroundStyle(0));
    a.graphicSet = loadGraphicSet(files.ground, files.vgagr);
    a.mainData = loadMainData(writeMainData(drawMainData()));
    a.animSet = std::make_unique<AnimSet>(a.mainData);
    return a;
  }();
  return loaded;
}

}  // namespace quib::fuzz
