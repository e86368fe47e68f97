#pragma once

#include <memory>
#include <string>

#include "sound/adlib_driver.h"

struct SDL_AudioStream;
struct SDL_Mutex;

namespace quib {

// The program's sound output: one SDL audio stream pulling samples from the
// driver host on SDL's audio thread; one mutex serialises the driver.
class Audio {
 public:
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool open(const std::string& dataFolder);
  void music(int tune);
  void sfx(int effect);
  void stop();
  void pauseOutput(bool pause);
  static void feed(void* userData, SDL_AudioStream* stream, int additionalAmount, int totalAmount);

  bool musicEnabled = true;
  bool sfxEnabled = true;
  std::unique_ptr<AdlibDriver> driver;
  SDL_AudioStream* stream = nullptr;
  SDL_Mutex* mutex = nullptr;
};

}  // namespace quib
