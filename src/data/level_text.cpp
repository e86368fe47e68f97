// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the level text form.

#include "data/level_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "data/level_text_words.h"

namespace quib {

using namespace levelRecord;
using namespace levelText;

// The three parts are kept beside the joined text, so a caller can get the line or the bare
// message without taking what() apart.
LevelTextError::LevelTextError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(file),
      line_(line),
      message_(message) {}

namespace levelText {

// The grammar of the shorthand lines. Parameters stand in the order their values are read and
// stored in Shorthand::args, so reordering a list changes what each index of args means. A word
// may appear twice, once as a line of its own and once as a course word: `trap` takes two numbers
// and a flag on its own line, but only the flag after `walk`.
const std::vector<ShorthandWord>& shorthandWords() {
  using K = Param::Kind;
  const Param n{K::Number};
  const Param optional{K::OptionalNumber};
  // Built on the first call and then shared; findShorthand hands out pointers into it, so it must
  // not change afterwards.
  static const std::vector<ShorthandWord> kWords = {
      {"floor", false, {n, n, n}},
      {"block", false, {n, n, n, n}},
      {"carve", false, {n, n, n, n}},
      {"shelf", false, {n, n, n, n}},
      {"steel-plate", false, {n, n, n, n}},
      {"ramp", false, {n, n, {K::Choice, "up", "down"}, {K::Choice, "narrow", "wide"}}},
      {"entrance", false, {n, n}},
      {"exit", false, {n, n}},
      {"water", false, {n, n, n}},
      {"fire", false, {n, n}},
      {"trap", false, {n, n, {K::Flag, "second"}}},
      {"one-way", false, {n, n, {K::Choice, "left", "right"}}},
      {"course", false, {n, n, {K::Flag, "leftwards"}}},
      {"keep-clear", false, {n, n, n}},
      {"scenery", false, {n}},
      {"run", true, {n}},
      {"gap", true, {n}},
      {"pit", true, {n, optional}},
      {"pool", true, {n}},
      {"fire-pit", true, {n}},
      {"wall", true, {n, n}},
      {"steel-wall", true, {n, n}},
      {"one-way-wall", true, {n, n, {K::Choice, "left", "right"}}},
      {"trap", true, {{K::Flag, "second"}}},
      {"steel-floor", true, {n}},
      {"step", true, {n}},
      {"entrance", true, {optional, optional}},
      {"exit", true, {}},
  };
  return kWords;
}

// Both the word and `walk` must match, since some words exist in both forms with different
// parameters. The result points into the static table and is nullptr for an unknown word.
const ShorthandWord* findShorthand(std::string_view word, bool walk) {
  for (const ShorthandWord& w : shorthandWords()) {
    if (w.word == word && w.walk == walk) return &w;
  }
  return nullptr;
}

}  // namespace levelText

namespace {

// `quoted` is kept so that a quoted text is never taken for a keyword, a skill or a number. An
// unquoted token is never empty; a quoted one can be.
struct Token {
  std::string text;
  bool quoted = false;
};

// Reads one line's words; a quoted word takes \" \\ and \xHH escapes.
class LineReader {
 public:
  // Only a reference to the file name is held, so the string must outlive the reader.
  LineReader(const std::string& file, int line) : file_(file), line_(line) {}

  [[noreturn]] void fail(const std::string& message) const { throw LevelTextError(file_, line_, message); }

  // Cuts a line into tokens; a blank or comment line gives none. A `#` or a quote also ends an
  // unquoted word, so `title"A"` gives two tokens and `exit#x` just `exit`.
  std::vector<Token> split(std::string_view text) const {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
      } else if (c == '#') {
        break;
      } else if (c == '"') {
        tokens.push_back({quoted(text, i), true});
      } else {
        // Without a delimiter `end` is npos, and substr then takes the rest of the line.
        const size_t end = text.find_first_of(" \t\r#\"", i);
        tokens.push_back({std::string(text.substr(i, end - i)), false});
        i = end == std::string_view::npos ? text.size() : end;
      }
    }
    return tokens;
  }

