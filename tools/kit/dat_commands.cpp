// SPDX-License-Identifier: GPL-3.0-or-later
// dat-unpack and dat-pack: containers to section files and back.

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "data/dat.h"
#include "data/data_file_error.h"
#include "kit/kit.h"

namespace quib::kit {

// Unpacking writes each section to its own numbered file and prints its number and size; packing
// wraps each given file as one section and joins them in argument order. The numbers are padded to
// three digits, so up to 1000 files sort by name in section order.
int datUnpack(const Args& args) {
  if (args.size() != 2) throw UsageError{};
  const Bytes file = readFile(args[0]);
  const std::vector<DatSection> sections = fromDataFile(args[0], [&] { return decompressDat(file); });
  if (sections.empty()) return 0;
  std::error_code error;
  const std::filesystem::path folder = pathFromUtf8(args[1]);
  std::filesystem::create_directories(folder, error);
  for (size_t k = 0; k < sections.size(); ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "%03zu.bin", k);
    writeFile(utf8FromPath(folder / name), sections[k].bytes);
    std::printf("%03zu %zu\n", k, sections[k].bytes.size());
  }
  return 0;
}

int datPack(const Args& args) {
  if (args.size() < 2) throw UsageError{};
  Bytes out;
  for (size_t i = 1; i < args.size(); ++i) {
    const Bytes section = compressSectionStored(readFile(args[i]));
    out.insert(out.end(), section.begin(), section.end());
  }
  // Written after every input has been read, so the output path may also be one of the inputs.
  writeFile(args[0], out);
  return 0;
}

}  // namespace quib::kit
