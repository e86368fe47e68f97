// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four special scenes, one source file each.

#include "kit/freedata/special_sets.h"

namespace quib::special {

SpecialPicture stoneFace();
SpecialPicture sunkenShip();
SpecialPicture crystalCavern();
SpecialPicture machine();

}  // namespace quib::special
