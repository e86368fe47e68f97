// SPDX-License-Identifier: GPL-3.0-or-later
// A level text given to the page outside the editor: on the level screen it
// opens the editor on the selected level with the text in it (Ctrl+Z gives
// the stored level back); refused, it names the file and line and leaves the
// level screen as it was; in play it is refused without stopping the game.

#include <gtest/gtest.h>

#include <string>

#include "data/files.h"
#include "frontend/frontend.h"
#include "support/free_data.h"
#include "support/temp_dir.h"
#include "web/web_shell.h"

namespace quib::test {
namespace {

class WebShellTextDrop : public ::testing::Test {
 protected:
  WebShellTextDrop() : shell(WebFolders{.freeData = freeDataFolder(), .persist = persist.path()}) { shell.start(""); }

  void key(Key k, uint8_t mods = 0) {
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = k;
    down.mods = mods;
    shell.event(down);
  }

  std::string file(const std::string& name, const std::string& text) {
    writeFile(persist.file(name), Bytes(text.begin(), text.end()));
    return persist.file(name);
  }

  Screen screen() {
    const std::string state = shell.stateJson();
    const size_t at = state.find("\"screen\":");
    return at == std::string::npos ? Screen::Menu : static_cast<Screen>(std::stoi(state.substr(at + 9)));
  }

  TempDir persist;
  WebShell shell;
};

TEST_F(WebShellTextDrop, OnTheLevelScreenATextOpensTheEditorWithIt) {
  key(Key::L);
  key(Key::Down);  // the second level of the rating
  key(Key::E);
  const std::string stored = shell.editedLevelText().first;
  key(Key::Escape);
  ASSERT_EQ(screen(), Screen::Levels);

  std::string text = stored;
  const size_t title = text.find("title \"");
  ASSERT_NE(title, std::string::npos);
  text.replace(title, text.find('\n', title) - title, "title \"Dropped in\"");
  shell.takeLevelText(file("in.txt", text), "in.txt");
  EXPECT_FALSE(shell.nextMessage());
  EXPECT_EQ(screen(), Screen::Editor);
  EXPECT_NE(shell.editedLevelText().first.find("title \"Dropped in\""), std::string::npos);
  key(Key::Z, kModCtrl);
  EXPECT_EQ(shell.editedLevelText().first, stored) << "the text was taken into the selected level";
}

TEST_F(WebShellTextDrop, ARefusedTextNamesItsLineAndLeavesTheScreen) {
  key(Key::L);
  shell.takeLevelText(file("bad.txt", "title \"x\"\ngraphic-set 0\nrelease-rate 900\n"), "bad.txt");
  const auto message = shell.nextMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("bad.txt:3"), std::string::npos) << *message;
  EXPECT_EQ(screen(), Screen::Levels);

  key(Key::Escape);
  key(Key::Return);  // the menu's level, previewed, then played
  key(Key::Return);
  ASSERT_EQ(screen(), Screen::Playing);
  shell.takeLevelText(file("good.txt", "title \"x\"\n"), "good.txt");
  EXPECT_TRUE(shell.nextMessage().has_value());
  EXPECT_EQ(screen(), Screen::Playing);
}

}  // namespace
}  // namespace quib::test
