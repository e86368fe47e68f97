// SPDX-License-Identifier: GPL-3.0-or-later
// export-level and import-level: one level of a data folder as its text, and
// a text written back into the folder in the DOS game's format.

#include <cstdio>
#include <string>

#include "data/level_exchange.h"
#include "kit/freedata/level_expander.h"
#include "kit/kit.h"
#include "kit/number_argument.h"

namespace quib::kit {

int exportLevelCommand(const Args& args) {
  if (args.size() != 4) throw UsageError{};
  const int rating = numberArgument(args[1]);
  const int number = numberArgument(args[2]);
  levelSlot(rating, number);
  const std::string text = formatLevelText(exportLevel(LevelPack(args[0]), rating, number));
  writeFile(args[3], Bytes(text.begin(), text.end()));
  return 0;
}

int importLevelCommand(const Args& args) {
  if (args.size() != 4) throw UsageError{};
  const int rating = numberArgument(args[1]);
  const int number = numberArgument(args[2]);
  levelSlot(rating, number);
  const Bytes bytes = readFile(args[3]);
  const LevelText text = parseLevelText(std::string(bytes.begin(), bytes.end()), args[3]);
  const LevelSave save = importLevel(args[0], rating, number, text, args[3], levelExpander());
  if (save.written.empty()) {
    std::printf("level %d %d unchanged\n", rating, number);
    return 0;
  }
  std::string files;
  for (const std::string& name : save.written) files += (files.empty() ? "" : ", ") + name;
  std::printf("level %d %d written (%s)\n", rating, number, files.c_str());
  for (const auto& [r, n] : save.groundAlsoOf) std::printf("the ground of level %d %d changed with it\n", r, n);
  return 0;
}

}  // namespace quib::kit
