// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcuts that once won free levels with a much simpler plan than the
// designed one, kept as solution scripts in tests/kit/shortcuts: searched
// over their spans, none of them wins any more. Those still open wait in
// tests/kit/shortcuts/open until their level is reworked.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/free_data.h"
#include "support/kit_run.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

std::vector<std::string> shortcutScripts() {
  std::vector<std::string> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QUIB_SOURCE_DIR) + "/tests/kit/shortcuts"))
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path().string());
  return scripts;
}

TEST(Shortcuts, NoneWinsItsLevel) {
  const std::vector<std::string> scripts = shortcutScripts();
  ASSERT_FALSE(scripts.empty());
  const test::TempDir scratch;
  for (const std::string& script : scripts) {
    const test::KitRun run =
        test::kit("solve " + test::freeDataFolder() + " " + script + " " + scratch.file("out.lrp"));
    EXPECT_EQ(run.status, 1) << script << "\n" << run.out;
    EXPECT_NE(run.out.find(" passed 0 "), std::string::npos) << script << "\n" << run.out;
  }
}

}  // namespace
}  // namespace quib
