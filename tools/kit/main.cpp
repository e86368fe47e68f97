// SPDX-License-Identifier: GPL-3.0-or-later
// quibrant-kit: the data-file tool and the free data set's generator.

#include <cstdio>
#include <exception>
#include <string>

#include "data/data_file_error.h"
#include "kit/kit.h"
#include "quib_version.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using quib::kit::Command;

// Picks the command named by the first argument, runs it and turns the outcome into the exit
// status. This table drives both the usage text and the lookup in run, so an entry here is all
// that either needs to know a command. The entry point of each platform drops the program's own
// name before it calls run. The status is 2 for a misused command line, 1 for a reported exception
// and otherwise whatever the command returns.
constexpr Command kCommands[] = {
    {"dat-unpack", "FILE OUTDIR", quib::kit::datUnpack},
    {"dat-pack", "OUTFILE FILE...", quib::kit::datPack},
    {"render-audio", "DATADIR OUT.wav (--tune N | --sfx N) [--seconds S]", quib::kit::renderAudio},
    {"level", "DATADIR RATING NUMBER", quib::kit::levelCommand},
    {"preview", "DATADIR RATING NUMBER OUT.bmp", quib::kit::previewCommand},
    {"export-level", "DATADIR RATING NUMBER OUT.txt", quib::kit::exportLevelCommand},
    {"import-level", "DATADIR RATING NUMBER IN.txt", quib::kit::importLevelCommand},
    {"make-data", "OUTDIR [--force]", quib::kit::makeData},
    {"verify", "DATADIR REPLAY", quib::kit::verifyReplay},
    {"trace", "DATADIR REPLAY", quib::kit::traceReplay},
    {"solve", "DATADIR SCRIPT OUT.lrp", quib::kit::solveCommand},
    {"autosolve", "DATADIR RATING NUMBER OUT.lrp [--seconds S] [--jobs N] [--seed N]", quib::kit::autosolveCommand},
    {"level-report", "DATADIR SOLUTIONS_DIR [--solve S] [--jobs N]", quib::kit::levelReport},
    {"level-order", "DATADIR SOLUTIONS_DIR", quib::kit::levelOrderCommand},
    {"make-icon", "OUTDIR", quib::kit::makeIcon},
};

void printUsage(FILE* out) {
  std::fprintf(out, "usage:\n");
  for (const Command& command : kCommands) std::fprintf(out, "  quibrant-kit %s %s\n", command.name, command.usage);
  std::fprintf(out, "  quibrant-kit --help | --version\n");
}

int usage() {
  printUsage(stderr);
  return 2;
}

// args[0] is the command's name.
int run(const quib::kit::Args& args) {
  if (args.empty()) return usage();
  const std::string& name = args[0];
  // Recognised only as the first argument. Usage that was asked for goes to stdout with status 0,
  // while usage() sends it to stderr with 2.
  if (name == "--help") {
    printUsage(stdout);
    return 0;
  }
  if (name == "--version") {
    std::printf("quibrant-kit %s\nLicence: %s\n", QUIB_VERSION, QUIB_LICENCE);
    return 0;
  }
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    try {
      // The command gets the arguments without its own name, so its args[0] is the first operand.
      return command.run(quib::kit::Args(args.begin() + 1, args.end()));
    } catch (const quib::kit::UsageError&) {
      return usage();
    } catch (const std::exception& error) {
      // Data errors name their file, as the game's do.
      std::fprintf(stderr, "quibrant-kit: %s\n", quib::playerMessage(error).c_str());
      return 1;
    }
  }
  return usage();
}

}  // namespace

#ifdef _WIN32
// Windows hands a narrow main its arguments in the ANSI code page; the
// program's paths are UTF-8, so the arguments are taken as UTF-16 and converted.
int wmain(int argc, wchar_t** argv) {
  quib::kit::Args args;
  for (int i = 1; i < argc; ++i) {
    // A length of -1 makes the size include the closing null: "abc" gives 4, so the string is made
    // 3 long and the null of the second call falls on the string's own terminator. A failed
    // conversion gives 0 and leaves the argument empty.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string arg(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), size, nullptr, nullptr);
    args.push_back(std::move(arg));
  }
  return run(args);
}
#else
int main(int argc, char** argv) { return run(quib::kit::Args(argv + 1, argv + argc)); }
#endif
