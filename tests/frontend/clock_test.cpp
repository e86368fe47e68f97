// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/clock.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

// Converts Unix seconds to calendar fields at the edges: the epoch, a leap day in 2000, 2100
// without one, and -1, which must round down into 1969.
TEST(Clock, UnixSecondsToTheCalendar) {
  struct Case {
    int64_t seconds;
    DateTime expected;
  };
  for (const Case& c : {Case{0, {1970, 1, 1, 0, 0, 0}}, Case{951782400, {2000, 2, 29, 0, 0, 0}},
                        Case{1714564807, {2024, 5, 1, 12, 0, 7}}, Case{4107542400, {2100, 3, 1, 0, 0, 0}},
                        Case{-1, {1969, 12, 31, 23, 59, 59}}}) {
    EXPECT_EQ(dateTimeFromUnix(c.seconds), c.expected) << c.seconds;
  }
}

}  // namespace
}  // namespace quib
