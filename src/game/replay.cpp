// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/replay.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <string_view>

#include "game/game.h"

namespace quib {

namespace {

constexpr std::string_view kHeader = "quibrant replay";

// Reads a line the way scanf reads its conversions: a space in the pattern
// skips any white space, %d reads an optionally signed decimal, %c one
// character.
class LineScanner {
 public:
  explicit LineScanner(std::string_view line) : line_(line) {}

  void skipSpace() {
    while (pos_ < line_.size() && std::isspace(static_cast<unsigned char>(line_[pos_]))) ++pos_;
  }

  bool literal(std::string_view text) {
    if (line_.substr(pos_, text.size()) != text) return false;
    pos_ += text.size();
    return true;
  }

  bool number(int& out) {
    skipSpace();
    size_t p = pos_;
    bool negative = false;
    if (p < line_.size() && (line_[p] == '-' || line_[p] == '+')) negative = line_[p++] == '-';
    if (p >= line_.size() || !std::isdigit(static_cast<unsigned char>(line_[p]))) return false;
    int64_t value = 0;
    for (; p < line_.size() && std::isdigit(static_cast<unsigned char>(line_[p])); ++p)
      if (value <= INT_MAX) value = value * 10 + (line_[p] - '0');
    if (negative) value = -value;
    out = static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
    pos_ = p;
    return true;
  }

  bool character(char& out) {
    skipSpace();
    if (pos_ >= line_.size()) return false;
    out = line_[pos_++];
    return true;
  }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

bool readLevel(std::string_view line, int& rating, int& number) {
  LineScanner scan(line);
  int r = 0;
  int n = 0;
  if (!scan.literal("level") || !scan.number(r) || !scan.number(n)) return false;
  rating = r;
  number = n;
  return true;
}

bool readEnd(std::string_view line, int& frames) {
  LineScanner scan(line);
  int f = 0;
  if (!scan.literal("end") || !scan.number(f)) return false;
  frames = f;
  return true;
}

bool readEvent(std::string_view line, ReplayEvent& event) {
  LineScanner scan(line);
  event = ReplayEvent{};
  if (!scan.number(event.tick) || !scan.character(event.type)) return false;
  if (scan.number(event.a) && scan.number(event.b)) scan.number(event.c);
  return true;
}

}  // namespace

std::string Replay::save() const {
  std::string text(kHeader);
  text += " 1\nlevel";
  auto field = [&text](int value) {
    text += ' ';
    text += std::to_string(value);
  };
  field(rating);
  field(number);
  text += '\n';
  for (const ReplayEvent& event : events) {
    text += std::to_string(event.tick);
    text += ' ';
    text += event.type;
    if (event.type == 'A' || event.type == 'R') {
      field(event.a);
    } else if (event.type == 'C') {
      field(event.a);
      field(event.b);
      field(event.c);
    }
    text += '\n';
  }
  text += "end";
  field(frames);
  text += '\n';
  return text;
}

bool Replay::parse(const std::string& text, Replay& out) {
  out = Replay{};
  bool headerSeen = false;
  bool endSeen = false;
  const std::string_view all(text);
  size_t start = 0;
  while (start < all.size()) {
    size_t stop = all.find('\n', start);
    if (stop == std::string_view::npos) stop = all.size();
    const std::string_view line = all.substr(start, stop - start);
    start = stop + 1;
    if (line.empty() || line.front() == '#') continue;
    if (line.substr(0, kHeader.size()) == kHeader) {
      headerSeen = true;
    } else if (readLevel(line, out.rating, out.number)) {
    } else if (readEnd(line, out.frames)) {
      endSeen = true;
    } else {
      ReplayEvent event;
      if (!readEvent(line, event)) return false;
      out.events.push_back(event);
    }
  }
  return headerSeen && endSeen;
}

void Game::record(char type, int a, int b, int c) { events.push_back(ReplayEvent{tickCount, type, a, b, c}); }

Replay Game::recording(int rating, int number) const { return Replay{rating, number, tickCount, events}; }

void Game::play(const Replay& replay) { play(replay, nullptr); }

void Game::play(const Replay& replay, const std::function<void(int, bool)>& afterStep) {
  ReplayFeed feed(replay);
  while (!feed.done(*this)) {
    const int step = feed.stepsRun();
    const bool paused = feed.step(*this);
    if (afterStep) afterStep(step, paused);
  }
}

void Game::playToEnd(const Replay& replay, const std::function<void(int, bool)>& afterStep) {
  play(replay, afterStep);
  if (finished) return;
  // The tick call that ends a level returns before it counts itself, so a
  // recording of a whole level holds every tick but that one: after its last
  // step the game stands just before its end, and this tick reaches it.
  tick();
  if (afterStep) afterStep(replay.frames, false);
}

bool ReplayFeed::done(const Game& game) const { return step_ >= replay_.frames || game.finished; }

void ReplayFeed::seek(int step) {
  next_ = 0;
  // A straight run passes an event only at its own step, so one stamped out
  // of order holds back every later one; seeking must do the same.
  for (int s = 0; s < step; ++s) {
    while (next_ < replay_.events.size() && replay_.events[next_].tick == s) ++next_;
  }
  step_ = std::max(step, 0);
}

bool ReplayFeed::step(Game& game) {
  bool paused = false;
  // Quirk: an event stamped before the current step is never applied, and it holds back every event after it.
  for (; next_ < replay_.events.size() && replay_.events[next_].tick == step_; ++next_) {
    const ReplayEvent& event = replay_.events[next_];
    switch (event.type) {
      case 'A':
        game.assignSkill(static_cast<Skill>(event.a));
        break;
      case 'C':
        game.setCursor(event.a, event.b, event.c != 0);
        break;
      case 'N':
        game.nuke();
        break;
      case 'R':
        game.setReleaseRateChange(event.a);
        break;
      case 'P':
        paused = true;
        break;
      default:
        break;
    }
  }
  if (paused)
    game.tickPaused();
  else
    game.tick();
  ++step_;
  return paused;
}

}  // namespace quib
