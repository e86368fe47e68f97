// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/config.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "data/text_file.h"
#include "shell/number_text.h"

namespace quib {

namespace {

// Converts settings between a Config and text with one key=value pair per line. parseConfig starts
// from the defaults and gives each non-empty line to applyLine, which looks the key up in tables
// of member pointers; formatConfig walks the same tables, so an entry added there is both read and
// written. toInt returns nothing when readNumber finds no value, and the field then keeps what it
// had. loadConfig and saveConfig add the file access.
std::optional<int32_t> toInt(const std::string& value) { return readNumber(value).value; }

// The two switches of the six first lines, then the options' by their keys.
constexpr struct {
  const char* key;
  bool Config::*field;
} kSwitches[] = {
    {"music", &Config::music},
    {"sfx", &Config::sfx},
};

constexpr struct {
  const char* key;
  // Points into Options, so it is applied to config.options, not to config itself.
  bool Options::*field;
} kOptionSwitches[] = {
    {"fullscreen", &Options::fullScreen},    {"assign_paused", &Options::assignWhilePaused},
    {"large_cursor", &Options::largeCursor}, {"outlined_cursor", &Options::outlinedCursor},
    {"readouts", &Options::readouts},
};

// 0..100; a number beyond that is taken as its end.
constexpr struct {
  const char* key;
  int Options::*field;
} kVolumes[] = {
    {"music_volume", &Options::musicVolume},
    {"sfx_volume", &Options::sfxVolume},
};

void applyLine(Config& config, const std::string& line) {
  // Splits at the first equals sign, so "data=/a=b" keeps the folder "/a=b". A line without one is
  // ignored.
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  const std::string key = line.substr(0, equals);
  const std::string value = line.substr(equals + 1);
  for (const auto& s : kSwitches) {
    // Only the exact text "1" switches on; "true" or "1" with a trailing space switches off.
    if (key == s.key) config.*s.field = value == "1";
  }
  for (const auto& s : kOptionSwitches) {
    if (key == s.key) config.options.*s.field = value == "1";
  }
  for (const auto& v : kVolumes) {
    if (key != v.key) continue;
    // "250" becomes 100 and "-3" becomes 0.
    if (const std::optional<int32_t> number = toInt(value)) config.options.*v.field = std::clamp(*number, 0, 100);
  }
  if (key == "data") {
    config.data = value;
  } else if (key == "scale" || key == "rating" || key == "level") {
    const std::optional<int32_t> number = toInt(value);
    if (!number) return;
    if (key == "scale") {
      config.options.windowScale = *number < 2 ? 1 : *number;
    } else if (key == "rating") {
      // Rating and level are stored without a range check, so their users must allow for values
      // outside the level list.
      config.rating = *number;
    } else {
      config.level = *number;
    }
  }
}

}  // namespace

Config parseConfig(const std::string& text) {
  Config config;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) applyLine(config, text.substr(start, end - start));
    // After a last line without a line feed this passes the end of the text and stops the loop. A
    // repeated key is applied again, so its last line holds.
    start = end + 1;
  }
  return config;
}

std::string formatConfig(const Config& config) {
  // The folder must hold no line feed, or parseConfig would read its remainder as another setting.
  std::string text = "data=" + config.data + "\nscale=" + std::to_string(config.options.windowScale) +
                     "\nrating=" + std::to_string(config.rating) + "\nlevel=" + std::to_string(config.level) + "\n";
  for (const auto& s : kSwitches) text += std::string(s.key) + "=" + (config.*s.field ? "1" : "0") + "\n";
  for (const auto& s : kOptionSwitches) {
    text += std::string(s.key) + "=" + (config.options.*s.field ? "1" : "0") + "\n";
  }
  for (const auto& v : kVolumes) text += std::string(v.key) + "=" + std::to_string(config.options.*v.field) + "\n";
  return text;
}

Config loadConfig(const std::string& path) {
  try {
    return parseConfig(readTextFile(path));
  } catch (const std::exception&) {
    // A new object, so a failure never leaves settings half read.
    return Config{};
  }
}

void saveConfig(const Config& config, const std::string& path) {
  const std::string text = formatConfig(config);
  try {
    writeTextFile(path, text);
  } catch (const std::exception&) {
    // Settings problems are never reported; the old file stays as it was.
  }
}

std::string configPath(const std::string& prefDir) { return prefDir.empty() ? "quibrant.cfg" : prefDir + "config.txt"; }

}  // namespace quib
