// SPDX-License-Identifier: GPL-3.0-or-later
// make-icon: the program's icon in every size a desktop asks for.

#include <cstdio>
#include <filesystem>

#include "kit/icon.h"
#include "kit/kit.h"

namespace quib::kit {

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

// OUTDIR/quibrant-N.png for each size, quibrant.svg and quibrant.ico.
int makeIcon(const Args& args) {
  if (args.size() != 1) throw UsageError{};
  const std::filesystem::path folder = pathFromUtf8(args[0]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::vector<Bytes> pngs;
  std::vector<int> sizes;
  for (int size : kSizes) {
    pngs.push_back(encodePng(drawIcon(size)));
    sizes.push_back(size);
    writeFile(utf8FromPath(folder / ("quibrant-" + std::to_string(size) + ".png")), pngs.back());
  }
  const std::string svg = iconSvg();
  writeFile(utf8FromPath(folder / "quibrant.svg"), Bytes(svg.begin(), svg.end()));
  writeFile(utf8FromPath(folder / "quibrant.ico"), encodeIco(pngs, sizes));
  return 0;
}

}  // namespace quib::kit
