// SPDX-License-Identifier: GPL-3.0-or-later
// render-audio: a tune or an effect of a data folder's sound driver as a WAV file.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/number_argument.h"
#include "sound/adlib_driver.h"

namespace quib::kit {

namespace {

// Lowest byte first: 0x1234 in 2 bytes goes out as 34 12.
void putLe(Bytes& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// A mono 16-bit PCM WAV file.
Bytes encodeWav(const std::vector<int16_t>& samples, int32_t sampleRate) {
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  Bytes out;
  out.reserve(44 + dataSize);
  putTag(out, "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 44 header bytes less 8 is 36.
  putLe(out, 36 + dataSize, 4);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, 1, 2);  // mono
  putLe(out, static_cast<uint32_t>(sampleRate), 4);
  // Bytes per second, at two bytes per mono sample; the block size and the bits per sample follow.
  putLe(out, static_cast<uint32_t>(sampleRate) * 2, 4);
  putLe(out, 2, 2);
  putLe(out, 16, 2);
  putTag(out, "data");
  putLe(out, dataSize, 4);
  // The unsigned cast keeps the two's complement bits, so -2 is stored as FE FF.
  for (int16_t sample : samples) putLe(out, static_cast<uint16_t>(sample), 2);
  return out;
}

// A driver's tune or effect sounds at once; one that stays this quiet over
// the probe's first seconds is not there (the chip's start leaves a sample or
// two of 1).
constexpr int kProbeSeconds = 2;
constexpr int kSilence = 8;

bool silent(const std::vector<int16_t>& samples, size_t count) {
  return std::all_of(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(count),
                     [](int16_t s) { return s >= -kSilence && s <= kSilence; });
}

}  // namespace

int renderAudio(const Args& args) {
  if (args.size() < 4) throw UsageError{};
  bool isTune = false;
  bool isEffect = false;
  int number = 0;
  int seconds = 10;
  for (size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) throw UsageError{};
    const std::string& option = args[i];
    const int value = numberArgument(args[i + 1]);
    if (option == "--tune") {
      isTune = true;
      number = value;
    } else if (option == "--sfx") {
      isEffect = true;
      number = value;
    } else if (option == "--seconds") {
      seconds = value;
    } else {
      throw UsageError{};
    }
  }
  // An hour of samples still fits the driver's int count and a WAV file's 32-bit sizes.
  constexpr int kMaxSeconds = 3600;
  if (isTune == isEffect || seconds < 0 || seconds > kMaxSeconds) throw UsageError{};

  // The driver sees only the number's low 8 bits: 257 would be tune 1.
  const char* what = isTune ? "tune " : "effect ";
  if (number < 0 || number > 255) throw std::runtime_error(std::string(what) + "numbers are 0 to 255");

  const std::unique_ptr<AdlibDriver> driver = AdlibDriver::load(args[0]);
  if (!driver) throw std::runtime_error("no working sound driver in " + args[0]);
  if (isTune) {
    driver->playMusic(number);
  } else {
    driver->playSfx(number);
  }
  if (!driver->error.empty()) throw std::runtime_error(driver->error);

  const auto rate = static_cast<size_t>(driver->sampleRate);
  const size_t wanted = static_cast<size_t>(seconds) * rate;
  const size_t probe = static_cast<size_t>(kProbeSeconds) * rate;
  std::vector<int16_t> samples(std::max(wanted, probe));
  driver->generate(samples.data(), static_cast<int>(samples.size()));
  if (!driver->error.empty()) throw std::runtime_error(driver->error);
  if (silent(samples, probe)) {
    throw std::runtime_error("the sound driver has no " + std::string(what) + std::to_string(number));
  }
  samples.resize(wanted);
  writeFile(args[1], encodeWav(samples, driver->sampleRate));
  return 0;
}

}  // namespace quib::kit
