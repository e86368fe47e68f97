// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quib {

// First in, first out: a ring that only ever grows (the driver host puts a
// ceiling on it), so that once it has held the longest burst of register
// writes, queueing and playing samples on the audio thread allocates nothing.
class SampleQueue {
 public:
  bool empty() const { return count == 0; }
  size_t size() const { return count; }

  void push(int16_t sample) {
    if (count == ring.size()) grow();
    ring[(head + count) & (ring.size() - 1)] = sample;
    ++count;
  }

  void clear() {
    head = 0;
    count = 0;
  }

  // The oldest sample; the queue must not be empty.
  int16_t pop() {
    const int16_t sample = ring[head];
    head = (head + 1) & (ring.size() - 1);
    --count;
    return sample;
  }

 private:
  // Doubles the capacity (a power of two, so positions wrap with a mask),
  // keeping the order.
  void grow() {
    std::vector<int16_t> bigger(ring.empty() ? 1024 : 2 * ring.size());
    for (size_t i = 0; i < count; ++i) bigger[i] = ring[(head + i) & (ring.size() - 1)];
    ring.swap(bigger);
    head = 0;
  }

  std::vector<int16_t> ring;
  size_t head = 0;
  size_t count = 0;
};

}  // namespace quib
