#pragma once

#include <cstdint>
#include <string>

namespace quib {

// What the program remembers between runs.
struct Config {
  std::string data;
  int32_t scale = 2;
  int32_t rating = 0;
  int32_t level = 0;
  bool music = true;
  bool sfx = true;
  // The options screen's, after the six lines of old.
  bool fullscreen = false;
  int32_t musicVolume = 100;  // percent
  int32_t sfxVolume = 100;
  bool assignPaused = false;
  bool largeCursor = false;
  bool outlinedCursor = false;
  bool operator==(const Config&) const = default;
};

// The defaults overridden by the settings text; never fails.
Config parseConfig(const std::string& text);

// The settings file: its six original lines, then the options' lines.
std::string formatConfig(const Config& config);

// Reads the settings file at `path`; a missing or unreadable file gives the defaults.
Config loadConfig(const std::string& path);

// Writes the settings file whole; an unwritable file leaves the old one in place.
void saveConfig(const Config& config, const std::string& path);

// The settings file in the preference folder (given with its trailing
// separator), or "quibrant.cfg" in the working folder without one.
std::string configPath(const std::string& prefDir);

}  // namespace quib
