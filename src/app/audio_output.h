// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "sound/audio.h"

struct SDL_AudioStream;

namespace quib {

// The desktop's audio device: an SDL audio stream whose callback pulls the
// frontend's `Audio` on SDL's audio thread. Destroy it before that `Audio`.
class AudioOutput {
 public:
  // Null, with the reason in SDL's log, when the device cannot be opened.
  static std::unique_ptr<AudioOutput> open(Audio& audio);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // SDL's stream callback: puts `additionalAmount` bytes (whole samples) of the driver's output.
  static void feed(void* userData, SDL_AudioStream* stream, int additionalAmount, int totalAmount);

 private:
  explicit AudioOutput(Audio& audio) : audio_(audio) {}

  Audio& audio_;
  SDL_AudioStream* stream_ = nullptr;
  // The audio thread fills this in turns rather than allocating per call.
  std::array<int16_t, 2048> buffer_{};
};

}  // namespace quib
