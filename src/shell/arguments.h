// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quib {

// What the command line asks for.
struct StartOptions {
  std::optional<std::string> data;  // --data, resolved when the folder exists
  std::string freeData;             // --free-data: the free data set to play, never remembered
  std::optional<int32_t> scale;     // --scale, 1 for anything below 2
  int32_t startRating = -1;         // -1: none given
  int32_t startLevel = 0;           // zero-based
  bool playAtStart = false;
  std::string shotPath;  // batch mode when not empty
  int32_t shotFrames = 0;
  std::string replayPath;  // a replay to watch at start
  bool help = false;       // --help: print the options and stop
  bool version = false;    // --version: print the version and stop
};

// The options, and one line for each argument that was ignored or read as
// something other than it says.
struct Arguments {
  StartOptions options;
  std::vector<std::string> warnings;
};

// Reads the arguments after the program's name, left to right; unknown ones
// and a last option without its value are ignored, the last of a repeated
// option holds.
Arguments readArguments(const std::vector<std::string>& args);

// What --help prints.
std::string helpText();

// True when the text holds a line feed or carriage return: such a folder
// name would break the settings file's lines.
bool hasLineBreak(const std::string& text);

}  // namespace quib
