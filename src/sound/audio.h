#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "sound/adlib_driver.h"

namespace quib {

// The program's music and effects. Requests come from the main thread; the
// platform's audio output pulls samples on its own thread with `generate`.
// One mutex serialises every use of the driver host.
class Audio {
 public:
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Loads adlib.dat; false (and silence) when the driver does not start.
  // Read and container errors propagate.
  bool open(const std::string& dataFolder);
  // Drops the driver, for an output device that cannot be opened.
  void close();
  void music(int tune);
  void sfx(int effect);
  void stop();
  // While paused, `generate` gives silence and the driver does not advance.
  void pauseOutput(bool pause);
  // The driver's output rate; 0 without a driver.
  int sampleRate() const { return driver ? driver->sampleRate : 0; }
  // Audio thread: `count` samples of the driver's output.
  void generate(int16_t* out, int count);

  bool musicEnabled = true;
  bool sfxEnabled = true;
  std::unique_ptr<AdlibDriver> driver;

 private:
  std::mutex mutex_;
  std::atomic<bool> paused_{false};
};

}  // namespace quib
