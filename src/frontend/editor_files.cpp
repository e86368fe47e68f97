// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's files: the level saved into a pack, and the level as text
// out to the preference folder and back.

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/level_exchange.h"
#include "data/level_save.h"
#include "data/level_text.h"
#include "data/levelpack.h"
#include "frontend/editor_pack.h"
#include "frontend/editor_screen.h"
#include "frontend/frontend.h"

namespace quib {
namespace {

// "Fun 3, Tricky 12".
std::string levelNames(const std::vector<std::pair<int, int>>& levels) {
  std::string names;
  for (const auto& [rating, number] : levels) {
    // Level numbers count from 0 inside and from 1 on screen, so the pair {0, 2} gives the name of
    // rating 0 followed by 3.
    names += (names.empty() ? "" : ", ") + std::string(ratingName(rating)) + " " + std::to_string(number + 1);
  }
  return names;
}

// Compares what the paths lead to, not how they are spelled. A folder that does not exist sets the
// error and gives false, so a pack not made yet counts as a different folder.
bool sameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(pathFromUtf8(a), pathFromUtf8(b), error);
}

}  // namespace

// A data folder that is a pack already is saved into itself.
std::string EditorScreen::packOfDataFolder() const {
  const Frontend& f = frontend;
  const std::filesystem::path data = pathFromUtf8(f.dataDir);
  // A path that ends in a separator has an empty last part, so the name comes from its parent:
  // both "packs/mine/" and "packs/mine" give "mine".
  const std::string name = utf8FromPath(data.filename().empty() ? data.parent_path().filename() : data.filename());
  // A matching name is not enough: the folder must be the very one that packPath gives for it. An
  // empty result means the data folder is no pack.
  return !f.prefDir.empty() && sameFolder(packPath(f.prefDir, name), f.dataDir) ? name : "";
}

std::string EditorScreen::sharedGroundText() const { return levelNames(groundSharers(openedRating_, openedNumber_)); }

void EditorScreen::save() {
  // Once saveInto has succeeded it leaves the name in packName, so later saves go straight there;
  // without one, the editor switches to asking for a name, with the default already typed.
  if (!packName.empty()) {
    saveInto(packName);
    return;
  }
  mode_ = Mode::PackName;
  typed_ = kDefaultPackName;
}

bool EditorScreen::saveInto(const std::string& name) {
  Frontend& f = frontend;
  if (f.prefDir.empty()) {
    message = "NOT SAVED: THERE IS NO PREFERENCE FOLDER";
    return false;
  }
  const std::string dir = packPath(f.prefDir, name);
  LevelSave saved;
  try {
    // A throw here skips everything below, so after a failed save the document is not marked as
    // saved and packName keeps its old value.
    saved = saveLevelToPack(f.dataDir, dir, openedRating_, openedNumber_, doc_->record());
  } catch (const std::exception& error) {
    message = std::string("NOT SAVED: ") + error.what();
    return false;
  }
  doc_->markSaved();
  packName = name;
  const std::string others = levelNames(saved.groundAlsoOf);
  message = "SAVED IN PACK " + name + (others.empty() ? "" : ", THE GROUND OF " + others + " TOO");
  // When the pack is also the folder the game is reading, the Frontend's loaded pack is out of
  // date after the save and has to be read again.
  if (sameFolder(dir, f.dataDir)) f.reloadPack();
  return true;
}

std::string EditorScreen::levelText() const { return formatLevelText(levelTextOf(doc_->model())); }

std::string EditorScreen::textPath() const {
  char name[16];
  // The number is used as stored, from 0: number 2 of rating 0 is "0-02.txt", though messages call
  // that level 3.
  std::snprintf(name, sizeof name, "%d-%02d.txt", openedRating_, openedNumber_);
  return frontend.prefDir + "levels/" + name;
}

void EditorScreen::writeText() {
  if (frontend.prefDir.empty()) {
    message = "NOT WRITTEN: THERE IS NO PREFERENCE FOLDER";
    return;
  }
  const std::string path = textPath();
  try {
    std::error_code error;
    std::filesystem::create_directories(pathFromUtf8(frontend.prefDir + "levels"), error);
    const std::string text = levelText();
    writeFile(path, Bytes(text.begin(), text.end()));
    message = "THE LEVEL TEXT IS " + path;
  } catch (const std::exception& error) {
    message = std::string("NOT WRITTEN: ") + error.what();
  }
}

void EditorScreen::readText() {
  const std::string path = textPath();
  try {
    const Bytes bytes = readFile(path);
    // The result can be dropped, because takeLevelText sets the message itself whether it takes
    // the text or refuses it.
    takeLevelText(std::string(bytes.begin(), bytes.end()), path);
  } catch (const std::exception& error) {
    message = std::string("NOT READ: ") + error.what();
  }
}

bool EditorScreen::takeLevelText(const std::string& text, const std::string& file) {
  // Returns false so that a failing path can report and leave in one statement.
  const auto refuse = [&](const std::string& why) {
    message = "NOT TAKEN: " + why;
    frontend.addMessage("The level text was not taken: " + why);
    return false;
  };
  LevelRecord record;
  try {
    const LevelText parsed = parseLevelText(text, file);
    RecordLines lines;
    record = recordOf(parsed, file, {}, &lines);
    if (parsed.groundOf) {
      // A text on another level's ground brings its counters and title only.
      LevelRecord own = doc_->model();
      own.counters = record.counters;
      own.title = record.title;
      record = own;
    }
    const LevelRecord before = doc_->model();
    // All checks run on a local record before the document is touched, so a refused text leaves
    // the level and the selection as they were.
    const std::vector<SetProblem> problems = setProblems(frontend.dataDir, record, &before);
    if (!problems.empty()) {
      const SetProblem& p = problems.front();
      // Only the first problem is reported, led by the file and the line of the text it comes
      // from, as in "0-02.txt:12: ...".
      return refuse(file + ":" + std::to_string(problemLine(parsed, lines, p)) + ": " + p.message);
    }
  } catch (const std::exception& error) {
    return refuse(error.what());
  }
  doc_->replace(record);
  // A selection is a list and a slot number, and after the replacement that slot may hold another
  // element or none.
  selection.reset();
  refresh();
  message = "THE LEVEL TEXT IS TAKEN: CTRL-Z GIVES THE LEVEL BACK";
  return true;
}

}  // namespace quib
