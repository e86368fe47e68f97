// SPDX-License-Identifier: GPL-3.0-or-later
// Special sets: the run-length stream and the vgaspec container.

#include <algorithm>
#include <stdexcept>

#include "data/whole_ground_layout.h"
#include "kit/writers/writers.h"

namespace quib {

using namespace specialSection;

namespace {

// Repeats of 2..128 bytes take control byte 257 - n; literal runs of 1..128 take n - 1.
void encodePart(Bytes& out, const Bytes& part) {
  // Bytes from literalStart up to i are read but not yet written.
  size_t literalStart = 0;
  auto flushLiterals = [&](size_t end) {
    // With a limit of 128, 300 waiting bytes leave as runs of 128, 128 and 44.
    while (literalStart < end) {
      const size_t n = std::min(end - literalStart, kMaxRun);
      out.push_back(static_cast<uint8_t>(n - 1));
      out.insert(out.end(), part.begin() + static_cast<ptrdiff_t>(literalStart),
                 part.begin() + static_cast<ptrdiff_t>(literalStart + n));
      literalStart += n;
    }
  };
  size_t i = 0;
  while (i < part.size()) {
    size_t run = 1;
    while (i + run < part.size() && run < kMaxRun && part[i + run] == part[i]) ++run;
    // A pair stays among the literals, since a repeat would also cost two bytes and could split a
    // literal run.
    if (run >= 3) {
      // Waiting literals must go out before the repeat to keep the byte order.
      flushLiterals(i);
      // Lengths 3..128 give 254..129, so control byte 128 stays free as the part separator.
      out.push_back(static_cast<uint8_t>(kRepeatBase - run));
      out.push_back(part[i]);
      literalStart = i + run;
    }
    i += run;
  }
  flushLiterals(part.size());
}

}  // namespace

Bytes encodeSpecialRle(const std::vector<Bytes>& parts) {
  Bytes out;
  for (size_t k = 0; k < parts.size(); ++k) {
    // The separator stands only between parts, and no run crosses it because each part is encoded
    // on its own.
    if (k > 0) out.push_back(kNewPart);
    encodePart(out, parts[k]);
  }
  return out;
}

Bytes writeSpecialSet(const Bitmap& picture, const std::array<uint8_t, kColoursSize>& vgaColours) {
  if (picture.width != kWidth || picture.height != kPartCount * kPartRows) {
    throw std::invalid_argument("special set picture must be 960 by 160");
  }
  std::vector<Bytes> parts;
  for (int k = 0; k < kPartCount; ++k) {
    Bitmap band(kWidth, kPartRows, 0);
    for (int y = 0; y < kPartRows; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t v = picture.at(x, kPartRows * k + y);
        // The low three bits turn 9..15 into 1..7; 8 would become 0, the same as transparent.
        band.at(x, y) = v == kTransparent ? 0 : static_cast<uint8_t>(v & 7);
      }
    }
    parts.push_back(encodePlanar(band, kPlanes));
  }
  // The zeroed head is kStream bytes long, so the appended stream begins exactly at that offset.
  Bytes section(kStream, 0);
  std::copy(vgaColours.begin(), vgaColours.end(), &section[kColours]);
  const Bytes stream = encodeSpecialRle(parts);
  section.insert(section.end(), stream.begin(), stream.end());
  return packDat({section});
}

}  // namespace quib
