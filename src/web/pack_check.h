// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quib {

// Why the game could not play the data folder at `folder`, as the player is
// told it (naming the file at fault), or empty when every level of it loads
// with its sets. The page asks before a zip it was given becomes a pack.
std::string dataFolderProblem(const std::string& folder);

}  // namespace quib
