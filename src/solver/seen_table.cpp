// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/seen_table.h"

namespace quib {

namespace {

constexpr int kProbes = 32;

}  // namespace

SeenTable::SeenTable(int bits)
    : slots_(std::make_unique<std::atomic<uint64_t>[]>(size_t{1} << bits)), mask_((uint64_t{1} << bits) - 1) {
  for (size_t i = 0; i <= static_cast<size_t>(mask_); ++i) slots_[i].store(0, std::memory_order_relaxed);
}

bool SeenTable::insert(uint64_t digest) {
  if (digest == 0) digest = 1;  // 0 marks a free slot
  for (int probe = 0; probe < kProbes; ++probe) {
    // The mask keeps the index below the table's size, which fits size_t.
    std::atomic<uint64_t>& slot = slots_[static_cast<size_t>((digest + static_cast<uint64_t>(probe)) & mask_)];
    uint64_t held = slot.load(std::memory_order_relaxed);
    if (held == digest) return false;
    if (held == 0) {
      if (slot.compare_exchange_strong(held, digest, std::memory_order_relaxed)) return true;
      if (held == digest) return false;
    }
  }
  return true;
}

}  // namespace quib
