// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/audio_output.h"

#include <SDL3/SDL_audio.h>
#include <SDL3/SDL_log.h>

#include <algorithm>

namespace quib {

// Plays the game's sound on the default device. open starts an SDL stream that calls feed when it
// wants more data, and feed generates samples into buffer_ and queues them. A null result means
// there is no sound output.
std::unique_ptr<AudioOutput> AudioOutput::open(Audio& audio) {
  if (audio.sampleRate() <= 0) return nullptr;
  std::unique_ptr<AudioOutput> output(new AudioOutput(audio));
  SDL_AudioSpec format{};
  format.format = SDL_AUDIO_S16LE;
  format.channels = 1;
  format.freq = audio.sampleRate();
  output->stream_ = SDL_OpenAudioDeviceStream(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &format, feed, output.get());
  if (!output->stream_) {
    SDL_Log("audio: %s", SDL_GetError());
    return nullptr;
  }
  // SDL opens the device paused, so without this call feed would not be asked for playback data.
  SDL_ResumeAudioStreamDevice(output->stream_);
  return output;
}

AudioOutput::~AudioOutput() {
  // Destroying the stream ends the callbacks before the buffer goes.
  if (stream_) SDL_DestroyAudioStream(stream_);
}

void AudioOutput::feed(void* userData, SDL_AudioStream* stream, int additionalAmount, int /*totalAmount*/) {
  auto* output = static_cast<AudioOutput*>(userData);
  // SDL counts bytes and a mono 16-bit sample takes two: a request for 4096 means 2048 samples,
  // made in pieces no larger than buffer_.
  for (int left = additionalAmount / 2; left > 0;) {
    const int count = std::min(left, static_cast<int>(output->buffer_.size()));
    output->audio_.generate(output->buffer_.data(), count);
    SDL_PutAudioStreamData(stream, output->buffer_.data(), count * 2);
    left -= count;
  }
}

}  // namespace quib