 private:
  // Expects `i` on the opening quote and leaves it just past the closing one, where split goes on.
  std::string quoted(std::string_view text, size_t& i) const {
    std::string out;
    for (++i; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '"') {
        ++i;
        // Text glued to the closing quote, as in `"a"b`, is refused rather than read as a second
        // word.
        if (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '#')
          fail("expected a space after the closing quote");
        return out;
      }
      // The cast matters where char is signed: bytes from 128 up would otherwise be negative and
      // count as control characters, which would refuse UTF-8 text.
      if (static_cast<unsigned char>(c) < 32 || c == 127)
        fail("control character in a quoted text (write it as \\xHH)");
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash at the very end of the line leaves the loop and is reported as a missing
      // closing quote.
      if (++i >= text.size()) break;
      if (text[i] == '"' || text[i] == '\\') {
        out += text[i];
      } else if (text[i] == 'x' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                 std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
        out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        // Moves to the second hex digit; the loop's own step then passes it. `\x41` gives byte 65,
        // the letter A.
        i += 2;
      } else {
        fail("unknown escape in a quoted text (use \\\", \\\\ or \\xHH)");
      }
    }
    fail("quoted text without its closing quote");
  }

  const std::string& file_;
  int line_;
};

// The words of one line, taken from the front.
class Words {
 public:
  // The reader is held by reference and must outlive this object; it supplies the file and line
  // for errors.
  Words(const LineReader& reader, std::vector<Token> tokens) : reader_(reader), tokens_(std::move(tokens)) {}

  bool done() const { return at_ >= tokens_.size(); }
  // peek and take don't check for the end: call them only while done() is false. The references
  // stay valid as long as this object, because the token list never changes.
  const Token& peek() const { return tokens_[at_]; }
  const Token& take() { return tokens_[at_++]; }
  // Consumes the word only when it matches, so callers can try one keyword after another. A quoted
  // word never matches.
  bool takeIf(std::string_view word) {
    if (done() || peek().quoted || peek().text != word) return false;
    ++at_;
    return true;
  }
  // Looks at an optional sign and one digit only. `12abc` therefore counts as a number, and
  // number() then reports it as malformed instead of leaving it to be read as the next course
  // word.
  bool nextIsNumber() const {
    if (done() || peek().quoted) return false;
    const std::string& t = peek().text;
    const size_t digit = t[0] == '-' || t[0] == '+' ? 1 : 0;
    return digit < t.size() && std::isdigit(static_cast<unsigned char>(t[digit]));
  }

  // Reads a decimal number or, after `0x`, a hexadecimal one, and checks it against the inclusive
  // range: `0x1F` gives 31. The prefix must come first, so `-0x10` is refused.
  long long number(std::string_view what, long long min, long long max) {
    if (done()) reader_.fail("missing " + std::string(what));
    const Token& t = take();
    long long value = 0;
    const char* first = t.text.data();
    const char* last = first + t.text.size();
    int base = 10;
    if (t.text.size() > 2 && t.text[0] == '0' && (t.text[1] == 'x' || t.text[1] == 'X')) {
      first += 2;
      base = 16;
    }
    // from_chars accepts a minus sign but no plus. Reading *first is valid even for an empty
    // quoted text, since a std::string ends in a null character.
    if (*first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value, base);
    // `end != last` catches trailing characters, as in `12a`, where from_chars succeeds on the
    // digits alone.
    if (t.quoted || first == last || error == std::errc::invalid_argument || end != last)
      reader_.fail("expected a number for " + std::string(what) + ", found \"" + t.text + "\"");
    // On overflow from_chars leaves `value` at 0, which could lie within the range, so the error
    // code has to be tested too.
    if (error == std::errc::result_out_of_range || value < min || value > max)
      reader_.fail(std::string(what) + " " + t.text + " out of range (" + std::to_string(min) + " to " +
                   std::to_string(max) + ")");
    return value;
  }
  // The cast loses nothing, because the value has already been held between two int limits.
  int integer(std::string_view what, int min, int max) { return static_cast<int>(number(what, min, max)); }

  // Negative values work too: -16 passes, while -6 leaves a remainder of -2 and is refused.
  int multipleOf4(std::string_view what, int min, int max) {
    const int value = integer(what, min, max);
    if (value % 4 != 0) reader_.fail(std::string(what) + " " + std::to_string(value) + " is not a multiple of 4");
    return value;
  }

  std::string quoted(std::string_view what) {
    if (done() || !peek().quoted) reader_.fail("expected " + std::string(what) + " in double quotes");
    return take().text;
  }

  void end() const {
    if (!done()) reader_.fail("unexpected \"" + peek().text + "\" at the end of the line");
  }

 private:
  const LineReader& reader_;
  std::vector<Token> tokens_;
  size_t at_ = 0;
};

