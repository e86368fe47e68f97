// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quib {

// A decimal number read as the C library reads one: leading blanks, an
// optional sign, digits, and the first other character ends it ("3x" is 3).
struct NumberText {
  std::optional<int32_t> value;  // none without digits or past the 32-bit range
  bool outOfRange = false;       // digits there were, but too many
  bool whole = false;            // nothing but blanks, sign and digits
  size_t end = 0;                // where the digits end; 0 without digits
};

NumberText readNumber(const std::string& text);

}  // namespace quib
