// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/maindata.h"

namespace quib {

// Every picture of the free data set's main.dat, drawn by code: creature
// animations, masks, countdown digits, control panel with its font and digits,
// menu art and menu font. Sizes are those of the main-data tables.
MainData drawMainData();

}  // namespace quib
