// SPDX-License-Identifier: GPL-3.0-or-later
// A hint asked for in play (target: found within 2 s on a Fun level): the
// H key on the play screen some way into each Fun level, and the frontend
// stepped as the shell steps it until the hint is there, the search on the
// play screen's own threads. The counter `found` is 0 where none came
// within the hint's ten seconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench_data.h"
#include "frontend/frontend.h"

namespace quib {
namespace {

void BM_HintInPlay(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  Frontend f(bench::benchData(), 0, 0, FrontendSetup{.prefDir = {}, .openAudio = false});
  bool found = true;
  for (auto _ : state) {
    state.PauseTiming();
    f.loadLevel(0, number);
    f.startPlaying();
    for (int i = 0; i < 150; ++i) f.update();
    state.ResumeTiming();
    f.handleEvent(InputEvent{.type = InputEvent::Type::KeyDown, .key = Key::H});
    while (f.units.play.hint.state() == Hint::State::Thinking) {
      f.update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    found = found && f.units.play.hint.state() != Hint::State::NoWay;
  }
  state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_HintInPlay)->DenseRange(0, 29)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quib
