// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the level text form, and turning a text into its record.

#include <cstdio>

#include "data/level_text.h"
#include "data/level_text_words.h"

namespace quib {

using namespace levelRecord;
using namespace levelText;

namespace {

// Bytes outside printable ASCII are written as a backslash, an x and two uppercase hex digits, so
// the quoted text stays on one line whatever the bytes are: a newline comes out as \x0A. Quotes
// and backslashes get a backslash in front, so neither can end the string early.
std::string quote(const uint8_t* bytes, size_t size) {
  std::string out = "\"";
  for (size_t i = 0; i < size; ++i) {
    const uint8_t c = bytes[i];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      // An escape takes four characters and the terminator, so eight bytes are enough for any byte
      // value.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
    }
  }
  return out + "\"";
}

std::string quote(const std::string& text) { return quote(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }

// No padding: 10 gives 0xA, and the widest value, 0xFFFFFFFF, still fits the buffer with its
// terminator.
std::string hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// One line of words separated by single spaces.
class Line {
 public:
  explicit Line(std::string_view first) : text_(first) {}
  Line& operator<<(std::string_view word) {
    text_ += ' ';
    text_ += word;
    return *this;
  }
  Line& operator<<(int value) { return *this << std::string_view(std::to_string(value)); }
  // A clear flag leaves no trace in the line, so a missing word stands for false.
  Line& flag(bool set, std::string_view word) { return set ? *this << word : *this; }
  // Bits are written only when some are set; zero adds nothing.
  Line& unread(uint32_t bits) { return bits ? *this << "unread" << std::string_view(hex(bits)) : *this; }
  // A negative slot means that the entry has no fixed place and simply follows the one before it,
  // so nothing is written.
  Line& slot(int slot) { return slot >= 0 ? *this << "slot" << slot : *this; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

void put(std::string& out, const Line& line) {
  out += line.text();
  out += '\n';
}

// Expects an object, piece or steel entry. A shorthand entry would leave the switch and be written
// from its steel fields, which is why formatLevelText deals with shorthands before calling this.
Line entryLine(const TextEntry& e) {
  switch (e.kind) {
    case TextEntry::Kind::Object: {
      const RecordObject& o = e.object;
      Line line("object");
      line << o.id << o.x << o.y;
      line.flag(o.doNotOverwrite, "no-overwrite").flag(o.onlyOnTerrain, "on-terrain").flag(o.upsideDown, "upside-down");
      // The chained calls return a reference to the local line; std::move lets the result take
      // over its string instead of copying it.
      return std::move(line.slot(e.slot).unread(o.unread));
    }
    case TextEntry::Kind::Piece: {
      const RecordPiece& p = e.piece;
      Line line("piece");
      line << p.piece << p.x << p.y;
      line.flag(p.doNotOverwrite, "no-overwrite").flag(p.upsideDown, "upside-down").flag(p.erase, "erase");
      return std::move(line.slot(e.slot).unread(p.unread));
    }
    case TextEntry::Kind::Steel:
    case TextEntry::Kind::Shorthand:
      break;
  }
  const RecordSteel& st = e.steel;
  Line line("steel");
  line << st.x << st.y << st.width << st.height;
  return std::move(line.slot(e.slot).unread(st.unread));
}

// A shorthand word's values, as the reader takes them.
void shorthandValues(Line& line, const Shorthand& s) {
  const ShorthandWord* known = findShorthand(s.word, s.walk);
  // For a word that is not in the vocabulary the line keeps the bare word, without its values.
  if (!known) return;
  size_t next = 0;
  for (const Param& p : known->params) {
    // There may be fewer values than parameters; the rest of the line is then left out.
    if (next >= s.args.size()) break;
    // Each parameter uses up one value, even a flag that is 0 and writes nothing, so the values
    // stay in step with the parameters.
    const int value = s.args[next++];
    switch (p.kind) {
      case Param::Kind::Number:
      case Param::Kind::OptionalNumber:
        line << value;
        break;
      case Param::Kind::Choice:
        line << (value ? p.second : p.first);
        break;
      case Param::Kind::Flag:
        line.flag(value != 0, p.first);
        break;
    }
  }
}

std::string header(const LevelText& level) {
  const LevelRecord& h = level.header;
  // Trailing spaces are dropped from the fixed-size title, and a title of nothing but spaces
  // becomes an empty string.
  size_t size = kTitleSize;
  while (size > 0 && h.title[size - 1] == ' ') --size;
  std::string out;
  put(out, Line("title") << quote(h.title.data(), size));
  // When groundOf is set, its line takes the place of the graphic set, special, start and reserved
  // lines, so those header values do not appear in the text.
  if (level.groundOf) {
    put(out, Line("ground-of") << quote(*level.groundOf));
  } else {
    put(out, Line("graphic-set") << h.graphicSet);
    // The record counts special sets from 1, with 0 for none, while the text counts from 0: a
    // stored 1 is written as 0.
    if (h.specialSet) put(out, Line("special") << h.specialSet - 1);
    put(out, Line("start-x") << h.startX);
    if (h.reserved) put(out, Line("reserved") << h.reserved);
  }
  // These counters are written even when they are 0, unlike the skills below.
  for (size_t k = 0; k < kCounterNames.size(); ++k) put(out, Line(kCounterNames[k]) << h.counter(k));
  Line skills("skills"), high("counter-high"), needs("needs");
  bool anySkill = false, anyHigh = false, anyNeed = false;
  for (size_t s = 0; s < kSkillKinds; ++s) {
    if (h.skill(s)) {
      skills << kSkillNames[s] << h.skill(s);
      anySkill = true;
    }
    if (level.needs[s]) {
      needs << kSkillNames[s];
      anyNeed = true;
    }
  }
  // Gathers what the counter words hold above their low byte: 0x0105 adds the counter's name and
  // 1, while 0x0005 is passed over. From kFirstSkill on, the names come from the skill list,
  // starting with climber.
  for (size_t k = 0; k < kCounterWords; ++k) {
    if (h.counters[k] >> 8 == 0) continue;
    high << (k < kFirstSkill ? kCounterNames[k] : kSkillNames[k - kFirstSkill]) << (h.counters[k] >> 8);
    anyHigh = true;
  }
  // The three lines already hold their opening word, so the flags are what tells whether anything
  // follows it.
  if (anySkill) put(out, skills);
  if (anyHigh) put(out, high);
  if (anyNeed) put(out, needs);
  if (level.tutorial) put(out, Line("tutorial"));
  return out;
}

[[noreturn]] void tooMany(const std::string& file, int line, const char* what) {
  throw LevelTextError(file, line, std::string("more ") + what + " than the record holds");
}

// Places entries at their slots or the next free one of their kind.
class Placer {
 public:
  // Keeps references only, so the record, the file name and the line table must outlive the
  // placer.
  Placer(LevelRecord& record, const std::string& file, RecordLines& lines)
      : record_(record), file_(file), lines_(lines) {}

  // next is the first slot still open for this kind, and an explicit slot can only move it
  // forward. With next at 3, slot 5 fills slot 5, leaves 3 and 4 empty and sets next to 6; a later
  // slot 4 then throws.
  template <typename Entry, size_t N>
  void put(std::array<std::optional<Entry>, N>& slots, std::array<int, N>& lines, size_t& next, const Entry& entry,
           int slot, int line, const char* what, const char* plural) {
    if (slot >= 0) {
      if (static_cast<size_t>(slot) < next)
        throw LevelTextError(file_, line, "slot " + std::to_string(slot) + " comes before an earlier " + what);
      next = static_cast<size_t>(slot);
    }
    // Checked after the jump, so that an explicit slot past the end is caught here too, before
    // either array is indexed.
    if (next >= N) tooMany(file_, line, plural);
    // Remembers the text line under the same index as the entry.
    lines[next] = line;
    slots[next++] = entry;
  }

  void object(const RecordObject& o, int slot, int line) {
    put(record_.objects, lines_.objects, objects_, o, slot, line, "object", "objects");
  }
  void piece(const RecordPiece& p, int slot, int line) {
    put(record_.pieces, lines_.pieces, pieces_, p, slot, line, "piece", "pieces");
  }
  void steel(const RecordSteel& s, int slot, int line) {
    put(record_.steel, lines_.steel, steel_, s, slot, line, "steel area", "steel areas");
  }

  // The entries a shorthand line stands for, after those before it.
  void add(Level added, int line) {
    // Numbers the objects by their place in the list before the conversion, replacing any
    // recordSlot they came with.
    for (size_t i = 0; i < added.objects.size(); ++i) added.objects[i].recordSlot = static_cast<int>(i);
    const LevelRecord converted = LevelRecord::fromLevel(added);
    // The level's lists can be longer than the record's fixed arrays, so the counts are taken from
    // the lists and not from the converted record.
    if (added.objects.size() > kObjectCount) tooMany(file_, line, "objects");
    if (added.terrainPieces.size() > kTerrainCount) tooMany(file_, line, "pieces");
    if (added.steelAreas.size() > kSteelCount) tooMany(file_, line, "steel areas");
    // Slot -1 appends each entry at the current position, so gaps in the converted record are
    // closed, and put still throws when the entries before have left too little room.
    for (const auto& o : converted.objects)
      if (o) object(*o, -1, line);
    for (const auto& p : converted.pieces)
      if (p) piece(*p, -1, line);
    for (const auto& s : converted.steel)
      if (s) steel(*s, -1, line);
  }

 private:
  LevelRecord& record_;
  const std::string& file_;
  RecordLines& lines_;
  // One position for each kind, one past the last slot filled; slots that were jumped over are not
  // filled later.
  size_t objects_ = 0;
  size_t pieces_ = 0;
  size_t steel_ = 0;
};

}  // namespace

std::string formatLevelText(const LevelText& level) {
  std::string out;
  for (const std::string& note : level.notes) {
    // An empty note becomes a lone # without a trailing space.
    out += note.empty() ? "#" : "# ";
    out += note;
    out += '\n';
  }
  if (!level.notes.empty()) out += '\n';
  out += header(level);
  if (!level.body.empty()) out += '\n';
  for (size_t i = 0; i < level.body.size(); ++i) {
    const TextEntry& e = level.body[i];
    // Body entries keep their order, because recordOf fills the slots in that order.
    if (e.kind != TextEntry::Kind::Shorthand) {
      put(out, entryLine(e));
      continue;
    }
    if (!e.shorthand.walk) {
      Line line(e.shorthand.word);
      shorthandValues(line, e.shorthand);
      put(out, line);
      continue;
    }
    // Course words of one line stay on one line.
    Line line("walk");
    // Moves the outer index along while the entries are course words from the same source line. A
    // course word from another line ends the group and starts a walk line of its own.
    for (; i < level.body.size(); ++i) {
      const TextEntry& w = level.body[i];
      if (w.kind != TextEntry::Kind::Shorthand || !w.shorthand.walk || w.line != e.line) break;
      shorthandValues(line << w.shorthand.word, w.shorthand);
    }
    // The inner loop stops one past the group and the outer loop adds one more. For words at 4, 5
    // and 6 it stops at 7, steps back to 6, and the outer loop goes on at 7. The first entry
    // always matches, so this cannot go below the start.
    --i;
    put(out, line);
  }
  return out;
}

LevelText levelTextOf(const LevelRecord& record) {
  LevelText text;
  text.header = record;
  // The placements move into the body, so the header copy must not hold them as well.
  text.header.objects = {};
  text.header.pieces = {};
  text.header.steel = {};
  const auto list = [&text](const auto& slots, TextEntry::Kind kind, auto set) {
    size_t next = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
      if (!slots[i]) continue;
      TextEntry e;
      e.kind = kind;
      set(e, *slots[i]);
      // A slot is noted only after a gap. With slots 0, 1, 4 and 5 filled, only the entry from 4
      // carries its number; the one from 5 follows on by itself.
      if (i != next) e.slot = static_cast<int>(i);
      next = i + 1;
      text.body.push_back(e);
    }
  };
  list(record.objects, TextEntry::Kind::Object, [](TextEntry& e, const RecordObject& o) { e.object = o; });
  list(record.pieces, TextEntry::Kind::Piece, [](TextEntry& e, const RecordPiece& p) { e.piece = p; });
  list(record.steel, TextEntry::Kind::Steel, [](TextEntry& e, const RecordSteel& s) { e.steel = s; });
  return text;
}

// Replays the body in order into a copy of the header whose placement arrays are emptied first.
// Throws LevelTextError, with the file and line, when an entry does not fit or a shorthand has no
// expander.
LevelRecord recordOf(const LevelText& level, const std::string& file, const ShorthandExpander& expand,
                     RecordLines* lines) {
  LevelRecord record = level.header;
  record.objects = {};
  record.pieces = {};
  record.steel = {};
  // Stands in when the caller does not ask for the line numbers, so the placer has a table to
  // write to either way.
  RecordLines own;
  Placer placer(record, file, lines ? *lines : own);
  for (const TextEntry& e : level.body) {
    switch (e.kind) {
      case TextEntry::Kind::Object:
        placer.object(e.object, e.slot, e.line);
        break;
      case TextEntry::Kind::Piece:
        placer.piece(e.piece, e.slot, e.line);
        break;
      case TextEntry::Kind::Steel:
        placer.steel(e.steel, e.slot, e.line);
        break;
      case TextEntry::Kind::Shorthand: {
        if (!expand)
          throw LevelTextError(file, e.line, "\"" + e.shorthand.word + "\" is a shorthand only the level kit expands");
        Level added;
        // The expander sees the record as filled so far, with the entries of earlier lines already
        // placed.
        expand(e.shorthand, record, added);
        placer.add(std::move(added), e.line);
        break;
      }
    }
  }
  return record;
}

}  // namespace quib
