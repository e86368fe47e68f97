// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/clock.h"

#include <chrono>

namespace quib {

// Days since 1970-01-01 to the proleptic Gregorian calendar, counted in
// eras of 400 years (146097 days), each starting on the 1st of March so that
// the leap day falls at an era year's end.
DateTime dateTimeFromUnix(int64_t seconds) {
  constexpr int64_t kDay = 86400;
  int64_t days = seconds / kDay;
  int64_t rest = seconds % kDay;
  if (rest < 0) {
    rest += kDay;
    --days;
  }
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  t.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

DateTime utcNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return dateTimeFromUnix(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace quib
