// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audio.h"

#include <algorithm>
#include <exception>

namespace quib {

namespace {

// Far more than the samples the driver's start-up writes occupy.
constexpr int kStartUpSamples = 4096;

}  // namespace

bool Audio::open(const std::string& dataFolder) {
  auto loaded = AdlibDriver::load(dataFolder);
  const std::lock_guard lock(mutex_);
  dataFolder_ = dataFolder;
  driver = std::move(loaded);
  effectsDriver_.reset();
  return driver != nullptr;
}

void Audio::close() {
  const std::lock_guard lock(mutex_);
  driver.reset();
  effectsDriver_.reset();
}

void Audio::music(int tune) {
  if (!driver || !musicEnabled) return;
  const std::lock_guard lock(mutex_);
  driver->playMusic(tune);
}

void Audio::sfx(int effect) {
  if (!driver || effect < 1 || !sfxEnabled) return;
  const std::lock_guard lock(mutex_);
  (effectsDriver_ ? effectsDriver_ : driver)->playSfx(effect);
}

void Audio::stop() {
  if (!driver) return;
  const std::lock_guard lock(mutex_);
  driver->stop();
  if (effectsDriver_) effectsDriver_->stop();
}

void Audio::pauseOutput(bool pause) { paused_ = pause; }

void Audio::setVolumes(int musicPercent, int sfxPercent) {
  musicPercent = std::clamp(musicPercent, 0, 100);
  sfxPercent = std::clamp(sfxPercent, 0, 100);
  std::unique_ptr<AdlibDriver> second;
  const bool split = musicPercent != sfxPercent;
  if (split && driver && !effectsDriver_) {
    // The file read and checked once already; should it fail now, the
    // effects stay on the one driver, at the music's volume.
    try {
      second = AdlibDriver::load(dataFolder_);
    } catch (const std::exception&) {
    }
    // Its start-up writes come out as a click at once: let them pass unheard.
    if (second) {
      std::vector<int16_t> startUp(kStartUpSamples);
      second->generate(startUp.data(), kStartUpSamples);
    }
  }
  const std::lock_guard lock(mutex_);
  musicVolume_ = musicPercent;
  sfxVolume_ = sfxPercent;
  if (!split) {
    effectsDriver_.reset();
  } else if (second) {
    effectsDriver_ = std::move(second);
  }
}

void Audio::generate(int16_t* out, int count) {
  if (count <= 0) return;
  const std::lock_guard lock(mutex_);
  if (!driver || paused_) {
    std::fill(out, out + count, int16_t{0});
    return;
  }
  driver->generate(out, count);
  if (effectsDriver_) {
    // Grows to the largest request once; the audio thread asks in like sizes.
    if (effectsSamples_.size() < static_cast<size_t>(count)) effectsSamples_.resize(static_cast<size_t>(count));
    effectsDriver_->generate(effectsSamples_.data(), count);
    for (int i = 0; i < count; ++i) {
      const int mixed = (out[i] * musicVolume_ + effectsSamples_[static_cast<size_t>(i)] * sfxVolume_) / 100;
      out[i] = static_cast<int16_t>(std::clamp(mixed, -32768, 32767));
    }
  } else if (musicVolume_ != 100) {
    for (int i = 0; i < count; ++i) out[i] = static_cast<int16_t>(out[i] * musicVolume_ / 100);
  }
}

}  // namespace quib
