// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a replay the player watches: through the frontend's own
// watching (the view following the replay's cursor, the panel, the end), on
// the free data set.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "game/replay.h"
#include "kit/freedata/make_data.h"

namespace {

quib::Frontend& frontend() {
  static const std::unique_ptr<quib::Frontend> f = [] {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("quib-fuzz-watch-" + std::to_string(::getpid()))).string();
    quib::makeFreeData(dir);
    return std::make_unique<quib::Frontend>(dir, 0, 0, quib::FrontendSetup{.prefDir = {}, .openAudio = false});
  }();
  return *f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quib::Replay replay;
  if (!quib::Replay::parse(std::string(reinterpret_cast<const char*>(data), size), replay)) return 0;
  quib::Frontend& f = frontend();
  try {
    f.watchReplay(replay);
  } catch (const std::exception&) {
    return 0;  // a level the folder does not have
  }
  static std::vector<uint32_t> frame(quib::kFrameWidth * quib::kFrameHeight);
  const int steps = std::clamp(replay.frames, 0, 150);  // the view follows from the first step
  for (int i = 0; i < steps && f.screen == quib::Screen::Playing; ++i) f.update();
  f.draw(frame.data(), quib::kFrameWidth);
  f.goToMenu();
  return 0;
}
