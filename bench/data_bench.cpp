// SPDX-License-Identifier: GPL-3.0-or-later
// Container decompression and planar decoding.

#include <benchmark/benchmark.h>

#include "data/bitmap.h"
#include "data/dat.h"
#include "support/dat_encoder.h"

namespace {

// A 64 KB section mixing literal runs and copies, as a real container does.
quib::Bytes mixedSection() {
  quib::Bytes plain(65000);
  uint32_t seed = 12345;
  for (size_t i = 0; i < plain.size(); ++i) {
    seed = seed * 1103515245 + 12345;
    // The copy branch takes the byte just before the current group of seven: 120 to 125 read
    // plain[118], 126 reads plain[125]. So a copied run repeats one byte, and the source is
    // already filled in.
    plain[i] = (i % 300 < 120) ? static_cast<uint8_t>(seed >> 24) : plain[i - (i % 7) - 1 < i ? i - (i % 7) - 1 : 0];
  }
  return quib::test::compressSection(plain);
}

void BM_DecompressDat(benchmark::State& state) {
  const quib::Bytes file = mixedSection();
  size_t produced = 0;
  for (auto _ : state) {
    auto sections = quib::decompressDat(file);
    // Counts the bytes that come out, so the reported rate is for decompressed data, not for the
    // packed input.
    produced += sections[0].bytes.size();
    benchmark::DoNotOptimize(sections);
  }
  state.SetBytesProcessed(static_cast<int64_t>(produced));
}
BENCHMARK(BM_DecompressDat);

void BM_DecodePlanar320x200x4(benchmark::State& state) {
  // One bit per pixel in each of four planes: 8000 bytes a plane, 32000 in all.
  quib::Bytes data(320 * 200 / 8 * 4);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 37);
  for (auto _ : state) {
    quib::Bitmap bitmap = quib::decodePlanar(data, 0, 320, 200, 4);
    benchmark::DoNotOptimize(bitmap.pixels.data());
  }
}
BENCHMARK(BM_DecodePlanar320x200x4)->Unit(benchmark::kMicrosecond);

}  // namespace
