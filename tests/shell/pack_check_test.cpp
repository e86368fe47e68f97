// SPDX-License-Identifier: GPL-3.0-or-later
// The check the page makes before a zip becomes a pack: the free data set
// plays; a folder missing a file, or with a damaged one, is refused naming it.

#include "web/pack_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "data/files.h"
#include "shell/data_folder.h"
#include "support/free_data.h"
#include "support/temp_dir.h"

namespace quib::test {
namespace {

namespace fs = std::filesystem;

void cut(const std::string& file, size_t size) {
  Bytes bytes = readFile(file);
  bytes.resize(size);
  writeFile(file, bytes);
}

TEST(PackCheck, TheFreeDataSetPlaysAndDamageIsNamed) {
  EXPECT_EQ(dataFolderProblem(freeDataFolder()), "");

  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
    const char* named;  // in the problem
  };
  const Case cases[] = {
      {"no main.dat", [](const std::string& d) { fs::remove(d + "/main.dat"); }, kNotADataFolder},
      {"a level file cut short", [](const std::string& d) { cut(d + "/level003.dat", 100); }, "level003.dat"},
      {"an empty main.dat", [](const std::string& d) { cut(d + "/main.dat", 0); }, "main.dat"},
      {"a graphic set a level uses gone", [](const std::string& d) { fs::remove(d + "/vgagr2.dat"); }, "vgagr2.dat"},
      {"a special set cut short", [](const std::string& d) { cut(d + "/vgaspec1.dat", 40); }, "vgaspec1.dat"},
  };
  for (const Case& c : cases) {
    TempDir folder;
    fs::copy(freeDataFolder(), folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.damage(folder.path());
    const std::string problem = dataFolderProblem(folder.path());
    EXPECT_NE(problem.find(c.named), std::string::npos) << c.what << ": " << problem;
  }
}

}  // namespace
}  // namespace quib::test
