// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/path_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quib {
namespace {

using Action = PathPrompt::Action;
using Type = InputEvent::Type;

// Drives a PathPrompt with made-up key and pointer events and typed text, then checks the Action
// it returns, the path it holds and the lines it would show. The prompt keeps the typed path
// between calls, and what Return and Escape do depends on whether that path is empty, so the order
// of calls within a test matters. Screen text is matched by looking for a fragment inside any one
// line, which leaves the layout around it free to change.
bool says(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(PathPrompt, KeysClicksAndATypedPath) {
  PathPrompt prompt(true);
  EXPECT_EQ(prompt.event(pointerEvent(Type::ButtonDown, 5, 5)), Action::OpenDialog);
  EXPECT_EQ(prompt.event(keyEvent(Type::KeyDown, Key::Return)), Action::OpenDialog) << "nothing typed yet";
  EXPECT_EQ(prompt.event(keyEvent(Type::KeyDown, Key::A)), Action::None) << "letters come as text";
  EXPECT_EQ(prompt.event(keyEvent(Type::KeyUp, Key::Escape)), Action::None);
  EXPECT_EQ(prompt.event(keyEvent(Type::KeyDown, Key::Tab)), Action::FreeData);
  prompt.type("/games/d\xc3\xa9");  // "dé": one letter of two bytes
  // Backspace has to take off both bytes of the letter; removing one would leave a stray \xc3 at
  // the end of the path.
  EXPECT_EQ(prompt.event(keyEvent(Type::KeyDown, Key::Backspace)), Action::None);
  EXPECT_EQ(prompt.typed(), "/games/d");
  // The tab is dropped and "x" kept, while everything from the line break on is lost. In the
  // settings text, a path with a line break in it would run on into a line of its own.
  prompt.type("ata\tx\nscale=9");  // a pasted text ends at its line break
  EXPECT_EQ(prompt.typed(), "/games/datax");
  EXPECT_TRUE(says(prompt.lines(), "> /games/datax_"));
  EXPECT_EQ(prompt.event(keyEvent(Type::KeyDown, Key::Return)), Action::TryPath);
  // The path is still there after TryPath: had Return cleared it, this Escape would already quit.
  EXPECT_EQ(prompt.event(keyEvent(Type::KeyDown, Key::Escape)), Action::None) << "Escape clears first";
  EXPECT_EQ(prompt.typed(), "");
  EXPECT_EQ(prompt.event(keyEvent(Type::KeyDown, Key::Escape)), Action::Quit);
}

TEST(PathPrompt, NamesEveryWayAndTheFreeDataOnlyWhereThereIsOne) {
  for (const bool freeData : {false, true}) {
    PathPrompt prompt(freeData);
    const std::vector<std::string> lines = prompt.lines();
    EXPECT_EQ(lines[0], "Choose the folder with the DOS");
    EXPECT_TRUE(says(lines, "Click to open the folder dialog"));
    EXPECT_TRUE(says(lines, "drop the folder"));
    EXPECT_TRUE(says(lines, "type or paste its path"));
    EXPECT_EQ(says(lines, "free data set"), freeData);
    EXPECT_EQ(prompt.event(keyEvent(Type::KeyDown, Key::Tab)), freeData ? Action::FreeData : Action::None);
    prompt.dialogFailed();
    EXPECT_EQ(prompt.lines()[0], "The folder dialog could not open.");

    const std::string message = dialogFailedMessage("no portal", freeData);
    // rfind with position 0 looks only at the start, so this asks that the message begin with the
    // sentence and the reason passed in.
    EXPECT_EQ(message.rfind("The folder dialog could not open: no portal.", 0), 0u) << message;
    EXPECT_NE(message.find("Drop the data folder"), std::string::npos);
    EXPECT_EQ(message.find("free data set") != std::string::npos, freeData);
  }
}

TEST(PathPrompt, ALongPathShowsItsEnd) {
  PathPrompt prompt(false);
  prompt.type("/" + std::string(200, 'a') + "/end");
  const std::string shown = prompt.lines().back();
  // The typed path is 205 characters long, so its front must be cut for the line, cursor mark
  // included, to fit in 78.
  EXPECT_LE(shown.size(), 78u);
  EXPECT_NE(shown.find("/end_"), std::string::npos);
}

}  // namespace
}  // namespace quib
