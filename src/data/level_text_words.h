// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The vocabulary of the level text form, shared by its reader and writer.

#include <array>
#include <string_view>
#include <vector>

namespace quib::levelText {

// One value of a shorthand line: a number, an optional number, a choice of
// two keywords (value 0 or 1), or an optional keyword (1 when present).
struct Param {
  enum class Kind { Number, OptionalNumber, Choice, Flag };
  Kind kind;
  std::string_view first = {};
  std::string_view second = {};
};

struct ShorthandWord {
  std::string_view word;
  bool walk;  // a course word, written after `walk`
  std::vector<Param> params;
};

// Every shorthand word, with what follows it.
const std::vector<ShorthandWord>& shorthandWords();
const ShorthandWord* findShorthand(std::string_view word, bool walk);

// The counter words' names in record order: the four counters, then the skills.
constexpr std::array<std::string_view, 4> kCounterNames = {"release-rate", "trudgels", "save", "minutes"};
constexpr std::array<std::string_view, 8> kSkillNames = {"climber", "floater", "bomber", "blocker",
                                                         "builder", "basher",  "miner",  "digger"};

// The widest value a shorthand number may have.
constexpr int kShorthandLimit = 4096;

}  // namespace quib::levelText
