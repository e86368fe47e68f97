// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/adlib_driver.h"

#include <algorithm>
#include <stdexcept>

#include "data/dat.h"
#include "data/data_file_error.h"
#include "sound/adlib_machine.h"

namespace quib {

namespace {

constexpr uint32_t kImageBase = 0x10000;
constexpr uint16_t kImageSegment = 0x1000;
// Everything between the image base and the interpreter's return trap.
constexpr size_t kMaxImageSize = 0xF0000 - kImageBase;
constexpr long kStepLimit = 2000000;
// Every data write holds the chip for one sample. One request may write a
// second's worth, the queue hold two; a driver that floods past either is
// treated as failed, so it can neither stall the game nor fill memory.
constexpr size_t kMaxSamplesPerRequest = OplInterface::kSampleRate;
constexpr size_t kMaxQueuedSamples = 2 * OplInterface::kSampleRate;
constexpr uint16_t kAddressPort = 0x388;
constexpr uint16_t kDataPort = 0x389;

// The PC timer's 1,193,182 Hz input divided by 16,384, the rate the driver
// expects its tick request at.
constexpr double kTicksPerSecond = 72.8260498046875;

enum Request : uint8_t { kTick = 0, kStop = 2, kStartTune = 3, kStartEffect = 4 };

}  // namespace

std::unique_ptr<AdlibDriver> AdlibDriver::load(const std::string& dataDir) {
  const std::vector<DatSection> sections = parseDataFile(dataDir, "adlib.dat", [](const Bytes& file) {
    std::vector<DatSection> found = decompressDat(file);
    if (found.empty()) throw std::runtime_error("adlib: no sound driver in the file");
    return found;
  });
  if (sections.front().bytes.size() > kMaxImageSize) return nullptr;
  auto driver = std::make_unique<AdlibDriver>(sections.front().bytes);
  if (!driver->error.empty()) return nullptr;
  return driver;
}

AdlibDriver::AdlibDriver(const Bytes& image) : impl(std::make_unique<Impl>()) {
  Cpu8086& cpu = impl->cpu;
  const size_t size = std::min(image.size(), kMaxImageSize);
  std::copy(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size), cpu.mem.begin() + kImageBase);
  impl->opl.reset();
  sampleRate = OplInterface::kSampleRate;

  cpu.portOut = [this](uint16_t port, uint8_t value) {
    if (port == kAddressPort) {
      impl->opl.writeAddress(value);
    } else if (port == kDataPort && !impl->flooded) {
      if (++impl->requestSamples > kMaxSamplesPerRequest || impl->pending.size() >= kMaxQueuedSamples) {
        impl->flooded = true;
        return;
      }
      // Quirk: every data write takes one sample of the output at once, so a
      // burst of writes occupies the samples after it.
      impl->opl.writeData(value);
      impl->pending.push(impl->opl.generate());
    }
  };
  cpu.portIn = [this](uint16_t port) -> uint8_t { return port == kAddressPort ? impl->opl.readStatus() : 0xFF; };

  // Quirk: these five requests, in this order, start the driver up and end
  // with it stopped; keep them all, even those that seem to undo each other.
  call(kStartTune, 1);
  call(kTick, 0);
  call(kStartTune, 0);
  call(kStop, 0);
  call(kTick, 0);
}

AdlibDriver::~AdlibDriver() = default;

void AdlibDriver::playMusic(int tune) {
  call(kStartTune, static_cast<uint8_t>(tune & 0xFF));
  call(kTick, 0);  // Quirk: a tune's first tick comes at once, not on the timer
}

void AdlibDriver::playSfx(int effect) { call(kStartEffect, static_cast<uint8_t>(effect & 0xFF)); }

void AdlibDriver::stop() { call(kStop, 0); }

void AdlibDriver::call(uint8_t function, uint8_t argument) {
  if (!error.empty()) return;
  Cpu8086& cpu = impl->cpu;
  cpu.regs[0] = static_cast<uint16_t>(function << 8 | argument);
  impl->requestSamples = 0;
  if (!cpu.callInterrupt(kImageSegment, 0x0000, kStepLimit)) error = "sound driver: " + cpu.error;
  if (impl->flooded) {
    error = "sound driver: too many chip writes";
    // Silence from here on: nothing queued, no note left sounding.
    impl->pending.clear();
    impl->opl.reset();
  }
}

void AdlibDriver::generate(int16_t* out, int count) {
  if (count <= 0) return;
  const double tickStep = kTicksPerSecond / sampleRate;
  for (int i = 0; i < count; ++i) {
    tickPhase += tickStep;
    // Quirk: a tick that comes due while queued samples play waits for the
    // queue to empty, and only one tick runs per sample.
    if (impl->pending.empty() && tickPhase >= 1.0) {
      tickPhase -= 1.0;
      call(kTick, 0);
    }
    out[i] = impl->takeSample();
  }
}

}  // namespace quib
