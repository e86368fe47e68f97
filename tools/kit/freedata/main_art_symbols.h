// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures the menu lays over the sound and rating signs. They are shown
// raw, so they repeat the sign's board colour around their drawing.

#include "data/maindata.h"

namespace quib::mainart {

// The sound sign's own picture beneath the symbols: a muted loudspeaker in
// the 64 by 31 area at (x, y).
void drawSoundOff(Bitmap& sign, int x, int y);

// musicSymbol, effectsSymbol and the four rating signs.
void drawSymbols(MainData& data);

}  // namespace quib::mainart
