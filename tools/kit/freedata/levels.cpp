// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/levels.h"

#include <cstdio>

#include "data/levelpack.h"
#include "kit/freedata/level_expander.h"

namespace quib {

// Both numbers count from 0 and the second gets at least two digits: 1 and 5 give "1-05.txt".
std::string freeLevelName(int rating, int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%d-%02d.txt", rating, number);
  return name;
}

std::vector<LevelText> levelTexts(const std::vector<LevelSource>& sources) {
  std::vector<LevelText> texts;
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const std::string name = freeLevelName(r, n);
      const LevelSource* source = nullptr;
      for (const LevelSource& s : sources) {
        // The search goes on after a match, so the last of several sources with one name counts.
        if (name == s.name) source = &s;
      }
      if (!source) throw LevelTextError(name, 0, "no such level text");
      texts.push_back(parseLevelText(source->text, name));
    }
  }
  return texts;
}

// Places all levels first and writes the files after, since a variant may come up before the level
// whose title and record it needs.
FreeLevelFiles levelFiles(const std::vector<LevelSource>& sources) {
  constexpr size_t kRecords = oddEntry::kEntries;
  const std::vector<LevelText> texts = levelTexts(sources);
  std::vector<LevelRecord> records(kRecords);
  std::vector<const LevelText*> variants(kRecords, nullptr);
  std::vector<int> variantLevel(kRecords, 0);
  for (int r = 0; r < kRatings; ++r) {
    for (int n = 0; n < kLevelsPerRating; ++n) {
      const int level = r * kLevelsPerRating + n;
      const LevelText& text = texts[static_cast<size_t>(level)];
      const std::string name = freeLevelName(r, n);
      const auto [index, variant] = levelSlot(r, n);
      const auto k = static_cast<size_t>(index);
      // Slot and text must agree both ways: a variant names its ground, and a level with a record
      // of its own must not.
      if (variant != text.groundOf.has_value()) {
        throw LevelTextError(name, text.groundOf ? text.groundOfLine : 1,
                             variant ? "this level plays on the ground of another: say ground-of and its title"
                                     : "this level has a ground of its own: it cannot take another's");
      }
      if (variant) {
        variants[k] = &text;
        variantLevel[k] = level;
      } else {
        // Each text gets a fresh expander, so no course or route carries over from another level.
        records[k] = recordOf(text, name, levelExpander());
      }
    }
  }
  FreeLevelFiles files;
  for (size_t k = 0; k < kRecords; ++k) {
    files.records.push_back(records[k].bytes());
    // A record without a variant keeps an entry made from itself, so entry k always belongs to
    // record k.
    Bytes entry = oddEntryOf(records[k]);
    if (const LevelText* text = variants[k]) {
      const std::string title = records[k].titleText();
      if (*text->groundOf != title) {
        // With 30 levels to a rating, level 65 splits into rating 2, number 5.
        const std::string name = freeLevelName(variantLevel[k] / kLevelsPerRating, variantLevel[k] % kLevelsPerRating);
        throw LevelTextError(name, text->groundOfLine, "this level plays on the ground of \"" + title + "\"");
      }
      entry = oddEntryOf(recordOf(*text, ""));
    }
    files.oddTable.insert(files.oddTable.end(), entry.begin(), entry.end());
  }
  return files;
}

}  // namespace quib
