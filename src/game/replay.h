#pragma once

#include <string>
#include <vector>

namespace quib {

// One input call, stamped with the tick before which it was made.
struct ReplayEvent {
  int tick = 0;
  char type = 0;  // A assign, C cursor, N nuke, P paused tick, R release-rate change
  int a = 0;
  int b = 0;
  int c = 0;
  bool operator==(const ReplayEvent&) const = default;
};

struct Replay {
  int rating = 0;
  int number = 0;
  int frames = 0;
  std::vector<ReplayEvent> events;

  // The replay text ("quibrant replay 1" ... "end N").
  std::string save() const;

  // Fills `out`; true when the text held both the header and the end line.
  static bool parse(const std::string& text, Replay& out);
};

}  // namespace quib
