// SPDX-License-Identifier: GPL-3.0-or-later
// The browser shell's glue for the editor's level texts, natively: the
// edited level goes out as text, and a text comes back into the editor.

#include <gtest/gtest.h>

#include "data/files.h"
#include "frontend/frontend.h"
#include "support/free_data.h"
#include "support/temp_dir.h"
#include "web/web_shell.h"

namespace quib::test {
namespace {

// Sends a level out of the editor as text, changes its title, brings it back in and exports it
// again to see the change. The shell gives an empty text and name until the editor is open, and
// answers a text it cannot take with a message for the player. The steps share one shell, so each
// relies on the state the one before left.
TEST(WebShellEditor, TheEditedLevelGoesOutAsTextAndComesBack) {
  TempDir persist;
  WebShell shell(WebFolders{.freeData = freeDataFolder(), .persist = persist.path()});
  shell.start("");
  EXPECT_EQ(shell.editedLevelText(), (std::pair<std::string, std::string>{}));
  shell.takeLevelText(persist.file("none.txt"), "none.txt");
  ASSERT_TRUE(shell.nextMessage().has_value()) << "outside the editor a text is refused with a reason";

  const auto key = [&](Key k) {
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = k;
    shell.event(down);
  };
  key(Key::L);
  key(Key::E);
  const auto [text, name] = shell.editedLevelText();
  EXPECT_EQ(name, "0-00.txt");
  const std::string title = "title \"" + freeTitle(0, 0) + "\"";
  // This must stop the test on failure, since the replace below would throw if the title were not
  // found.
  ASSERT_NE(text.find(title), std::string::npos) << text;

  std::string changed = text;
  changed.replace(changed.find(title), title.size(), "title \"Over and up\"");
  writeFile(persist.file("in.txt"), Bytes(changed.begin(), changed.end()));
  // The first argument is the file to read and the second the name the player knows it by, which
  // is the one messages use.
  shell.takeLevelText(persist.file("in.txt"), "mine.txt");
  EXPECT_FALSE(shell.nextMessage());
  EXPECT_NE(shell.editedLevelText().first.find("title \"Over and up\""), std::string::npos);

  // One line the format does not know is added to the text first exported, so that line alone can
  // be the reason for the refusal.
  const std::string bad = text + "shimmer 1\n";
  writeFile(persist.file("bad.txt"), Bytes(bad.begin(), bad.end()));
  shell.takeLevelText(persist.file("bad.txt"), "bad.txt");
  const auto message = shell.nextMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("bad.txt:"), std::string::npos) << *message;
}

}  // namespace
}  // namespace quib::test
