// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/whole_ground.h"

#include <stdexcept>

#include "data/dat.h"
#include "data/data_file_error.h"
#include "data/graphicset.h"
#include "data/whole_ground_layout.h"

namespace quib {

using namespace specialSection;

// Turns the bytes of a special-set container into a picture and its colours. loadSpecialSet
// decompresses the container, reads the colours at the head of its one section and has
// decodeSpecialRle split the stream behind them into parts. Each part is then decoded from its
// planes and stacked below the one before it in a single bitmap. Malformed input throws, so no
// partly filled set is returned.
std::vector<Bytes> decodeSpecialRle(const Bytes& data, size_t start) {
  std::vector<Bytes> parts(1);
  size_t pos = start;
  while (pos < data.size()) {
    const unsigned c = data[pos];
    if (c == kNewPart) {
      parts.emplace_back();
      pos += 1;
    } else if (c > kNewPart) {
      if (pos + 1 >= data.size()) throw std::runtime_error("spec: truncated run");
      // Control byte 129 repeats the next byte 128 times, 255 repeats it twice.
      parts.back().insert(parts.back().end(), kRepeatBase - c, data[pos + 1]);
      pos += 2;
    } else {
      // pos is below the size here, so the subtraction cannot wrap.
      if (data.size() - pos - 1 < c + 1) throw std::runtime_error("spec: raw run out of range");
      const auto from = data.begin() + static_cast<ptrdiff_t>(pos + 1);
      parts.back().insert(parts.back().end(), from, from + c + 1);
      pos += c + 2;
    }
  }
  // A marker at the very end of the stream opens a part that gets no bytes; dropping it lets the
  // marker also serve as a terminator.
  if (parts.back().empty()) parts.pop_back();
  return parts;
}

SpecialSet loadSpecialSet(const std::string& dataDir, int number) {
  return parseDataFile(dataDir, "vgaspec" + std::to_string(number) + ".dat",
                       [](const Bytes& file) { return loadSpecialSet(file); });
}

SpecialSet loadSpecialSet(const Bytes& container) {
  const std::vector<DatSection> sections = decompressDat(container);
  if (sections.size() != 1) throw std::runtime_error("vgaspec: expected 1 section");
  const Bytes& section = sections[0].bytes;
  // This covers the colours only. A section that ends before kStream decodes to no parts and fails
  // the part count below.
  if (section.size() < kColours + kColoursSize) throw std::runtime_error("vgaspec: expected 4 bitmap parts");
  SpecialSet set;
  set.colours = readVga(&section[kColours]);
  const std::vector<Bytes> parts = decodeSpecialRle(section, kStream);
  if (parts.size() < kPartCount) throw std::runtime_error("vgaspec: expected 4 bitmap parts");
  set.bitmap = Bitmap(kWidth, kPartCount * kPartRows, kTransparent);
  for (int k = 0; k < kPartCount; ++k) {
    const Bytes& part = parts[static_cast<size_t>(k)];
    if (part.size() != kPartSize) throw std::runtime_error("vgaspec: bad part size");
    const Bitmap band = decodePlanar(part, 0, kWidth, kPartRows, kPlanes);
    uint8_t* out = &set.bitmap.at(0, kPartRows * k);
    for (size_t i = 0; i < band.pixels.size(); ++i) {
      // Three planes give values 0 to 7, so visible pixels become 9 to 15.
      out[i] = band.pixels[i] == 0 ? kTransparent : static_cast<uint8_t>(band.pixels[i] + kPaletteBase);
    }
  }
  return set;
}

}  // namespace quib
