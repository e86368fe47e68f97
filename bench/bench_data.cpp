// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_data.h"

#include <cstdlib>
#include <filesystem>

#include "kit/freedata/make_data.h"

namespace quib::bench {

// Makes the data set on the first call and returns the same path on later ones, as a static's
// initializer runs only once.
const std::string& benchData() {
  static const std::string dir = [] {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "quib-frontend-bench";
    // The last argument replaces a value already in the environment.
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "share").c_str(), 1);
    const std::string path = (root / "data").string();
    makeFreeData(path);
    return path;
  }();
  return dir;
}

}  // namespace quib::bench
