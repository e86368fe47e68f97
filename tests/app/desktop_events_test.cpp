// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop shell's event handling: SDL events become the frontend's own,
// and the folder dialog's answer comes from any thread.

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "app/folder_dialog.h"
#include "app/sdl_input.h"
#include "data/files.h"
#include "shell/data_folder.h"
#include "shell/session.h"
#include "support/free_data.h"
#include "support/temp_dir.h"

namespace quib {
namespace {

using Type = InputEvent::Type;

// Builds a key event by hand, with down set to agree with the type and the fields not named here
// left zero.
SDL_Event sdlKey(SDL_EventType type, SDL_Keycode key, SDL_Keymod mod = 0, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.key = key;
  e.key.mod = mod;
  e.key.repeat = repeat;
  e.key.down = type == SDL_EVENT_KEY_DOWN;
  return e;
}

TEST(SdlInput, KeysBecomeTheFrontendsKeys) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // The last two rows expect Key::None: the keypad's Enter is not taken for Return, and Shift
  // pressed alone is no key of the frontend's.
  for (const Case& c :
       {Case{SDLK_A, Key::A}, Case{SDLK_Z, Key::Z}, Case{SDLK_1, Key::Num1}, Case{SDLK_RETURN, Key::Return},
        Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_BACKSPACE, Key::Backspace}, Case{SDLK_F1, Key::F1},
        Case{SDLK_F12, Key::F12}, Case{SDLK_LEFT, Key::Left}, Case{SDLK_PAGEDOWN, Key::PageDown},
        Case{SDLK_PAUSE, Key::Pause}, Case{SDLK_MINUS, Key::Minus}, Case{SDLK_PLUS, Key::Plus},
        Case{SDLK_EQUALS, Key::Equals}, Case{SDLK_GRAVE, Key::Grave}, Case{SDLK_PERIOD, Key::Period},
        Case{SDLK_COMMA, Key::Comma}, Case{SDLK_KP_ENTER, Key::None}, Case{SDLK_LSHIFT, Key::None}}) {
    EXPECT_EQ(keyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
  }
}

TEST(SdlInput, EventsCarryWhatTheFrontendReads) {
  // Left Ctrl and right Shift are mixed on purpose of the check below, which expects one flag for
  // each modifier whichever side it is on.
  const auto down = inputFromSdl(sdlKey(SDL_EVENT_KEY_DOWN, SDLK_R, SDL_KMOD_LCTRL | SDL_KMOD_RSHIFT, true));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->type, Type::KeyDown);
  EXPECT_EQ(down->key, Key::R);
  EXPECT_EQ(down->mods, kModCtrl | kModShift);
  EXPECT_TRUE(down->repeat);

  SDL_Event button{};
  button.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  // SDL gives this id to mouse events it makes from touches; the click must come out marked as
  // touch.
  button.button.which = SDL_TOUCH_MOUSEID;
  button.button.x = 12.5f;
  button.button.y = 300.0f;
  const auto click = inputFromSdl(button);
  ASSERT_TRUE(click);
  EXPECT_EQ(click->type, Type::ButtonDown);
  EXPECT_EQ(click->button, MouseButton::Right);
  EXPECT_TRUE(click->touch);
  EXPECT_EQ(click->x, 12.5f);
  EXPECT_EQ(click->y, 300.0f);

  SDL_Event wheel{};
  wheel.type = SDL_EVENT_MOUSE_WHEEL;
  wheel.wheel.y = 1.0f;
  // With this direction SDL reports the wheel's values reversed, so 1 has to arrive as -1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  ASSERT_TRUE(inputFromSdl(wheel));
  EXPECT_EQ(inputFromSdl(wheel)->wheel, -1.0f) << "a flipped wheel is turned back";

  struct Plain {
    SDL_EventType sdl;
    Type type;
  };
  // These events are told by their type alone, so the rest of each stays zero. Entering the
  // background has two SDL events, before and after, and both become Background.
  for (const Plain& p :
       {Plain{SDL_EVENT_WINDOW_MOUSE_LEAVE, Type::PointerLeave},
        Plain{SDL_EVENT_WINDOW_MOUSE_ENTER, Type::PointerEnter}, Plain{SDL_EVENT_FINGER_DOWN, Type::FingerDown},
        Plain{SDL_EVENT_FINGER_CANCELED, Type::FingerCancel}, Plain{SDL_EVENT_WILL_ENTER_BACKGROUND, Type::Background},
        Plain{SDL_EVENT_DID_ENTER_BACKGROUND, Type::Background},
        Plain{SDL_EVENT_DID_ENTER_FOREGROUND, Type::Foreground}}) {
    SDL_Event e{};
    e.type = p.sdl;
    // An assertion, because the next line reads the value and an empty optional has none.
    ASSERT_TRUE(inputFromSdl(e)) << p.sdl;
    EXPECT_EQ(inputFromSdl(e)->type, p.type) << p.sdl;
  }
  SDL_Event other{};
  // An event with no counterpart gives an empty optional rather than a default event.
  other.type = SDL_EVENT_WINDOW_RESIZED;
  EXPECT_FALSE(inputFromSdl(other));
}

