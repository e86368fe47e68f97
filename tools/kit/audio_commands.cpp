// render-audio: a tune or an effect of a data folder's sound driver as a WAV file.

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

}  // namespace

int renderAudio(const Args& args) {
  if (args.size() < 4) throw UsageError{};
  bool isTune = false;
  bool isEffect = false;
  int number = 0;
  int seconds = 10;
  // After the two paths, options come in pairs with their values. A repeated option overwrites the
  // earlier value.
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
  // Equal flags mean that neither or both of --tune and --sfx were given, and exactly one is
  // needed. Zero seconds is allowed and gives a header without samples.
  if (isTune == isEffect || seconds < 0 || seconds > kMaxSeconds) throw UsageError{};

  const std::unique_ptr<AdlibDriver> driver = AdlibDriver::load(args[0]);
  if (!driver) throw std::runtime_error("no working sound driver in " + args[0]);
  if (isTune) {
    driver->playMusic(number);
  } else {
    driver->playSfx(number);
  }
  // Checked after the request and again after generating, so the output file is written only when
  // both left the error empty.
  if (!driver->error.empty()) throw std::runtime_error(driver->error);

  std::vector<int16_t> samples(static_cast<size_t>(seconds) * static_cast<size_t>(driver->sampleRate));
  driver->generate(samples.data(), static_cast<int>(samples.size()));
  if (!driver->error.empty()) throw std::runtime_error(driver->error);
  writeFile(args[1], encodeWav(samples, driver->sampleRate));
  return 0;
}

}  // namespace quib::kit