// The position in kSkillNames is the skill's number; callers add kFirstSkill to reach its counter
// word.
int skillIndex(const LineReader& reader, const Token& t) {
  const auto it = std::find(kSkillNames.begin(), kSkillNames.end(), t.text);
  if (t.quoted || it == kSkillNames.end()) reader.fail("unknown skill \"" + t.text + "\"");
  return static_cast<int>(it - kSkillNames.begin());
}

// Parses one text; `line` counts from 1.
class Parser {
 public:
  // Good for one text: run moves the result out, and the other members keep their state.
  explicit Parser(const std::string& file) : file_(file) {}

  LevelText run(std::string_view text) {
    // Editors on some systems start a UTF-8 file with a byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    bool content = false;
    int line = 0;
    // `<=` lets an empty last row through after a final newline; it has no tokens and changes
    // nothing. For the last row `to` is the text's size, so `from` passes it and the loop ends.
    for (size_t from = 0; from <= text.size();) {
      size_t to = text.find('\n', from);
      if (to == std::string_view::npos) to = text.size();
      const std::string_view row = text.substr(from, to - from);
      ++line;
      from = to + 1;
      const LineReader reader(file_, line);
      std::vector<Token> tokens = reader.split(row);
      if (tokens.empty()) {
        // Once a line of content has been seen, later comments are dropped.
        if (!content) notesEnd(row);
        continue;
      }
      content = true;
      Words words(reader, std::move(tokens));
      parseLine(reader, words, line);
    }
    // Checked only at the end because `ground-of` may stand before or after the ground lines. The
    // error names the first ground line, not the `ground-of` line.
    if (level_.groundOf && firstOwnGround_ > 0)
      throw LevelTextError(file_, firstOwnGround_, "a level on another's ground has no ground of its own");
    return std::move(level_);
  }

 private:
  // Comment lines before the content are the level's notes.
  void notesEnd(std::string_view row) {
    // Blank rows add no note. One space after the `#` is dropped and further indentation kept; a
    // bare `#` gives an empty note.
    const size_t hash = row.find_first_not_of(" \t\r");
    if (hash == std::string_view::npos || row[hash] != '#') return;
    std::string_view note = row.substr(hash + 1);
    if (!note.empty() && note[0] == ' ') note.remove_prefix(1);
    while (!note.empty() && note.back() == '\r') note.remove_suffix(1);
    level_.notes.emplace_back(note);
  }

  // Refuses a repeated header word and records its line. lineOf can use 0 for "absent" because
  // lines count from 1.
  void once(const LineReader& reader, const std::string& word, int line) {
    if (level_.lineOf(word) != 0) reader.fail(word + " given twice");
    level_.headerLines.emplace_back(word, line);
  }

  void ownGround(int line) {
    if (firstOwnGround_ == 0) firstOwnGround_ = line;
  }

