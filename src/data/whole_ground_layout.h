// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one section of vgaspecN.dat: read by loadSpecialSet, written by the
// kit's special-set writer.
//    0   eight colours, three 6-bit VGA values each (red, green, blue)
//   24   16 bytes, not read
//   40   run-length stream of the picture's four parts; each part is a planar
//        image of 960 x 40 pixels in 3 planes, rows 40k to 40k + 39 of the picture
// Stream control byte c:
//   0..127    c + 1 literal bytes follow
//   128       a new, empty part begins
//   129..255  the next byte, 257 - c times
// A planar value v shows as palette entry v + 8 (0 is transparent).

#include <cstddef>
#include <cstdint>

namespace quib::specialSection {

constexpr size_t kColours = 0;
constexpr size_t kColoursSize = 24;
constexpr size_t kStream = 40;

constexpr int kWidth = 960;
constexpr int kPartRows = 40;
constexpr int kPartCount = 4;
constexpr int kPlanes = 3;
constexpr size_t kPartSize = kWidth * kPartRows * kPlanes / 8;
constexpr int kPaletteBase = 8;

constexpr unsigned kNewPart = 128;
constexpr unsigned kRepeatBase = 257;  // a repeat of n bytes has control byte 257 - n
constexpr size_t kMaxRun = 128;        // bytes of one literal or repeat run

}  // namespace quib::specialSection
