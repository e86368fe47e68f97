// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level.h"

#include "data/level_record.h"

namespace quib {

// Turns record bytes into a Level through LevelRecord, which checks their size.
Level parseLevel(const Bytes& record) { return LevelRecord::fromBytes(record).level(); }

}  // namespace quib
