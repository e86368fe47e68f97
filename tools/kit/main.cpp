// quibrant-kit: the data-file tool and the free data set's generator.

#include <cstdio>
#include <exception>
#include <string>

#include "kit/kit.h"

namespace {

using quib::kit::Command;

constexpr Command kCommands[] = {
    {"dat-unpack", "FILE OUTDIR", quib::kit::datUnpack},
    {"dat-pack", "OUTFILE FILE...", quib::kit::datPack},
    {"render-audio", "DATADIR OUT.wav (--tune N | --sfx N) [--seconds S]", quib::kit::renderAudio},
    {"level", "DATADIR RATING NUMBER", quib::kit::levelCommand},
    {"preview", "DATADIR RATING NUMBER OUT.bmp", quib::kit::previewCommand},
    {"make-data", "OUTDIR [--force]", quib::kit::makeData},
    {"verify", "DATADIR REPLAY", quib::kit::verifyReplay},
    {"trace", "DATADIR REPLAY", quib::kit::traceReplay},
    {"solve", "DATADIR SCRIPT OUT.lrp", quib::kit::solveCommand},
    {"level-report", "DATADIR SOLUTIONS_DIR [--designer K]", quib::kit::levelReport},
};

int usage() {
  std::fprintf(stderr, "usage:\n");
  for (const Command& command : kCommands) std::fprintf(stderr, "  quibrant-kit %s %s\n", command.name, command.usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string name = argv[1];
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    try {
      return command.run(quib::kit::Args(argv + 2, argv + argc));
    } catch (const quib::kit::UsageError&) {
      return usage();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "quibrant-kit: %s\n", error.what());
      return 1;
    }
  }
  return usage();
}
