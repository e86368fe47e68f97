// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace quib {

// The digests of the states a search has met, shared by all its threads
// without a lock. Fixed in size: once full, a state counts as new, which
// costs repeated work but never a missed solution.
class SeenTable {
 public:
  explicit SeenTable(int bits = 22);

  // True when the digest was not in the table (and now is).
  bool insert(uint64_t digest);

 private:
  std::unique_ptr<std::atomic<uint64_t>[]> slots_;
  uint64_t mask_;
};

}  // namespace quib
