// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace quib {

// The OPL2 (YM3812) as the driver sees it, modelled by an OPL3 core running in
// its OPL2-compatible mode. The OPL3 lacks the OPL2's waveform-select enable,
// so the adapter keeps the waveform registers itself and feeds the core the
// effective values.
class OplInterface {
 public:
  // The chip's output rate: a 3,579,545 Hz clock over 18 slots times 4.
  static constexpr int32_t kSampleRate = 3579545 / (18 * 4);

  OplInterface();
  ~OplInterface();
  OplInterface(const OplInterface&) = delete;
  OplInterface& operator=(const OplInterface&) = delete;

  void reset();
  void writeAddress(uint8_t value);
  void writeData(uint8_t value);
  // No timers are ever scheduled, so no flag is ever raised.
  uint8_t readStatus() const { return 0x06; }
  // One output sample, clamped to 16 bits.
  int16_t generate();

 private:
  void writeWaveform(uint8_t reg);

  struct Chip;
  std::unique_ptr<Chip> chip;
  uint8_t address = 0;
  bool waveformsEnabled = false;
  std::array<uint8_t, 0x16> waveforms{};  // registers 0xE0-0xF5 as written
};

}  // namespace quib
