// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/files.h"

namespace quib {

// Runs the game's AdLib sound driver (8086 code from adlib.dat) in the
// interpreter, its port writes driving an OPL2 chip model. Never throws after
// load; a failing driver is never called again and the chip plays on.
class AdlibDriver {
 public:
  // adlib.dat of the data folder; null when the driver fails while starting
  // (or is too large to load). Read and container errors, and a file that
  // holds no driver at all (an empty one), propagate as DataFileError naming
  // adlib.dat, as the other data files' errors do.
  static std::unique_ptr<AdlibDriver> load(const std::string& dataDir);

  explicit AdlibDriver(const Bytes& image);
  ~AdlibDriver();
  AdlibDriver(const AdlibDriver&) = delete;
  AdlibDriver& operator=(const AdlibDriver&) = delete;

  void playMusic(int tune);
  void playSfx(int effect);
  void stop();
  void generate(int16_t* out, int count);

  struct Impl;
  std::unique_ptr<Impl> impl;
  int32_t sampleRate = 0;
  double tickPhase = 0.0;
  std::string error;

 private:
  void call(uint8_t function, uint8_t argument);
};

}  // namespace quib
