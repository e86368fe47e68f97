// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text form of a level: one line per fact, readable and diffable, and
// lossless for any record (what the loaders ignore is written beside the
// entry it belongs to). A short example:
//
//   # Make every trudgel a climber.
//   title "Up and over"
//   graphic-set 0
//   start-x 0
//   release-rate 50
//   trudgels 20
//   save 10
//   minutes 5
//   skills climber 20
//   needs climber
//   tutorial
//   object 1 136 74
//   piece 7 0 128
//   piece 0 32 96 upside-down slot 5 unread 0x10000000
//   steel 1040 104 32 24
//
// Besides entries, a text may hold shorthand lines that the level kit
// expands into entries (courses: `course 0 104`, then `walk run 300 pit 48`;
// shapes: `floor 0 1600 128`, `block ...`), and a level that plays on
// another level's ground names it (`ground-of "Title"`) instead of having
// entries of its own.

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/level.h"
#include "data/level_record.h"

namespace quib {

// A malformed line: what() is "FILE:LINE: message".
class LevelTextError : public std::runtime_error {
 public:
  LevelTextError(const std::string& file, int line, const std::string& message);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

// A line the level kit expands: its word and its values (keyword choices as
// their index: `up`/`down` 0/1, `left`/`right` 0/1, a present flag 1).
struct Shorthand {
  std::string word;
  std::vector<int> args;
  bool walk = false;  // a course word (after `walk`)
  int line = 0;
};

// One line of a level's body, in order.
struct TextEntry {
  enum class Kind { Object, Piece, Steel, Shorthand };
  Kind kind = Kind::Piece;
  RecordObject object;
  RecordPiece piece;
  RecordSteel steel;
  Shorthand shorthand;
  int slot = -1;  // the entry's position, when given; else the next one free
  int line = 0;
};

constexpr size_t kSkillKinds = 8;

struct LevelText {
  std::vector<std::string> notes;  // the comment lines before the first line of content
  // Counters, title, start x, sets and the reserved word; its entries are unused.
  LevelRecord header;
  std::optional<std::string> groundOf;  // the title of the level whose ground this one plays on
  int groundOfLine = 0;
  bool tutorial = false;
  std::array<bool, kSkillKinds> needs{};  // skills the intended solution uses
  std::vector<TextEntry> body;
  std::vector<std::pair<std::string, int>> headerLines;  // each header word and its line

  // The line of a header word, or 0 when the text has none.
  int lineOf(std::string_view word) const;
};

// Throws LevelTextError naming `file` and the line for any malformed line.
LevelText parseLevelText(std::string_view text, const std::string& file);

// The text; parseLevelText of it gives `level` back.
std::string formatLevelText(const LevelText& level);

// A record as text: every used entry, in order, with its slot where an empty
// entry precedes it and its unread bits where any are set.
LevelText levelTextOf(const LevelRecord& record);

// Expands one shorthand line, appending what it stands for to `added`;
// `soFar` is the record as the lines before it made it.
using ShorthandExpander = std::function<void(const Shorthand&, const LevelRecord& soFar, Level& added)>;

// The line of the text each used entry of a record comes from.
struct RecordLines {
  std::array<int, levelRecord::kObjectCount> objects{};
  std::array<int, levelRecord::kTerrainCount> pieces{};
  std::array<int, levelRecord::kSteelCount> steel{};
};

// The record the text describes: the header, then the body's entries in
// order, each at its slot or the next free one of its kind. Throws
// LevelTextError for an entry that does not fit, and for a shorthand line
// when there is no expander. A level on another's ground gets only its
// counters and title from the text.
LevelRecord recordOf(const LevelText& level, const std::string& file, const ShorthandExpander& expand = {},
                     RecordLines* lines = nullptr);

}  // namespace quib
