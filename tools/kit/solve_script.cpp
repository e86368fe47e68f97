// SPDX-License-Identifier: GPL-3.0-or-later
// Reading solution scripts.

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "kit/solver.h"

namespace quib::kit {

namespace {

// Turns script text into a SolveScript, one line at a time: parseSolveScript cuts off the comment,
// reads the first word and either stores header numbers or builds a rule through toSkill and
// readField. The converters take the line number along, so that a failure deep inside a field
// surfaces as a LineError naming its line. A rule is appended only after its whole line has been
// read and its references checked. The table below is matched by position: toActions casts the
// index of a word to Action, so the words must stay in the order of that enum.
constexpr const char* kActionWords[kActionCount] = {
    "walker", "jumper",  "digger",    "climber", "drowning", "hoisting", "builder",   "basher", "miner",
    "faller", "floater", "splatting", "exiting", "frying",   "blocker",  "shrugging", "ohno",   "exploding",
};

class LineError : public std::runtime_error {
 public:
  LineError(int line, const std::string& what)
      : std::runtime_error("solution script line " + std::to_string(line) + ": " + what) {}
};

// Far beyond any column, row, tick or count a level has, and small enough
// that sums and differences of two never overflow.
constexpr int kLargestNumber = 1000000;

int toInt(std::string_view text, int line) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes a minus sign but no plus sign or leading space, and stops at the first
  // character it cannot use. The end check turns such leftovers into errors, so "12a", "+3" and an
  // empty text are all bad numbers.
  if (error != std::errc{} || end != text.data() + text.size())
    throw LineError(line, "bad number \"" + std::string(text) + "\"");
  if (value < -kLargestNumber || value > kLargestNumber)
    throw LineError(line, "number out of range \"" + std::string(text) + "\"");
  return value;
}

Span toSpan(std::string_view text, int line) {
  const size_t dots = text.find("..");
  // A single number becomes a span with equal ends, which searched() reports as fixed: "8" gives
  // {8, 8}, while "10..20" gives {10, 20}. An open range such as "5.." fails in toInt on the empty
  // half.
  if (dots == std::string_view::npos) {
    const int value = toInt(text, line);
    return {value, value};
  }
  const Span span{toInt(text.substr(0, dots), line), toInt(text.substr(dots + 2), line)};
  // The solver hands both ends to uniform_int_distribution and std::clamp, which require low <=
  // high. Equal ends pass.
  if (span.high < span.low) throw LineError(line, "empty range \"" + std::string(text) + "\"");
  return span;
}

Skill toSkill(std::string_view word, int line) {
  for (int s = 0; s < kSkillCount; ++s)
    if (word == skillWord(static_cast<Skill>(s))) return static_cast<Skill>(s);
  throw LineError(line, "unknown skill \"" + std::string(word) + "\"");
}

std::vector<Action> toActions(std::string_view list, int line) {
  std::vector<Action> actions;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    // Without a comma, find gives npos and substr takes all that is left.
    const std::string_view word = list.substr(0, comma);
    bool known = false;
    for (int a = 0; a < kActionCount && !known; ++a) {
      if (word != kActionWords[a]) continue;
      actions.push_back(static_cast<Action>(a));
      known = true;
    }
    if (!known) throw LineError(line, "unknown action \"" + std::string(word) + "\"");
    // A trailing comma leaves nothing to read and ends the loop, but two commas in a row give an
    // empty word, which is an unknown action.
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
  }
  return actions;
}

// Fills in one field of the rule and leaves the others at their defaults. A field given twice
// keeps the later value.
void readField(SolveRule& rule, std::string_view field, int line) {
  if (field == "again" || field == "wall") {
    (field == "again" ? rule.again : rule.wall) = true;
    return;
  }
  const size_t equals = field.find('=');
  if (equals == std::string_view::npos) throw LineError(line, "bad field \"" + std::string(field) + "\"");
  const std::string_view key = field.substr(0, equals);
  const std::string_view value = field.substr(equals + 1);
  if (key == "x") {
    rule.x = toSpan(value, line);
  } else if (key == "y") {
    rule.y = toSpan(value, line);
  } else if (key == "tick") {
    rule.tick = toSpan(value, line);
  } else if (key == "dir") {
    if (value != "left" && value != "right") throw LineError(line, "dir is left or right");
    rule.dir = value == "left" ? -1 : 1;
  } else if (key == "on") {
    rule.on = toActions(value, line);
  } else if (key == "count") {
    // "all" is stored as 0, the value applyRules reads as no limit.
    rule.count = value == "all" ? 0 : toInt(value, line);
  } else if (key == "after") {
    rule.after = toInt(value, line);
  } else if (key == "same") {
    rule.same = toInt(value, line);
  } else {
    throw LineError(line, "unknown field \"" + std::string(key) + "\"");
  }
}

}  // namespace

SolveScript parseSolveScript(const std::string& text) {
  SolveScript script;
  bool levelSeen = false;
  std::istringstream lines(text);
  std::string raw;
  for (int line = 1; std::getline(lines, raw); ++line) {
    // A '#' starts a comment anywhere in the line. Lines left blank are skipped but still counted,
    // so error messages keep the numbering of the text.
    std::istringstream words(raw.substr(0, raw.find('#')));
    std::string head;
    if (!(words >> head)) continue;
    std::string word;
    if (head == "level" || head == "tries" || head == "rate") {
      std::vector<int> numbers;
      while (words >> word) numbers.push_back(toInt(word, line));
      if (numbers.size() != (head == "level" ? 2u : 1u)) throw LineError(line, "wrong count of numbers");
      if (head == "level") {
        script.rating = numbers[0];
        script.number = numbers[1];
        levelSeen = true;
      } else if (head == "tries") {
        script.tries = numbers[0];
      } else {
        if (numbers[0] < -1 || numbers[0] > 1) throw LineError(line, "rate is -1, 0 or 1");
        script.releaseRateChange = numbers[0];
      }
      continue;
    }
    SolveRule rule;
    rule.line = line;
    rule.skill = toSkill(head, line);
    while (words >> word) readField(rule, word, line);
    // This rule is not in the list yet, so the size is the number of earlier rules. The third rule
    // sees 2 and may name rule 1 or 2, but not itself. The solver indexes its states with these
    // numbers minus one and does no check of its own.
    const int rules = static_cast<int>(script.rules.size());
    if (rule.after > rules || rule.same > rules || rule.after < 0 || rule.same < 0)
      throw LineError(line, "after and same name an earlier rule");
    script.rules.push_back(rule);
  }
  // The level line may stand anywhere, even after the rules, so its absence is known only at the
  // end.
  if (!levelSeen) throw std::runtime_error("solution script: no level line");
  return script;
}

}  // namespace quib::kit
