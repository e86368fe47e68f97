/*
 * Guards the driver with a lock and drops requests when there is no driver or their kind is
 * switched off.
 */
#include "sound/audio.h"

#include <algorithm>

namespace quib {

bool Audio::open(const std::string& dataFolder) {
  // Loaded before the lock is taken, so file reading does not hold up generate; if loading throws,
  // the previous driver stays in place.
  auto loaded = AdlibDriver::load(dataFolder);
  const std::lock_guard lock(mutex_);
  driver = std::move(loaded);
  return driver != nullptr;
}

void Audio::close() {
  const std::lock_guard lock(mutex_);
  driver.reset();
}

void Audio::music(int tune) {
  if (!driver || !musicEnabled) return;
  const std::lock_guard lock(mutex_);
  driver->playMusic(tune);
}

void Audio::sfx(int effect) {
  if (!driver || effect < 1 || !sfxEnabled) return;
  const std::lock_guard lock(mutex_);
  driver->playSfx(effect);
}

void Audio::stop() {
  if (!driver) return;
  const std::lock_guard lock(mutex_);
  driver->stop();
}

void Audio::pauseOutput(bool pause) { paused_ = pause; }

void Audio::generate(int16_t* out, int count) {
  if (count <= 0) return;
  const std::lock_guard lock(mutex_);
  if (!driver || paused_) {
    std::fill(out, out + count, int16_t{0});
    return;
  }
  driver->generate(out, count);
}

}  // namespace quib