  // Tries the header words first, then counters, entries, `walk` and the shorthands. Every line
  // but `walk` must be used up by its branch, or words.end() fails. Branches that describe ground
  // call ownGround, which run needs for its `ground-of` check.
  void parseLine(const LineReader& reader, Words& words, int line) {
    const Token first = words.take();
    if (first.quoted) reader.fail("a line starts with a word, not a quoted text");
    const std::string& word = first.text;
    LevelRecord& h = level_.header;
    const auto counter = std::find(kCounterNames.begin(), kCounterNames.end(), word);
    if (word == "title") {
      once(reader, word, line);
      const std::string title = words.quoted("the title");
      // Counts bytes after the escapes are resolved, so `\x41` is one. The check comes before
      // paddedTitle, which would cut a longer title without an error.
      if (title.size() > kTitleSize) reader.fail("title longer than 32 characters");
      h.title = paddedTitle(title);
    } else if (word == "ground-of") {
      once(reader, word, line);
      level_.groundOf = words.quoted("the title of the level whose ground this one plays on");
      level_.groundOfLine = line;
    } else if (word == "graphic-set") {
      once(reader, word, line);
      ownGround(line);
      h.graphicSet = static_cast<uint16_t>(words.integer(word, 0, 65535));
    } else if (word == "special") {
      once(reader, word, line);
      ownGround(line);
      // The text counts special sets from 0, but the record keeps 0 for "none": `special 0` is
      // stored as 1. The limit of 65534 keeps the sum within 16 bits.
      h.specialSet = static_cast<uint16_t>(words.integer(word, 0, 65534) + 1);
    } else if (word == "start-x") {
      once(reader, word, line);
      ownGround(line);
      h.startX = static_cast<uint16_t>(words.integer(word, 0, 65535));
    } else if (word == "reserved") {
      once(reader, word, line);
      ownGround(line);
      h.reserved = static_cast<uint16_t>(words.integer(word, 0, 65535));
    } else if (counter != kCounterNames.end()) {
      once(reader, word, line);
      // Sets just the low byte, so this line and `counter-high` may come in either order.
      h.setCounter(static_cast<size_t>(counter - kCounterNames.begin()), words.integer(word, 0, 255));
    } else if (word == "skills") {
      once(reader, word, line);
      // Name and value pairs in any order; if a skill is repeated on the line, its last value
      // stands.
      while (!words.done()) {
        const int s = skillIndex(reader, words.take());
        h.setCounter(kFirstSkill + static_cast<size_t>(s), words.integer(kSkillNames[static_cast<size_t>(s)], 0, 255));
      }
    } else if (word == "counter-high") {
      once(reader, word, line);
      parseHighBytes(reader, words);
    } else if (word == "needs") {
      once(reader, word, line);
      while (!words.done()) level_.needs[static_cast<size_t>(skillIndex(reader, words.take()))] = true;
    } else if (word == "tutorial") {
      once(reader, word, line);
      level_.tutorial = true;
    } else if (word == "object" || word == "piece" || word == "steel") {
      ownGround(line);
      level_.body.push_back(entry(reader, word, words, line));
    } else if (word == "walk") {
      ownGround(line);
      if (!sawCourse_) reader.fail("walk before any course line");
      if (words.done()) reader.fail("walk without a course word");
      // Each course word takes its own values and leaves the rest: in `walk run 300 pit 48`, `run`
      // takes 300 and `pit` takes 48, its optional second value being absent. The loop ends with
      // no words left, so words.end() isn't needed.
      while (!words.done()) {
        const Token w = words.take();
        const ShorthandWord* known = w.quoted ? nullptr : findShorthand(w.text, true);
        if (!known) reader.fail("unknown course word \"" + w.text + "\"");
        level_.body.push_back(shorthand(reader, *known, words, line));
      }
      return;
    } else if (const ShorthandWord* known = findShorthand(word, false)) {
      ownGround(line);
      sawCourse_ |= word == "course";
      level_.body.push_back(shorthand(reader, *known, words, line));
    } else {
      reader.fail("unknown word \"" + word + "\"");
    }
    words.end();
  }

  // Name and value pairs, where a name is a counter or a skill. A quoted name goes to skillIndex,
  // which refuses it.
  void parseHighBytes(const LineReader& reader, Words& words) {
    LevelRecord& h = level_.header;
    while (!words.done()) {
      const Token name = words.take();
      const auto counter = std::find(kCounterNames.begin(), kCounterNames.end(), name.text);
      size_t k = 0;
      if (!name.quoted && counter != kCounterNames.end()) {
        k = static_cast<size_t>(counter - kCounterNames.begin());
      } else {
        k = kFirstSkill + static_cast<size_t>(skillIndex(reader, name));
      }
      const int high = words.integer(name.text, 0, 255);
      // Keeps the low byte: a high byte of 1 over a counter of 50 gives 306.
      h.counters[k] = static_cast<uint16_t>(high << 8 | (h.counters[k] & 0xFF));
    }
  }

