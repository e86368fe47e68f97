// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "frontend/options.h"

namespace quib {

// What the program remembers between runs: the data folder, the selection,
// the sound switches and what the options screen sets (the window scale
// among it).
struct Config {
  std::string data;
  int32_t rating = 0;
  int32_t level = 0;
  bool music = true;
  bool sfx = true;
  Options options;
  bool operator==(const Config&) const = default;
};

// The defaults overridden by the settings text; never fails.
Config parseConfig(const std::string& text);

// The settings file: data, scale, rating, level, music and sfx first, in
// that order, then the other options' lines.
std::string formatConfig(const Config& config);

// Reads the settings file at `path`; a missing or unreadable file gives the defaults.
Config loadConfig(const std::string& path);

// Writes the settings file whole; an unwritable file leaves the old one in place.
void saveConfig(const Config& config, const std::string& path);

// The settings file in the preference folder (given with its trailing
// separator), or "quibrant.cfg" in the working folder without one.
std::string configPath(const std::string& prefDir);

}  // namespace quib
