// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>

#include "kit/kit.h"

namespace quib::kit {

// A command-line argument that must be a whole decimal number; anything else
// is a usage error.
inline int numberArgument(const std::string& text) {
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc{} || end != text.data() + text.size()) throw UsageError{};
  return value;
}

}  // namespace quib::kit
