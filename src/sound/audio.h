// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sound/adlib_driver.h"

namespace quib {

// The program's music and effects. Requests come from the main thread; the
// platform's audio output pulls samples on its own thread with `generate`.
// One mutex serialises every use of the driver hosts.
//
// The game's driver plays music and effects on one chip, so their volumes can
// differ only when the effects play on a second driver of their own: while
// the two volumes are equal one driver plays both, as in the game, and its
// output is scaled by that volume.
class Audio {
 public:
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Loads adlib.dat; false (and silence) when the driver does not start.
  // Read and container errors propagate.
  bool open(const std::string& dataFolder);
  // Drops the drivers, for an output device that cannot be opened.
  void close();
  void music(int tune);
  void sfx(int effect);
  void stop();
  // While paused, `generate` gives silence and the drivers do not advance.
  void pauseOutput(bool pause);
  // Music and effects volume, 0..100 % (clamped).
  void setVolumes(int musicPercent, int sfxPercent);
  int musicVolume() const { return musicVolume_; }
  int sfxVolume() const { return sfxVolume_; }
  // The driver the effects play on while the volumes differ; null otherwise.
  const AdlibDriver* effectsDriver() const { return effectsDriver_.get(); }
  // The driver's output rate; 0 without a driver.
  int sampleRate() const { return driver ? driver->sampleRate : 0; }
  // Audio thread: `count` samples of the drivers' output.
  void generate(int16_t* out, int count);

  bool musicEnabled = true;
  bool sfxEnabled = true;
  std::unique_ptr<AdlibDriver> driver;

 private:
  std::mutex mutex_;
  std::atomic<bool> paused_{false};
  std::string dataFolder_;
  std::unique_ptr<AdlibDriver> effectsDriver_;
  std::vector<int16_t> effectsSamples_;
  int musicVolume_ = 100;
  int sfxVolume_ = 100;
};

}  // namespace quib
