// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/main_art.h"

#include "kit/freedata/main_art_parts.h"

namespace quib {

// Starts from a default MainData, hands the same object to each mainart drawer in turn and returns
// it.
MainData drawMainData() {
  MainData data;
  mainart::drawCreatures(data);
  mainart::drawMasks(data);
  mainart::drawFonts(data);
  mainart::drawPanel(data);
  mainart::drawMenuArt(data);
  mainart::drawMenuMotion(data);
  return data;
}

}  // namespace quib
