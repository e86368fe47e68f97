#pragma once

#include <cstdint>
#include <string>

#include "app/config.h"
#include "frontend/input_event.h"

namespace quib {

// What the command line asks for at start, apart from the settings.
struct StartOptions {
  int32_t startRating = -1;  // -1: none given
  int32_t startLevel = 0;    // zero-based
  bool playAtStart = false;
  std::string shotPath;  // batch mode when not empty
  int32_t shotFrames = 0;
  std::string replayPath;  // a replay to watch at start
  bool help = false;       // --help: print the options and stop
  bool version = false;    // --version: print the version and stop
};

// Applies arguments 1..argc-1 to the settings and the options.
void applyArguments(int argc, const char* const* argv, Config& config, StartOptions& options);

// What --help prints.
std::string helpText();

// True when the folder holds main.dat and level000.dat (any letter case).
bool isDataDir(const std::string& folder);

// The free data set installed with the program: `relative` taken from the
// program's own folder, when it is a data folder; empty otherwise.
std::string freeDataBeside(const std::string& programDir, const std::string& relative);

// What the shell does with an input event.
enum class ShellCommand { Quit, OpenDialog, ToggleFullscreen, ToFrontend, Ignore };

// In the prompt (no frontend) Escape quits and any other key or a click opens
// the folder dialog; with a frontend, Alt+Return toggles full screen and every
// other event goes to the frontend.
ShellCommand routeEvent(const InputEvent& event, bool hasFrontend);

// How many fixed steps are due at `now` (at most 4); advances `lastStep` by
// them and drops a backlog of more than one second.
int dueSteps(uint64_t now, uint64_t& lastStep);

}  // namespace quib
