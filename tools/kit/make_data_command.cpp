// SPDX-License-Identifier: GPL-3.0-or-later
// make-data: writes the free data set into a folder.

#include <stdexcept>

#include "data/files.h"
#include "kit/freedata/make_data.h"
#include "kit/kit.h"

namespace quib::kit {

// A folder that already holds a file of the set (a player's own game files,
// say) is left alone unless --force says to replace them.
int makeData(const Args& args) {
  const bool force = args.size() == 2 && args[1] == "--force";
  if (args.size() != 1 && !force) throw UsageError{};
  const std::string& folder = args[0];
  if (!force) {
    for (const std::string& name : freeDataFileNames()) {
      if (fileExists(joinPath(folder, name))) throw std::runtime_error("folder not empty: " + folder);
    }
  }
  writeFreeData(folder, freeDataFiles());
  return 0;
}

}  // namespace quib::kit
