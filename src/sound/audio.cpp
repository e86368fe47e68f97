#include "sound/audio.h"

#include <SDL3/SDL.h>

#include <vector>

namespace quib {

namespace {

// Holds the driver mutex for one scope.
class DriverLock {
 public:
  explicit DriverLock(SDL_Mutex* mutex) : mutex(mutex) { SDL_LockMutex(mutex); }
  ~DriverLock() { SDL_UnlockMutex(mutex); }
  DriverLock(const DriverLock&) = delete;
  DriverLock& operator=(const DriverLock&) = delete;

 private:
  SDL_Mutex* mutex;
};

}  // namespace

Audio::~Audio() {
  // The stream first: destroying it ends the callbacks that use the others.
  if (stream) SDL_DestroyAudioStream(stream);
  if (mutex) SDL_DestroyMutex(mutex);
  driver.reset();
}

bool Audio::open(const std::string& dataFolder) {
  driver = AdlibDriver::load(dataFolder);
  if (!driver) return false;
  if (!mutex) mutex = SDL_CreateMutex();
  SDL_AudioSpec format{};
  format.format = SDL_AUDIO_S16LE;
  format.channels = 1;
  format.freq = driver->sampleRate;
  stream = SDL_OpenAudioDeviceStream(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &format, feed, this);
  if (stream) {
    SDL_ResumeAudioStreamDevice(stream);
    return true;
  }
  SDL_Log("audio: %s", SDL_GetError());
  driver.reset();
  return false;
}

void Audio::music(int tune) {
  if (!driver || !musicEnabled) return;
  DriverLock lock(mutex);
  driver->playMusic(tune);
}

void Audio::sfx(int effect) {
  if (!driver || effect < 1 || !sfxEnabled) return;
  DriverLock lock(mutex);
  driver->playSfx(effect);
}

void Audio::stop() {
  if (!driver) return;
  DriverLock lock(mutex);
  driver->stop();
}

void Audio::pauseOutput(bool pause) {
  if (!stream) return;
  if (pause) {
    SDL_PauseAudioStreamDevice(stream);
  } else {
    SDL_ResumeAudioStreamDevice(stream);
  }
}

void Audio::feed(void* userData, SDL_AudioStream* stream, int additionalAmount, int /*totalAmount*/) {
  if (additionalAmount < 2) return;
  auto* audio = static_cast<Audio*>(userData);
  const int count = additionalAmount / 2;
  std::vector<int16_t> buffer(static_cast<size_t>(count), 0);
  {
    DriverLock lock(audio->mutex);
    audio->driver->generate(buffer.data(), count);
  }
  SDL_PutAudioStreamData(stream, buffer.data(), count * 2);
}

}  // namespace quib
