// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quib::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quibrant-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code form reports failure without throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace quib::test
