// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quib {

// The warning for a folder that lacks the game's files.
inline constexpr const char* kNotADataFolder =
    "That folder does not contain the DOS Trudgels data files (main.dat, level000.dat, ...).";

// True when the folder holds main.dat and level000.dat (any letter case).
bool isDataDir(const std::string& folder);

// True when the folder text names nothing at all (not even a file): a
// remembered folder on a disk that is gone, for one.
bool isMissing(const std::string& folder);

// The free data set installed with the program: `relative` taken from the
// program's own folder, when it is a data folder; empty otherwise.
std::string freeDataBeside(const std::string& programDir, const std::string& relative);

// The data folder a path dropped on the window stands for: the folder
// itself, or the folder of a file dropped from it.
std::string droppedFolder(const std::string& path);

}  // namespace quib
