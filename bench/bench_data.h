// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quib::bench {

// The free data set, made once per run in a scratch folder; the preference
// folder is pointed there too, so that a finished level's replay stays out of
// the user's.
const std::string& benchData();

}  // namespace quib::bench
