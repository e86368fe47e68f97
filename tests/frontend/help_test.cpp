// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen's pages: every key listed, turned by a key or a click,
// the menu after the last.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend_fixture.h"
#include "screen_text.h"

namespace quib::test {
namespace {

using HelpTest = FrontendTest;

// The pages as read from the screen, each line at its row.
std::vector<std::vector<std::string>> readPages(Frontend& f) {
  std::vector<std::vector<std::string>> pages;
  for (int page = 0; page < kHelpPages; ++page) {
    EXPECT_EQ(f.screen, Screen::Help);
    std::vector<std::string> lines;
    for (int line = 0; line < 13; ++line) lines.push_back(drawnMenuLine(f, 40 + 20 * line));
    EXPECT_EQ(drawnMenuLine(f, 320), "Press any key");
    pages.push_back(lines);
    f.handleEvent(keyDown(Key::Space));
  }
  return pages;
}

// Whether some line of the pages starts with `key` and says `what`.
bool listed(const std::vector<std::vector<std::string>>& pages, const std::string& key, const std::string& what) {
  for (const auto& page : pages) {
    for (const std::string& line : page) {
      if (line.rfind(key, 0) == 0 && line.find(what) != std::string::npos) return true;
    }
  }
  return false;
}

TEST_F(HelpTest, PagesListEveryKeyAndTheLastGoesToTheMenu) {
  f->units.help.open();
  const std::vector<std::vector<std::string>> pages = readPages(*f);
  EXPECT_EQ(f->screen, Screen::Menu);
  EXPECT_EQ(pages[0][0], "Controls") << "the first page is the original one";
  EXPECT_EQ(pages[0][12], "Alt+Enter         Full screen");
  // The menu font's O and 0 are one glyph: the reader may give either.
  struct Entry {
    const char* key;
    const char* what;
  };
  for (const Entry& e : {Entry{"Shift+F", "Turbo"}, Entry{"S ", "Slow motion"}, Entry{". while paused", "frame on"},
                         Entry{", while paused", "frame back"}, Entry{"Backspace", "second back"},
                         Entry{"Ctrl+R", "Restart"}, Entry{"Mouse wheel", "Skill"}, Entry{"T in a replay", "Take over"},
                         Entry{"I ", "Readouts"}, Entry{"H or H sign", "Hint"}, Entry{"L ", "Levels"},
                         Entry{"R (levels/result)", "Replays"}, Entry{"Del in replays", "Delete"},
                         Entry{"H in replays", "hints"}, Entry{"PgUp PgDn", "Rating"}, Entry{"Esc", "Back"}}) {
    EXPECT_TRUE(listed(pages, e.key, e.what)) << e.key;
  }
  EXPECT_TRUE(listed(pages, "0 ", "0ptions") || listed(pages, "O ", "Options"));
  // Which number key is which skill: the key, the name the page gives, and
  // the skill that key selects in play.
  const std::pair<Skill, const char*> skills[] = {
      {Skill::Climber, "Climber"}, {Skill::Floater, "Floater"}, {Skill::Bomber, "Bomber"}, {Skill::Blocker, "Blocker"},
      {Skill::Builder, "Builder"}, {Skill::Basher, "Basher"},   {Skill::Miner, "Miner"},   {Skill::Digger, "Digger"}};
  f->startPlaying();
  for (int n = 0; n < 8; ++n) {
    const std::string key = std::to_string(n + 1) + " or F" + std::to_string(n + 3);
    const auto& [skill, name] = skills[n];
    EXPECT_TRUE(listed(pages, key, name)) << key;
    press(static_cast<Key>(static_cast<int>(Key::Num1) + n));
    EXPECT_EQ(f->units.play.skill, static_cast<int>(skill)) << name;
  }
}

TEST_F(HelpTest, ClicksTurnThePagesTooAndReopeningStartsAtTheFirst) {
  f->goToMenu();
  click(330, 230);  // the help sign
  ASSERT_EQ(f->screen, Screen::Help);
  click(100, 100);
  EXPECT_EQ(f->units.help.page, 1);
  f->goToMenu();
  press(Key::F4);
  EXPECT_EQ(f->units.help.page, 0);
  for (int page = 0; page < kHelpPages; ++page) click(100, 100);
  EXPECT_EQ(f->screen, Screen::Menu);
}

}  // namespace
}  // namespace quib::test
