// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level_text.h"

#include <gtest/gtest.h>

#include "support/odd_records.h"

namespace quib {
namespace {

using namespace levelRecord;

// Checks the text form of a level in both directions. The way out is LevelRecord, levelTextOf,
// formatLevelText; the way back is parseLevelText, which reads lines into a LevelText, and
// recordOf, which gives the entries their slots and builds the record. Shorthand lines stay
// unexpanded in the LevelText, so recordOf needs an expander for them. Errors from either step are
// LevelTextErrors that carry file, line and message, and the last two tests pin those down row by
// row.
Bytes throughText(const Bytes& record) {
  const std::string text = formatLevelText(levelTextOf(LevelRecord::fromBytes(record)));
  return recordOf(parseLevelText(text, "t.txt"), "t.txt").bytes();
}

TEST(LevelText, AnyRecordComesBackThroughItsText) {
  for (uint32_t seed = 0; seed < 80; ++seed) {
    const Bytes record = test::oddBitsRecord(seed);
    ASSERT_EQ(throughText(record), record) << seed;
    // As an odd-table level sees it, too.
    const Bytes odd = withOddEntry(LevelRecord::fromBytes(record), test::oddBitsEntry(seed).data()).bytes();
    ASSERT_EQ(throughText(odd), odd) << seed;
  }
  // The zero record has to spell out 400 terrain pieces and the 0xFF record none, so both ends of
  // the terrain list pass through the text.
  for (uint8_t fill : {uint8_t{0}, uint8_t{0xFF}}) {
    const Bytes record(kLevelRecordSize, fill);
    EXPECT_EQ(throughText(record), record) << int{fill};
  }
}

TEST(LevelText, ReadsWhatItSays) {
  // The text opens with a UTF-8 byte order mark, which must be skipped for the first line to count
  // as a note.
  const LevelText text = parseLevelText(
      "\xEF\xBB\xBF# Climb it.\n"
      "#\n"
      "\n"
      "title \"Up \\\"and\\\" over\\x00\"   # after the title\n"
      "graphic-set 3\n"
      "special 1\n"
      "start-x 240\n"
      "release-rate 50\n"
      "skills climber 20 digger 2\n"
      "counter-high digger 1\n"
      "needs climber\n"
      "tutorial\n"
      "object 1 136 74 upside-down\n"
      "piece 7 0 128 erase slot 5 unread 0x10000000\n"
      "steel 1040 104 32 24 unread 3\n",
      "t.txt");
  // A line that starts with # becomes a note, and a bare # an empty one; the comment behind the
  // title is not kept.
  EXPECT_EQ(text.notes, (std::vector<std::string>{"Climb it.", ""}));
  EXPECT_TRUE(text.tutorial);
  // The flags follow the skill order, with climber at 0 and digger at 7.
  EXPECT_TRUE(text.needs[0]);
  EXPECT_FALSE(text.needs[7]);
  const LevelRecord record = recordOf(text, "t.txt");
  // The text is 13 characters long, so the escaped zero byte lands at index 13 and padding spaces
  // start at 14. titleText trims both, and only the raw field shows that the zero was stored.
  EXPECT_EQ(record.titleText(), "Up \"and\" over");
  EXPECT_EQ(record.title[13], 0);
  EXPECT_EQ(record.title[14], ' ');
  // The skills line gives the low byte 2 and counter-high the high byte 1, which together make
  // 0x0102.
  EXPECT_EQ(record.counters[kFirstSkill + 7], 0x0102);
  // The record's number is one above the one in the text: special 1 is stored as 2.
  EXPECT_EQ(record.specialSet, 2);
  const Level level = record.level();
  EXPECT_EQ(level.graphicSetNumber, 3);
  EXPECT_EQ(level.startX, 240);
  ASSERT_EQ(level.objects.size(), 1u);
  EXPECT_TRUE(level.objects[0].upsideDown);
  // The piece asked for slot 5, so the slots before it stay empty; the steel line names no slot
  // and gets the first one.
  EXPECT_FALSE(record.pieces[0]);
  ASSERT_TRUE(record.pieces[5]);
  EXPECT_TRUE(record.pieces[5]->erase);
  EXPECT_EQ(record.pieces[5]->unread, 0x10000000u);
  ASSERT_TRUE(record.steel[0]);
  EXPECT_EQ(record.steel[0]->unread, 3);
  // Written again, the text reads the same.
  EXPECT_EQ(recordOf(parseLevelText(formatLevelText(text), "t.txt"), "t.txt"), record);
  EXPECT_EQ(parseLevelText(formatLevelText(text), "t.txt").notes, text.notes);
}

TEST(LevelText, ShorthandKeepsItsLinesAndNeedsAnExpander) {
  const char* source =
      "title \"Walk\"\n"
      "graphic-set 0\n"
      "start-x 0\n"
      "release-rate 0\n"
      "trudgels 0\n"
      "save 0\n"
      "minutes 0\n"
      "\n"
      "floor 0 1600 128\n"
      "course 1600 96 leftwards\n"
      "walk run 200 entrance 120 40 pit 48 step -4\n"
      "walk pit 48 16 trap second entrance exit\n"
      "ramp 10 20 down wide\n"
      "scenery 7\n";
  const LevelText text = parseLevelText(source, "w.txt");
  // Demands the very same characters, blank line included, so the source above has to be in the
  // form the formatter writes.
  EXPECT_EQ(formatLevelText(text), source);
  ASSERT_EQ(text.body.size(), 12u);
  EXPECT_EQ(text.body[4].shorthand.args, (std::vector<int>{48}));
  EXPECT_EQ(text.body[6].shorthand.args, (std::vector<int>{48, 16}));
  // The words are stored as numbers behind the two values; down and wide are both 1.
  EXPECT_EQ(text.body[10].shorthand.args, (std::vector<int>{10, 20, 1, 1}));
  try {
    recordOf(text, "w.txt");
    FAIL();
  } catch (const LevelTextError& error) {
    EXPECT_STREQ(error.what(), "w.txt:9: \"floor\" is a shorthand only the level kit expands");
  }
  // An expander's entries go after those before them.
  const LevelRecord record = recordOf(text, "w.txt", [](const Shorthand& s, const LevelRecord&, Level& added) {
    // Adds a piece for floor alone. For the other words nothing is added, which recordOf accepts,
    // so the record ends up with a single piece in slot 0.
    if (s.word == "floor") added.terrainPieces.push_back({.x = 5, .y = 6, .piece = 2});
  });
  ASSERT_TRUE(record.pieces[0]);
  EXPECT_EQ(record.pieces[0]->x, 5);
  EXPECT_FALSE(record.pieces[1]);
}

// One refused text, the line the error must name, counted from 1, and the message without its file
// and line prefix.
struct BadText {
  const char* text;
  int line;
  const char* message;
};

TEST(LevelText, RefusesMalformedLinesWithFileAndLine) {
  const BadText cases[] = {
      {"titel \"A\"", 1, "unknown word \"titel\""},
      {"\"A\"", 1, "a line starts with a word, not a quoted text"},
      {"title A", 1, "expected the title in double quotes"},
      {"title \"A", 1, "quoted text without its closing quote"},
      {"title \"A\"x", 1, "expected a space after the closing quote"},
      {"title \"A\\q\"", 1, "unknown escape in a quoted text (use \\\", \\\\ or \\xHH)"},
      {"title \"A\tB\"", 1, "control character in a quoted text (write it as \\xHH)"},
      {"title \"123456789012345678901234567890123\"", 1, "title longer than 32 characters"},
      {"title \"A\"\n\ntitle \"B\"", 3, "title given twice"},
      {"title \"A\" extra", 1, "unexpected \"extra\" at the end of the line"},
      {"release-rate", 1, "missing release-rate"},
      {"release-rate fast", 1, "expected a number for release-rate, found \"fast\""},
      {"release-rate 5x", 1, "expected a number for release-rate, found \"5x\""},
      {"release-rate 256", 1, "release-rate 256 out of range (0 to 255)"},
      {"minutes -1", 1, "minutes -1 out of range (0 to 255)"},
      {"start-x 99999999999999999999", 1, "start-x 99999999999999999999 out of range (0 to 65535)"},
      {"skills climber 5 flier 2", 1, "unknown skill \"flier\""},
      {"skills climber", 1, "missing climber"},
      {"needs climber swimmer", 1, "unknown skill \"swimmer\""},
      {"counter-high speed 1", 1, "unknown skill \"speed\""},
      {"object 16 0 0", 1, "object id 16 out of range (0 to 15)"},
      {"object 1 0", 1, "missing y"},
      {"object 1 0 0 erase", 1, "unknown word \"erase\" in object line"},
      {"object 1 0 0 slot 32", 1, "slot 32 out of range (0 to 31)"},
      {"object 1 0 0 unread 0x80", 1, "unread bits outside those the loaders ignore"},
      {"piece 64 0 0", 1, "piece 64 out of range (0 to 63)"},
      {"piece 1 4080 0", 1, "x 4080 out of range (-16 to 4079)"},
      {"piece 1 0 252", 1, "y 252 out of range (-260 to 251)"},
      {"piece 1 0 0 on-terrain", 1, "unknown word \"on-terrain\" in piece line"},
      {"steel 1 0 4 4", 1, "x 1 is not a multiple of 4"},
      {"steel 0 0 68 4", 1, "width 68 out of range (4 to 64)"},
      {"steel 0 0 4 4 unread 256", 1, "unread bits outside those the loaders ignore"},
      {"floor 0 1600", 1, "missing floor value"},
      {"floor 0 1600 9000", 1, "floor value 9000 out of range (-4096 to 4096)"},
      {"ramp 0 0 sideways wide", 1, "ramp needs up or down"},
      {"walk run 10", 1, "walk before any course line"},
      {"course 0 0\nwalk", 2, "walk without a course word"},
      {"course 0 0\nwalk run 10 jump 4", 2, "unknown course word \"jump\""},
      {"course 0 0 sideways", 1, "unexpected \"sideways\" at the end of the line"},
      {"ground-of Other", 1, "expected the title of the level whose ground this one plays on in double quotes"},
      {"ground-of \"Other\"\npiece 1 0 0", 2, "a level on another's ground has no ground of its own"},
      {"graphic-set 1\nground-of \"Other\"", 1, "a level on another's ground has no ground of its own"},
  };
  for (const BadText& c : cases) {
    try {
      // Parsing alone must throw here, before any record is built. A text that gets through is
      // noted without ending the loop, so the remaining rows still run.
      parseLevelText(c.text, "levels/bad.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LevelTextError& error) {
      EXPECT_EQ(error.file(), "levels/bad.txt");
      EXPECT_EQ(error.line(), c.line) << c.text;
      EXPECT_EQ(error.message(), c.message) << c.text;
      // what() joins the three parts, as in "levels/bad.txt:3: title given twice".
      EXPECT_EQ(std::string(error.what()), "levels/bad.txt:" + std::to_string(c.line) + ": " + c.message);
    }
  }
}

struct BadBody {
  const char* text;
  int line;
  const char* message;
};

TEST(LevelText, RefusesEntriesTheRecordCannotHold) {
  std::string manyObjects;
  for (int i = 0; i < 33; ++i) manyObjects += "object 1 0 0\n";
  // Each line is well formed alone; together they do not fit. Slots must rise within a kind, so a
  // second slot 5 is refused, and after slot 31 there is no next slot for an entry that names
  // none.
  const BadBody cases[] = {
      {"piece 1 0 0 slot 5\npiece 1 0 0 slot 5", 2, "slot 5 comes before an earlier piece"},
      {"steel 0 0 4 4 slot 31\nsteel 0 0 4 4", 2, "more steel areas than the record holds"},
      {manyObjects.c_str(), 33, "more objects than the record holds"},
  };
  for (const BadBody& c : cases) {
    try {
      recordOf(parseLevelText(c.text, "b.txt"), "b.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LevelTextError& error) {
      EXPECT_EQ(error.line(), c.line) << c.text;
      EXPECT_EQ(error.message(), c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace quib
