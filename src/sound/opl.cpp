// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/opl.h"

extern "C" {
#include <adplug/nukedopl.h>
}

namespace quib {

namespace {

constexpr uint8_t kTestRegister = 0x01;
constexpr uint8_t kWaveformEnableBit = 0x20;
constexpr uint8_t kFirstWaveform = 0xE0;
constexpr uint8_t kLastWaveform = 0xF5;

}  // namespace

// The core's native rate (49,716 Hz) is the chip's own rate rounded; one
// OPL3_Generate is one chip sample period, so no resampling is needed.
struct OplInterface::Chip {
  opl3_chip state;
};

OplInterface::OplInterface() : chip(std::make_unique<Chip>()) { reset(); }

OplInterface::~OplInterface() = default;

void OplInterface::reset() {
  OPL3_Reset(&chip->state, 49716);
  address = 0;
  waveformsEnabled = false;
  waveforms.fill(0);
}

void OplInterface::writeAddress(uint8_t value) { address = value; }

void OplInterface::writeData(uint8_t value) {
  if (address >= kFirstWaveform && address <= kLastWaveform) {
    waveforms[address - kFirstWaveform] = value;
    writeWaveform(address);
    return;
  }
  OPL3_WriteReg(&chip->state, address, value);
  if (address == kTestRegister) {
    const bool enabled = (value & kWaveformEnableBit) != 0;
    if (enabled != waveformsEnabled) {
      waveformsEnabled = enabled;
      for (int reg = kFirstWaveform; reg <= kLastWaveform; ++reg) writeWaveform(static_cast<uint8_t>(reg));
    }
  }
}

void OplInterface::writeWaveform(uint8_t reg) {
  const uint8_t value = waveformsEnabled ? waveforms[reg - kFirstWaveform] : 0;
  OPL3_WriteReg(&chip->state, reg, value);
}

int16_t OplInterface::generate() {
  // The core mixes in 32 bits and clips to 16 itself.
  int16_t frame[2] = {0, 0};
  OPL3_Generate(&chip->state, frame);
  return frame[0];
}

}  // namespace quib