// A file of the game dropped on the window plays its folder; so does the folder itself.
TEST(SdlInput, ADropPlaysTheFolderOfWhatWasDropped) {
  test::TempDir pref;
  test::TempDir scratch;
  // A second copy of the data gives the two drops different folders, so each one has to change
  // what is played.
  const std::string copy = scratch.file("copy");
  std::filesystem::copy(test::freeDataFolder(), copy);
  Session session(SessionSetup{.prefDir = pref.path() + "/", .openAudio = false});
  session.configure({});
  // With an empty preference folder and no options the session finds no data, so the game seen
  // below can only come from a drop.
  ASSERT_EQ(session.start(), StartResult::NoDataFolder);
  for (const std::string& path : {joinPath(copy, "level000.dat"), test::freeDataFolder()}) {
    SDL_Event drop{};
    drop.type = SDL_EVENT_DROP_FILE;
    // The event only borrows the text, so path must outlive the calls that read it.
    drop.drop.data = path.c_str();
    const std::optional<std::string> dropped = droppedPath(drop);
    ASSERT_EQ(dropped, path);
    ASSERT_TRUE(session.switchFolder(droppedFolder(*dropped))) << path;
    ASSERT_TRUE(session.frontend());
  }
  // The folder itself was dropped last, so it must have replaced the copy that the file led to.
  EXPECT_EQ(session.frontend()->dataDir, test::freeDataFolder());
  SDL_Event other{};
  other.type = SDL_EVENT_DROP_TEXT;
  // The event carries text as a file drop does; its type alone must rule it out.
  other.drop.data = "/some/text";
  EXPECT_FALSE(droppedPath(other));
}

// The dialog's answer travels through SDL's event queue: onChosen is called as the backend would
// call it, and answer recognises the resulting event when it is polled. That is why SetUp needs
// SDL's events and nothing more.
class FolderDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }

  // The dialog's own answer among the queued events. (The tests stand in for
  // the dialog backend rather than open a real dialog.)
  // SDL ends a polling round at a sentinel, so look over a few rounds.
  std::optional<DialogAnswer> nextAnswer(FolderDialog& dialog) {
    SDL_Event event;
    for (int round = 0; round < 3; ++round) {
      while (SDL_PollEvent(&event)) {
        // Events that are not this dialog's give no answer and are dropped, so a test sees only
        // the answer it waits for.
        if (auto answer = dialog.answer(event)) return answer;
      }
    }
    return std::nullopt;
  }
};

TEST_F(FolderDialogTest, AnAnswerFromAnotherThreadArrivesOnTheMainThread) {
  FolderDialog dialog;
  // SDL ends the list of chosen paths with a null pointer.
  const char* const chosen[] = {"/some/folder", nullptr};
  std::thread backend([&] { FolderDialog::onChosen(&dialog, chosen, 0); });
  // Joined before polling, so the answer is already queued and nextAnswer does not have to wait
  // for it.
  backend.join();
  EXPECT_EQ(nextAnswer(dialog), (DialogAnswer{DialogAnswer::Kind::Chosen, "/some/folder"}));
  EXPECT_FALSE(nextAnswer(dialog)) << "one answer, once";
}

// The tests stand in for a backend that fails (no portal, no helper
// program): SDL gives no list and says why.
TEST_F(FolderDialogTest, ACancelIsNotAFailureAndAFailureSaysWhy) {
  FolderDialog dialog;
  // A list with nothing before its null end means the player cancelled; a null pointer in place of
  // the list, as further down, means the dialog failed.
  const char* const cancelled[] = {nullptr};
  FolderDialog::onChosen(&dialog, cancelled, 0);
  EXPECT_EQ(nextAnswer(dialog), (DialogAnswer{DialogAnswer::Kind::Cancelled, ""}));
  // SDL keeps its error text per thread, so it is set on the thread that then calls onChosen.
  SDL_SetError("no dialog backend here");
  FolderDialog::onChosen(&dialog, nullptr, 0);
  EXPECT_EQ(nextAnswer(dialog), (DialogAnswer{DialogAnswer::Kind::Failed, "no dialog backend here"}));
}

}  // namespace
}  // namespace quib
