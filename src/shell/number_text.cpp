// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/number_text.h"

#include <cctype>

namespace quib {

NumberText readNumber(const std::string& text) {
  NumberText reading;
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const size_t digits = i;
  // Counted in 64 bits and stopped just past the range, so that no number
  // of any length overflows.
  int64_t magnitude = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (magnitude <= INT64_C(1) << 32) magnitude = magnitude * 10 + (text[i] - '0');
  }
  if (i == digits) return reading;
  reading.end = i;
  reading.whole = i == text.size();
  const int64_t number = negative ? -magnitude : magnitude;
  if (number < INT32_MIN || number > INT32_MAX) {
    reading.outOfRange = true;
    return reading;
  }
  reading.value = static_cast<int32_t>(number);
  return reading;
}

}  // namespace quib
