// SPDX-License-Identifier: GPL-3.0-or-later
// main.dat: every picture at the place the shared layout gives it.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/maindata_layout.h"
#include "kit/writers/writers.h"

namespace quib {
namespace {

// The values the loader's processing would keep; the rest are written as 0.
Bitmap survivors(const Bitmap& bitmap, Processing processing) {
  Bitmap out = bitmap;
  for (uint8_t& p : out.pixels) {
    // Under Low processing the values 0 to 7 become 0 and 9 stays; other modes clear just the
    // transparent value.
    if (p == kTransparent || (processing == Processing::Low && p <= 7)) p = 0;
  }
  return out;
}

}  // namespace

// Works in two passes: the first grows each section to the furthest end of its pictures, the
// second copies the planes into place. The copy does not enlarge anything, so the sizes must be
// final before it starts.
Bytes writeMainData(const MainData& data) {
  std::vector<Bytes> sections(kMainDatSections);
  const std::vector<MainPicture>& layout = mainDataLayout();
  for (const MainPicture& p : layout) {
    // A 16 by 8 picture with 4 planes at offset 100 takes 64 bytes and ends at 164.
    const size_t end = static_cast<size_t>(p.offset + p.planes * p.width * p.height / 8);
    Bytes& section = sections[static_cast<size_t>(p.section)];
    section.resize(std::max(section.size(), end), 0);
  }
  for (const MainPicture& p : layout) {
    const Bitmap* bitmap = findPicture(data, p);
    // The space was reserved from the layout's size, so a larger bitmap would write past it.
    if (bitmap == nullptr || bitmap->width != p.width || bitmap->height != p.height) {
      throw std::invalid_argument("main.dat: picture missing or of wrong size (section " + std::to_string(p.section) +
                                  ", offset " + std::to_string(p.offset) + ")");
    }
    const Bytes planar = encodePlanar(survivors(*bitmap, p.processing), p.planes);
    std::copy(planar.begin(), planar.end(), sections[static_cast<size_t>(p.section)].begin() + p.offset);
  }
  return packDat(sections);
}

}  // namespace quib