  // Reads the fixed values of the entry's kind, then its options in any order. `slot` stays -1
  // when not given, which means the next free position.
  TextEntry entry(const LineReader& reader, const std::string& word, Words& words, int line) {
    TextEntry e;
    e.line = line;
    int slots = 0;
    uint32_t unreadMask = 0;
    // Stays null for steel, whose unread field is a single byte rather than 32 bits.
    uint32_t* unread = nullptr;
    if (word == "object") {
      e.kind = TextEntry::Kind::Object;
      e.object.id = words.integer("object id", 0, 15);
      // The signed 16-bit range moved down by the bias, so that x plus the bias still fits 16
      // bits.
      e.object.x = words.integer("x", -32768 - kObjectXBias, 32767 - kObjectXBias);
      e.object.y = words.integer("y", -32768, 32767);
      slots = static_cast<int>(kObjectCount);
      unreadMask = kObjectUnreadBits;
      unread = &e.object.unread;
    } else if (word == "piece") {
      e.kind = TextEntry::Kind::Piece;
      e.piece.piece = words.integer("piece", 0, 63);
      e.piece.x = words.integer("x", -kTerrainXBias, 4095 - kTerrainXBias);
      e.piece.y = words.integer("y", -256 - kTerrainYBias, 255 - kTerrainYBias);
      slots = static_cast<int>(kTerrainCount);
      unreadMask = kPieceUnreadBits;
      unread = &e.piece.unread;
    } else {
      e.kind = TextEntry::Kind::Steel;
      // 511 units of 4 pixels less the bias of 16 give the largest x, 2028.
      e.steel.x = words.multipleOf4("x", -kSteelXBias, 511 * kSteelUnit - kSteelXBias);
      e.steel.y = words.multipleOf4("y", 0, 127 * kSteelUnit);
      e.steel.width = words.multipleOf4("width", 4, 64);
      e.steel.height = words.multipleOf4("height", 4, 64);
      slots = static_cast<int>(kSteelCount);
      unreadMask = 0xFF;
    }
    while (!words.done()) {
      const Token& t = words.peek();
      // Flags are tried only for their own kind, so `erase` on an object line ends as an unknown
      // word.
      if (e.kind == TextEntry::Kind::Object &&
          flag(words, {"no-overwrite", "on-terrain", "upside-down"},
               {&e.object.doNotOverwrite, &e.object.onlyOnTerrain, &e.object.upsideDown})) {
        continue;
      }
      if (e.kind == TextEntry::Kind::Piece && flag(words, {"no-overwrite", "upside-down", "erase"},
                                                   {&e.piece.doNotOverwrite, &e.piece.upsideDown, &e.piece.erase})) {
        continue;
      }
      if (words.takeIf("slot")) {
        e.slot = words.integer("slot", 0, slots - 1);
      } else if (words.takeIf("unread")) {
        // Read with number() because 0xFFFFFFFF doesn't fit an int.
        const auto bits = static_cast<uint32_t>(words.number("unread", 0, 0xFFFFFFFFll));
        // Bits the loaders do read must come from the named fields. For a piece 0x10000000 passes,
        // while 0x20000000 is refused.
        if ((bits & ~unreadMask) != 0) reader.fail("unread bits outside those the loaders ignore");
        if (unread) {
          *unread = bits;
        } else {
          e.steel.unread = static_cast<uint8_t>(bits);
        }
      } else {
        reader.fail("unknown word \"" + t.text + "\" in " + word + " line");
      }
    }
    return e;
  }

  // Takes at most one flag word. `names` and `into` are paired by position, so both lists must
  // keep the same order and length.
  static bool flag(Words& words, std::initializer_list<std::string_view> names, std::initializer_list<bool*> into) {
    auto target = into.begin();
    for (std::string_view name : names) {
      if (words.takeIf(name)) {
        **target = true;
        return true;
      }
      ++target;
    }
    return false;
  }

  // Collects the values without judging whether they make sense together; only their count, form
  // and range are checked here.
  static TextEntry shorthand(const LineReader& reader, const ShorthandWord& known, Words& words, int line) {
    TextEntry e;
    e.kind = TextEntry::Kind::Shorthand;
    e.line = line;
    e.shorthand = {std::string(known.word), {}, known.walk, line};
    std::vector<int>& args = e.shorthand.args;
    const std::string what = std::string(known.word) + " value";
    for (const Param& p : known.params) {
      switch (p.kind) {
        case Param::Kind::Number:
          args.push_back(words.integer(what, -kShorthandLimit, kShorthandLimit));
          break;
        case Param::Kind::OptionalNumber:
          // Returns at the first missing optional value, leaving `args` shorter. Nothing after it
          // in the table would be read, so optional numbers must come last in a parameter list.
          if (!words.nextIsNumber()) return e;
          args.push_back(words.integer(what, -kShorthandLimit, kShorthandLimit));
          break;
        case Param::Kind::Choice:
          if (words.takeIf(p.first)) {
            args.push_back(0);
          } else if (words.takeIf(p.second)) {
            args.push_back(1);
          } else {
            reader.fail(std::string(known.word) + " needs " + std::string(p.first) + " or " + std::string(p.second));
          }
          break;
        case Param::Kind::Flag:
          // An absent flag still adds a 0, so its place in `args` is fixed.
          args.push_back(words.takeIf(p.first) ? 1 : 0);
          break;
      }
    }
    return e;
  }

  const std::string& file_;
  LevelText level_;
  // 0 until a ground line is seen.
  int firstOwnGround_ = 0;
  bool sawCourse_ = false;
};

}  // namespace

LevelText parseLevelText(std::string_view text, const std::string& file) { return Parser(file).run(text); }

int LevelText::lineOf(std::string_view word) const {
  for (const auto& [name, line] : headerLines) {
    if (name == word) return line;
  }
  return 0;
}

}  // namespace quib
