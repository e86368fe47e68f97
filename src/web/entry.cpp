// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page's script calls. One page holds one `Page`, made by
// quib_create and handed back to every call; strings returned stay valid
// until the next call that returns one.

#include <emscripten/emscripten.h>

#include <string>

#include "frontend/progress.h"
#include "frontend/replay_library.h"
#include "web/pack_check.h"
#include "web/web_shell.h"

namespace {

// The shell takes the default folders. `text` is the one buffer behind the strings handed out, so
// each new string replaces the last.
struct Page {
  quib::WebShell shell{quib::WebFolders{}};
  std::string text;

  // The shell's strings are temporaries; moving one into the page keeps its characters alive after
  // the call returns, where a pointer to the temporary would dangle.
  const char* keep(std::string value) {
    text = std::move(value);
    return text.c_str();
  }
};

// A plain function, so that timePlaySteps can take it as its clock.
double nowMillis() { return emscripten_get_now(); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Page* quib_create() { return new Page; }

// `query` is the page's address from its question mark on.
EMSCRIPTEN_KEEPALIVE void quib_start(Page* page, const char* query) { page->shell.start(query); }

// A script number arrives as a double; the cast drops the fraction of a microsecond. The time must
// not be negative, which has no defined conversion to an unsigned integer.
EMSCRIPTEN_KEEPALIVE void quib_frame(Page* page, double nowMicros) {
  page->shell.frame(static_cast<uint64_t>(nowMicros));
}

EMSCRIPTEN_KEEPALIVE void quib_run_batch(Page* page) { page->shell.runBatch(); }

EMSCRIPTEN_KEEPALIVE void quib_run_steps(Page* page, int count) { page->shell.runSteps(count); }

EMSCRIPTEN_KEEPALIVE int quib_event(Page* page, int type, int key, int mods, int repeat, float x, float y, int button,
                                    int touch, float wheel) {
  // The numbers are cast unchecked, so the script's numbering must match these enums. `mods` keeps
  // its low eight bits.
  quib::InputEvent input;
  input.type = static_cast<quib::InputEvent::Type>(type);
  input.key = static_cast<quib::Key>(key);
  input.mods = static_cast<uint8_t>(mods);
  input.repeat = repeat != 0;
  input.x = x;
  input.y = y;
  input.button = static_cast<quib::MouseButton>(button);
  input.touch = touch != 0;
  input.wheel = wheel;
  return static_cast<int>(page->shell.event(input));
}

EMSCRIPTEN_KEEPALIVE const char* quib_import_folder(Page* page) { return page->keep(page->shell.importFolder()); }

EMSCRIPTEN_KEEPALIVE int quib_open_folder(Page* page, const char* folder) { return page->shell.openFolder(folder); }

EMSCRIPTEN_KEEPALIVE void quib_use_free_data(Page* page) { page->shell.useFreeData(); }

EMSCRIPTEN_KEEPALIVE void quib_watch_replay(Page* page, const char* path) { page->shell.watchReplay(path); }

// The edited level's text, or its file name with `name` set; empty outside the editor.
EMSCRIPTEN_KEEPALIVE const char* quib_level_text(Page* page, int name) {
  auto [text, file] = page->shell.editedLevelText();
  return page->keep(name != 0 ? std::move(file) : std::move(text));
}

EMSCRIPTEN_KEEPALIVE void quib_take_level_text(Page* page, const char* path, const char* name) {
  page->shell.takeLevelText(path, name);
}

// Empty when the data folder at `path` plays; otherwise why not.
EMSCRIPTEN_KEEPALIVE const char* quib_data_folder_problem(Page* page, const char* path) {
  return page->keep(quib::dataFolderProblem(path));
}

// Null when no message waits.
EMSCRIPTEN_KEEPALIVE const char* quib_next_message(Page* page) {
  // The message leaves the queue here, so the script must copy it before it asks for another
  // string. The null return leaves `text` as it was.
  const auto message = page->shell.nextMessage();
  return message ? page->keep(*message) : nullptr;
}

// Null when no warning waits.
EMSCRIPTEN_KEEPALIVE const char* quib_next_warning(Page* page) {
  const auto warning = page->shell.nextWarning();
  return warning ? page->keep(*warning) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* quib_prompt(Page* page) { return page->keep(page->shell.promptText()); }

// Points into the shell's own frame, which later draws overwrite in place.
EMSCRIPTEN_KEEPALIVE const uint8_t* quib_pixels(Page* page) { return page->shell.pixels(); }

EMSCRIPTEN_KEEPALIVE int quib_batch_state(Page* page) { return static_cast<int>(page->shell.batchState()); }

EMSCRIPTEN_KEEPALIVE const char* quib_state(Page* page) { return page->keep(page->shell.stateJson()); }

EMSCRIPTEN_KEEPALIVE int quib_sample_rate(Page* page) { return page->shell.sampleRate(); }

// The pointer may change when a larger count than before makes the buffer grow.
EMSCRIPTEN_KEEPALIVE const float* quib_audio(Page* page, int count) { return page->shell.audio(count); }

// A double counts exactly up to 2^53.
EMSCRIPTEN_KEEPALIVE double quib_loud_samples(Page* page) { return static_cast<double>(page->shell.loudSamples()); }

EMSCRIPTEN_KEEPALIVE double quib_time_play_steps(Page* page, int crowd, int steps) {
  return page->shell.timePlaySteps(crowd, steps, nowMillis);
}

// Two texts of a kept file merged, for the page's store to write in its own
// transaction: `kind` 0 is a progress file, 1 the replay index.
EMSCRIPTEN_KEEPALIVE const char* quib_merge_kept(Page* page, int kind, const char* stored, const char* ours) {
  return page->keep(kind == 0 ? quib::mergeProgressText(stored, ours) : quib::mergeReplayIndexText(stored, ours));
}

}  // extern "C"
