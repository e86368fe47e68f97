/*
 * Makes the shell's decisions in plain functions: reading the command line, recognising data
 * folders, routing input and pacing the fixed steps. They keep no state of their own; results are
 * returned or written to the caller's Config, StartOptions and step clock. An option that is
 * absent leaves its field as the caller set it, so stored settings have to be in Config before the
 * arguments are applied if the command line is to win.
 */
#include "app/shell.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "data/files.h"
#include "frontend/step.h"

namespace quib {

namespace {

// The folder's absolute path with links resolved, or the text as given when
// there is no such folder.
std::string resolvedPath(const std::string& folder) {
  // Passing an error code makes canonical report a missing folder instead of throwing.
  std::error_code error;
  const std::filesystem::path path = std::filesystem::canonical(pathFromUtf8(folder), error);
  return error ? folder : utf8FromPath(path);
}

constexpr const char* kHelp =
    "Usage: quibrant [OPTION]...\n"
    "Plays the levels of the DOS game's data files, or of the free data set.\n"
    "\n"
    "  --data DIR       the folder with the game's data files (remembered)\n"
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

}  // namespace

void applyArguments(int argc, const char* const* argv, Config& config, StartOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(arg, "--play") == 0) {
      options.playAtStart = true;
      continue;
    }
    if (std::strcmp(arg, "--help") == 0) {
      options.help = true;
      continue;
    }
    if (std::strcmp(arg, "--version") == 0) {
      options.version = true;
      continue;
    }
    // An option that needs a value but stands last is ignored, as there is nothing after it to
    // read.
    if (!hasValue) continue;
    const char* value = argv[i + 1];
    if (std::strcmp(arg, "--data") == 0) {
      config.data = resolvedPath(value);
    } else if (std::strcmp(arg, "--scale") == 0) {
      const int scale = std::atoi(value);
      // Zero, negative numbers and text that atoi reads as 0 all give scale 1.
      config.scale = scale < 2 ? 1 : scale;
    } else if (std::strcmp(arg, "--level") == 0) {
      std::sscanf(value, "%d:%d", &options.startRating, &options.startLevel);
      // Levels are typed from 1 and kept from 0: "2:5" gives rating 2 and level 4. The test keeps
      // the decrement from overflowing.
      if (options.startLevel > INT_MIN) --options.startLevel;
    } else if (std::strcmp(arg, "--shot") == 0) {
      options.shotPath = value;
    } else if (std::strcmp(arg, "--replay") == 0) {
      options.replayPath = value;
    } else if (std::strcmp(arg, "--frames") == 0) {
      options.shotFrames = std::atoi(value);
    } else {
      // An unknown word is skipped alone, so the next one is still read as an option; the extra
      // ++i below is for options that used a value.
      continue;
    }
    ++i;
  }
}

std::string helpText() { return kHelp; }

bool isDataDir(const std::string& folder) {
  return !folder.empty() && fileExists(joinPath(folder, "main.dat")) && fileExists(joinPath(folder, "level000.dat"));
}

std::string freeDataBeside(const std::string& programDir, const std::string& relative) {
  if (programDir.empty()) return "";
  // The ".." parts are folded in the text alone, without following links: "/opt/quib/bin" with
  // "../data" gives "/opt/quib/data".
  const std::string folder = utf8FromPath((pathFromUtf8(programDir) / pathFromUtf8(relative)).lexically_normal());
  return isDataDir(folder) ? folder : "";
}

ShellCommand routeEvent(const InputEvent& event, bool hasFrontend) {
  using Type = InputEvent::Type;
  if (!hasFrontend) {
    if (event.type == Type::KeyDown && event.key == Key::Escape) return ShellCommand::Quit;
    if (event.type == Type::KeyDown || event.type == Type::ButtonDown) return ShellCommand::OpenDialog;
    return ShellCommand::Ignore;
  }
  // Only the press is taken; the release of Return still goes to the frontend.
  if (event.type == Type::KeyDown && event.key == Key::Return && (event.mods & kModAlt)) {
    return ShellCommand::ToggleFullscreen;
  }
  return ShellCommand::ToFrontend;
}

int dueSteps(uint64_t now, uint64_t& lastStep) {
  constexpr auto kStep = static_cast<uint64_t>(kStepMicros);
  int steps = 0;
  // The first test keeps the unsigned difference from wrapping when the clock is behind lastStep.
  // Moving by whole steps saves the remainder: 6.5 steps late runs 4 and leaves 2.5 for the next
  // call.
  while (now >= lastStep && now - lastStep >= kStep && steps <= 3) {
    lastStep += kStep;
    ++steps;
  }
  // If more than a second is still owed after these steps, it is given up, so the game does not
  // race to catch up.
  if (now > lastStep && now - lastStep > 1000000) lastStep = now;
  return steps;
}

}  // namespace quib
