// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A data folder's levels as text and back: what the kit's export-level and
// import-level commands and the game's editor do with a level text.

#include <string>
#include <vector>

#include "data/level_save.h"
#include "data/level_text.h"
#include "data/levelpack.h"

namespace quib {

// Level (rating, number) as text. A level of the odd table says ground-of
// with the title of the level whose record it shares and carries only its
// counters, skills and title.
LevelText exportLevel(const LevelPack& pack, int rating, int number);

// Something of a level that the data folder's sets do not have.
struct SetProblem {
  enum class Where { GraphicSet, SpecialSet, Object, Piece };
  Where where = Where::GraphicSet;
  size_t slot = 0;  // of the object or piece
  std::string message;
};

// What `level` uses that the folder lacks: its graphic set or special set,
// object ids and pieces that its graphic set does not have (pieces only when
// no special set replaces them). What `before` (the level as the folder
// holds it, if any) already has on the same graphic set is left alone, so
// that a level written back unchanged is never refused.
std::vector<SetProblem> setProblems(const std::string& dataDir, const LevelRecord& level,
                                    const LevelRecord* before = nullptr);

// The text's line that a problem of `level` points at (1 where the text has
// no line for it): the line of the set's header or of the entry.
int problemLine(const LevelText& text, const RecordLines& lines, const SetProblem& problem);

// Checks a level text against the folder and saves it as level (rating,
// number). Throws LevelTextError naming `file` and the line for a text that
// does not fit the level or the folder's sets; see saveLevel for the rest.
LevelSave importLevel(const std::string& dataDir, int rating, int number, const LevelText& text,
                      const std::string& file, const ShorthandExpander& expand = {});

}  // namespace quib
