// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Header-only (the benchmarks share tests/support but not GoogleTest).

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quib::test {

// `run` must throw a runtime error carrying exactly `message`.
inline void expectError(const std::function<void()>& run, const char* message) {
  try {
    run();
    ADD_FAILURE() << "no error, expected " << message;
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), message);
  }
}

}  // namespace quib::test
