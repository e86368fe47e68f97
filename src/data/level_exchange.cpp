// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/level_exchange.h"

#include <algorithm>
#include <memory>

#include "data/graphicset.h"
#include "data/whole_ground.h"

namespace quib {

namespace {

// Moves levels between a data folder and their text form. Export writes a whole record, or for a
// level of the odd table only a header and the title of the level whose ground it shares. Import
// goes the other way: it builds a record from the text, compares it with what the folder holds now
// through setProblems, and calls saveLevel only when no problem was found.
std::string levelName(int rating, int number) {
  return "level " + std::to_string(rating) + " " + std::to_string(number);
}

}  // namespace

LevelText exportLevel(const LevelPack& pack, int rating, int number) {
  const LevelRecord record = packLevelRecord(pack, rating, number);
  const auto [index, odd] = levelSlot(rating, number);
  if (!odd) return levelTextOf(record);
  LevelText text;
  text.header = record;
  // The title comes from the shared record itself, not from the merged one above, whose title is
  // the odd level's own.
  text.groundOf = LevelRecord::fromBytes(pack.records[static_cast<size_t>(index)]).titleText();
  return text;
}

std::vector<SetProblem> setProblems(const std::string& dataDir, const LevelRecord& level, const LevelRecord* before) {
  std::vector<SetProblem> problems;
  // Entries are excused only while the graphic set stays the same, since the same id can be
  // missing from one set and present in another.
  const bool sameSet = before && before->graphicSet == level.graphicSet;
  // An unchanged special set is not even loaded. The stored number is one higher than the set's: 3
  // loads special set 2.
  if (level.specialSet != 0 && !(before && before->specialSet == level.specialSet)) {
    try {
      loadSpecialSet(dataDir, level.specialSet - 1);
    } catch (const std::exception&) {
      problems.push_back({SetProblem::Where::SpecialSet, 0,
                          "the data folder has no special set " + std::to_string(level.specialSet - 1)});
    }
  }
  std::unique_ptr<GraphicSet> set;
  try {
    set = std::make_unique<GraphicSet>(loadGraphicSet(dataDir, level.graphicSet));
  } catch (const std::exception&) {
    // Without the set no object or piece can be checked, so the function ends here. An unchanged
    // set number is not reported, which lets such a level be saved again.
    if (!sameSet)
      problems.push_back(
          {SetProblem::Where::GraphicSet, 0, "the data folder has no graphic set " + std::to_string(level.graphicSet)});
    return problems;
  }
  const std::string setName = "graphic set " + std::to_string(level.graphicSet);
  for (size_t i = 0; i < level.objects.size(); ++i) {
    const auto& o = level.objects[i];
    if (!o || set->objectInfo[static_cast<size_t>(o->id)].present) continue;
    // Entries are compared slot by slot, so an absent object moved to another slot counts as new.
    if (sameSet && before->objects[i] == o) continue;
    problems.push_back({SetProblem::Where::Object, i, setName + " has no object " + std::to_string(o->id)});
  }
  if (level.specialSet != 0) return problems;  // the special picture replaces every piece
  for (size_t i = 0; i < level.pieces.size(); ++i) {
    const auto& p = level.pieces[i];
    if (!p || set->terrainInfo[static_cast<size_t>(p->piece)].present) continue;
    if (sameSet && before->pieces[i] == p) continue;
    problems.push_back({SetProblem::Where::Piece, i, setName + " has no piece " + std::to_string(p->piece)});
  }
  return problems;
}

int problemLine(const LevelText& text, const RecordLines& lines, const SetProblem& problem) {
  int line = 0;
  switch (problem.where) {
    case SetProblem::Where::GraphicSet:
      line = text.lineOf("graphic-set");
      break;
    case SetProblem::Where::SpecialSet:
      line = text.lineOf("special");
      break;
    case SetProblem::Where::Object:
      line = lines.objects[problem.slot];
      break;
    case SetProblem::Where::Piece:
      line = lines.pieces[problem.slot];
      break;
  }
  // Line numbers below 1 become 1, so the error points at a real line.
  return std::max(line, 1);
}

LevelSave importLevel(const std::string& dataDir, int rating, int number, const LevelText& text,
                      const std::string& file, const ShorthandExpander& expand) {
  const LevelPack pack(dataDir);
  // The present record serves twice: as the base that a ground-of text patches, and as the measure
  // of what is new in setProblems.
  const LevelRecord before = packLevelRecord(pack, rating, number);
  const auto [index, odd] = levelSlot(rating, number);
  LevelRecord level;
  RecordLines lines;
  if (text.groundOf) {
    if (!odd) throw LevelTextError(file, text.groundOfLine, levelName(rating, number) + " has a ground of its own");
    const std::string partner = LevelRecord::fromBytes(pack.records[static_cast<size_t>(index)]).titleText();
    // Both sides are compared as trimmed titles, the form that exportLevel writes.
    if (*text.groundOf != partner)
      throw LevelTextError(file, text.groundOfLine,
                           levelName(rating, number) + " plays on the ground of \"" + partner + "\"");
    // Sets, objects and pieces stay those of the present record, so setProblems finds nothing new
    // and the unfilled line table is not indexed.
    level = withOddEntry(before, oddEntryOf(recordOf(text, file)).data());
  } else {
    level = recordOf(text, file, expand, &lines);
  }
  const std::vector<SetProblem> problems = setProblems(dataDir, level, &before);
  if (!problems.empty()) {
    // Only the first problem is reported; a special set comes before the graphic set, then
    // objects, then pieces.
    throw LevelTextError(file, problemLine(text, lines, problems.front()), problems.front().message);
  }
  return saveLevel(dataDir, rating, number, level);
}

}  // namespace quib
