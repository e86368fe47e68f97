// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/arguments.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "data/files.h"
#include "data/levelpack.h"
#include "shell/number_text.h"

namespace quib {

namespace {

// Turns the command line into StartOptions plus a list of warnings. readArguments walks the
// arguments once, asks takesValue whether the next one belongs to the option, and hands numbers to
// the small readers, which parse with readNumber. A bad argument does not end the walk: it is
// skipped or read as some number, and a warning says which. Options are only recorded here; acting
// on them is left to the caller.
constexpr const char* kHelp =
    "Usage: quibrant [OPTION]...\n"
    "Plays the levels of the DOS game's data files, or of the free data set.\n"
    "\n"
    "  --data DIR       the folder with the game's data files (remembered)\n"
    "  --free-data DIR  the free data set, played when no other folder is known\n"
    "                   (never remembered)\n"
    "  --scale N        window size 640 x N by 400 x N (remembered)\n"
    "  --level R:L      start at rating R (0 to 3) and level L (1 to 30)\n"
    "  --play           play that level at once, without menu or preview\n"
    "  --replay FILE    watch a replay\n"
    "  --shot FILE.bmp  batch mode: run --frames steps, save the frame and quit\n"
    "  --frames N       the number of steps batch mode runs\n"
    "  --help           print this help and quit\n"
    "  --version        print the version and quit\n"
    "\n"
    "The data folder is the one given with --data, else the remembered one,\n"
    "else QUIB_DATA, else the free data set installed with the program;\n"
    "without any the game asks for a folder.\n";

// The folder's absolute path with links resolved, or the text as given when
// there is no such folder.
std::string resolvedPath(const std::string& folder) {
  // With an error object, canonical reports a missing folder without throwing. An existing
  // relative folder becomes absolute, so it stays valid from another working folder.
  std::error_code error;
  const std::filesystem::path path = std::filesystem::canonical(pathFromUtf8(folder), error);
  return error ? folder : utf8FromPath(path);
}

// Keep this list in step with the branches in readArguments: a name listed here without a branch
// there would be read as --frames.
bool takesValue(const std::string& option) {
  for (const char* known : {"--data", "--free-data", "--scale", "--level", "--shot", "--replay", "--frames"}) {
    if (option == known) return true;
  }
  return false;
}

void readScale(const std::string& value, StartOptions& options, std::vector<std::string>& warnings) {
  const NumberText number = readNumber(value);
  if (number.outOfRange) {
    warnings.push_back("ignoring --scale " + value + ": out of range");
    return;
  }
  // As atoi: no digits read as 0.
  const int32_t asked = number.value.value_or(0);
  // Both 0 and -4 become 1 and are warned about, while 1 passes silently. "3x" gives 3 with a
  // warning, because the text was not a number as a whole.
  const int32_t scale = asked < 2 ? 1 : asked;
  options.scale = scale;
  if (!number.whole || scale != asked) warnings.push_back("--scale " + value + " is read as " + std::to_string(scale));
}

// "R:L" as the C library's "%d:%d" reads it: the level only when a colon
// follows the rating's digits at once; then the level counts from zero,
// whether or not one was read.
void readLevel(const std::string& value, StartOptions& options, std::vector<std::string>& warnings) {
  const NumberText rating = readNumber(value);
  // The end > 0 test rejects a text with no rating before the colon.
  const bool colon = rating.end > 0 && rating.end < value.size() && value[rating.end] == ':';
  const NumberText level = colon ? readNumber(value.substr(rating.end + 1)) : NumberText{};
  if (rating.outOfRange || level.outOfRange) {
    warnings.push_back("ignoring --level " + value + ": out of range");
    return;
  }
  if (rating.value) options.startRating = *rating.value;
  if (level.value) options.startLevel = *level.value;
  // "2:5" stores rating 2 and level 4. A bare "2" takes the default level 0 to -1, which the clamp
  // below reports as level 1. The guard avoids signed overflow at INT_MIN.
  if (options.startLevel > INT_MIN) --options.startLevel;
  if (options.startRating < 0) {
    warnings.push_back("ignoring --level " + value + ": it takes R:L, a rating from 0 to 3 and a level from 1 to 30");
    return;
  }
  // The clamped copies serve only the warning. "7:40" is reported as 3:30, but the options keep 7
  // and 39, so code that uses them must apply its own limits.
  const int r = std::clamp(options.startRating, 0, kRatings - 1);
  const int n = std::clamp(options.startLevel, 0, kLevelsPerRating - 1);
  const std::string meant = std::to_string(r) + ":" + std::to_string(n + 1);
  if (value != meant) warnings.push_back("--level " + value + " starts at " + meant);
}

void readFrames(const std::string& value, StartOptions& options, std::vector<std::string>& warnings) {
  const NumberText number = readNumber(value);
  if (number.outOfRange) {
    warnings.push_back("ignoring --frames " + value + ": out of range");
    return;
  }
  options.shotFrames = number.value.value_or(0);
  if (!number.whole || options.shotFrames < 0) {
    // The lower bound of 1 shapes only this text; shotFrames keeps the number that was read.
    warnings.push_back("--frames " + value + " is read as " + std::to_string(std::max(options.shotFrames, 1)));
  }
}

}  // namespace

bool hasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

Arguments readArguments(const std::vector<std::string>& args) {
  Arguments read;
  StartOptions& o = read.options;
  std::vector<std::string>& warnings = read.warnings;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--play") {
      o.playAtStart = true;
    } else if (arg == "--help") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (!takesValue(arg)) {
      // Tested before any value is taken, so the word after an unknown option is judged as an
      // argument of its own.
      warnings.push_back((arg.starts_with("-") ? "ignoring unknown option " : "ignoring argument ") + arg);
    } else if (i + 1 == args.size()) {
      // This test also keeps the ++i below inside the list.
      warnings.push_back("ignoring " + arg + ": it needs a value");
    } else {
      // The next argument is taken whatever it looks like: "--scale --play" reads "--play" as the
      // scale and does not start play.
      const std::string& value = args[++i];
      // formatConfig writes the folder on one line, so a break in it would split the setting in
      // two.
      if ((arg == "--data" || arg == "--free-data") && hasLineBreak(value)) {
        warnings.push_back("ignoring " + arg + ": a folder name with a line break cannot be used");
      } else if (arg == "--data") {
        o.data = resolvedPath(value);
      } else if (arg == "--free-data") {
        o.freeData = resolvedPath(value);
      } else if (arg == "--scale") {
        readScale(value, o, warnings);
      } else if (arg == "--level") {
        readLevel(value, o, warnings);
      } else if (arg == "--shot") {
        o.shotPath = value;
      } else if (arg == "--replay") {
        o.replayPath = value;
      } else {
        // Only --frames is left of the names takesValue accepts.
        readFrames(value, o, warnings);
      }
    }
  }
  return read;
}

std::string helpText() { return kHelp; }

}  // namespace quib
