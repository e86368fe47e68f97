// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace quib {

// A moment of the player's calendar, to the second, as replay file names and
// the replay screen show it.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const DateTime&) const = default;
};

// Where the frontend reads the time: the platform's local time, a fixed
// moment in tests.
using Clock = std::function<DateTime()>;

// The calendar moment of seconds since 1970-01-01 00:00 in UTC.
DateTime dateTimeFromUnix(int64_t seconds);

// The current time in UTC, for a platform that gives no local time.
DateTime utcNow();

}  // namespace quib
