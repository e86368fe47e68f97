// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace quib {

// The assembled sound driver of the free data set (first section of adlib.dat).
const std::vector<uint8_t>& driverImage();

}  // namespace quib
