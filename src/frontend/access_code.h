// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quib {

// What a ten-letter access code carries: the global level index (8 bits),
// the percentage saved (7 bits) and a carried value (4 bits).
struct AccessCode {
  int32_t level = 0;
  int32_t percent = 0;
  int32_t extra = 0;
  bool operator==(const AccessCode&) const = default;
};

// Ten upper-case letters; only the low 8, 7 and 4 bits of the fields are used.
std::string encodeAccessCode(const AccessCode& code);

// The record of a typed code in any letter case, or nothing when it is not valid.
std::optional<AccessCode> decodeAccessCode(const std::string& text);

}  // namespace quib
