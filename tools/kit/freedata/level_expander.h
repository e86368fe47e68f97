// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Expands the shorthand lines of a level text (shapes, courses, scenery)
// into the pieces and objects they stand for.

#include <memory>

#include "data/level_text.h"

namespace quib {

// One expander per level text: a course walks on from line to line.
ShorthandExpander levelExpander();

}  // namespace quib
