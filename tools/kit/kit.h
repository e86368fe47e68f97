// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quib::kit {

using Args = std::vector<std::string>;

// A subcommand: returns the exit status; throws std::exception for errors
// (printed as "quibrant-kit: " + message, status 1) and UsageError for wrong
// arguments (the usage text, status 2).
struct Command {
  const char* name;
  const char* usage;  // the arguments, for the usage text
  int (*run)(const Args& args);
};

struct UsageError {};

int datUnpack(const Args& args);
int datPack(const Args& args);
int renderAudio(const Args& args);
int levelCommand(const Args& args);
int previewCommand(const Args& args);
int makeData(const Args& args);
int verifyReplay(const Args& args);
int traceReplay(const Args& args);
int solveCommand(const Args& args);
int autosolveCommand(const Args& args);
int levelReport(const Args& args);
int levelOrderCommand(const Args& args);
int exportLevelCommand(const Args& args);
int importLevelCommand(const Args& args);
int makeIcon(const Args& args);

}  // namespace quib::kit
