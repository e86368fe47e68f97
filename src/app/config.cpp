/*
 * Turns the settings into key=value lines and back. Loading starts from the defaults and lets each
 * line that is understood replace one field, so a damaged or partial file still gives a usable
 * Config. Unknown keys are dropped, and do not survive the next save. File errors stop here and
 * never reach the caller.
 */
#include "app/config.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "data/files.h"

namespace quib {

namespace {

// strtol's rules: leading blanks, sign, digits, stop at the first other character.
std::optional<int32_t> toInt(const std::string& value) {
  const char* start = value.c_str();
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(start, &end, 10);
  // `long` may be wider than 32 bits, so the range is checked as well as ERANGE. Text without
  // leading digits gives nothing, while "12abc" gives 12.
  if (end == start || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(number);
}

void applyLine(Config& config, const std::string& line) {
  // Only the first '=' splits the line, so a folder name may contain others: "data=/a=b" gives
  // "/a=b".
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  const std::string key = line.substr(0, equals);
  const std::string value = line.substr(equals + 1);
  if (key == "data") {
    config.data = value;
  } else if (key == "music") {
    // Anything but exactly "1" switches the sound off, "true" included.
    config.music = value == "1";
  } else if (key == "sfx") {
    config.sfx = value == "1";
  } else if (key == "scale" || key == "rating" || key == "level") {
    const std::optional<int32_t> number = toInt(value);
    // A bad number leaves the field at its default.
    if (!number) return;
    if (key == "scale") {
      // Zero and negative scales become 1; there is no upper limit here.
      config.scale = *number < 2 ? 1 : *number;
    } else if (key == "rating") {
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
    // The last line needs no newline; `start` then lands past the end and the loop stops.
    if (end == std::string::npos) end = text.size();
    if (end > start) applyLine(config, text.substr(start, end - start));
    start = end + 1;
  }
  return config;
}

std::string formatConfig(const Config& config) {
  return "data=" + config.data + "\nscale=" + std::to_string(config.scale) +
         "\nrating=" + std::to_string(config.rating) + "\nlevel=" + std::to_string(config.level) +
         "\nmusic=" + (config.music ? "1" : "0") + "\nsfx=" + (config.sfx ? "1" : "0") + "\n";
}

Config loadConfig(const std::string& path) {
  try {
    const Bytes bytes = readFile(path);
    return parseConfig(std::string(bytes.begin(), bytes.end()));
  } catch (const std::exception&) {
    return Config{};
  }
}

void saveConfig(const Config& config, const std::string& path) {
  const std::string text = formatConfig(config);
  try {
    writeFile(path, Bytes(text.begin(), text.end()));
  } catch (const std::exception&) {
    // Settings problems are never reported; the old file stays as it was.
  }
}

std::string configPath(const std::string& prefDir) { return prefDir.empty() ? "quibrant.cfg" : prefDir + "config.txt"; }

}  // namespace quib
