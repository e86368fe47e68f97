// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quib {

// The length of one fixed step of the game clock. Every timing of the
// frontend counts in these steps, never in displayed frames.
constexpr int64_t kStepMicros = 68657;

}  // namespace quib
