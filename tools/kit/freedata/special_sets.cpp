// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/special_sets.h"

#include <stdexcept>
#include <string>

#include "kit/freedata/special_scenes.h"

namespace quib {

// Maps a set number to its scene function, which paints the picture afresh on each call; a number
// outside 0 to 3 throws std::out_of_range.
SpecialPicture drawSpecialSet(int n) {
  switch (n) {
    case 0:
      return special::stoneFace();
    case 1:
      return special::sunkenShip();
    case 2:
      return special::crystalCavern();
    case 3:
      return special::machine();
    default:
      throw std::out_of_range("no special set " + std::to_string(n));
  }
}

}  // namespace quib
