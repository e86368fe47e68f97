// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quib {

// How many fixed steps of the game clock are due at `now` (microseconds; at
// most 4); advances `lastStep` by them and drops a backlog of more than one
// second.
int dueSteps(uint64_t now, uint64_t& lastStep);

}  // namespace quib
