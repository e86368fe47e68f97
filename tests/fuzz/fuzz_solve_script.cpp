// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a solution script: it parses or is refused with a message,
// and what parses holds only numbers the solver can do sums with.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "kit/solver.h"

// Kept outside the function so the sums are neither dropped nor reported as unused.
volatile long long solveScriptSink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quib::kit::SolveScript script;
  try {
    script = quib::kit::parseSolveScript(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  long long sum = script.releaseRateChange;
  for (const quib::kit::SolveRule& rule : script.rules) {
    if (rule.x) sum += (rule.x->low + rule.x->high) / 2 + (rule.x->high - rule.x->low);
    sum += (rule.tick.low + rule.tick.high) / 2 + (rule.y.high - rule.y.low);
  }
  solveScriptSink = sum;
  return 0;
}
