// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/maindata.h"

#include <stdexcept>

#include "data/dat.h"
#include "data/data_file_error.h"
#include "data/maindata_layout.h"

namespace quib {

MainData loadMainData(const std::string& dataDir) {
  // The lambda's argument is the file's bytes, so this picks the other overload and does not call
  // itself.
  return parseDataFile(dataDir, "main.dat", [](const Bytes& file) { return loadMainData(file); });
}

MainData loadMainData(const Bytes& container) {
  const std::vector<DatSection> sections = decompressDat(container);
  // The layout indexes sections by number without a check of its own, so the count must be right
  // first.
  if (sections.size() != kMainDatSections) throw std::runtime_error("main.dat: expected 7 sections");
  MainData data;
  for (const MainPicture& p : mainDataLayout()) {
    Bitmap bitmap = decodePlanar(sections[static_cast<size_t>(p.section)].bytes, static_cast<uint32_t>(p.offset),
                                 p.width, p.height, p.planes);
    // Processing comes before the move, while the bitmap is still held here.
    applyProcessing(bitmap, p.processing);
    pictureIn(data, p) = std::move(bitmap);
  }
  return data;
}

}  // namespace quib
