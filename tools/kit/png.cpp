// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/png.h"

#include <array>
#include <string_view>

#include "kit/deflate.h"

namespace quib::kit {

namespace {

// Builds a PNG file in memory from raw RGBA pixels. encodePng writes the signature, then the
// header, data and end chunks in that order; putChunk frames each with its length and CRC, and
// zlibStream wraps the deflated rows with a checksum of their own. The CRC works a byte at a time
// from a table made on first use.
std::array<uint32_t, 256> crcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

uint32_t crc32(const uint8_t* data, size_t size) {
  static const std::array<uint32_t, 256> kTable = crcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = kTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Reducing at each step keeps both sums below 65536, so that they pack into one 32-bit word: the
// single byte 97 gives 98 and 98, or 0x00620062.
uint32_t adler32(const Bytes& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void putBig32(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
  putBig32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so its range starts here.
  const size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  putBig32(out, crc32(out.data() + start, out.size() - start));
}

Bytes zlibStream(const Bytes& raw) {
  Bytes out = {0x78, 0x01};
  const Bytes deflated = deflateFixed(raw);
  out.insert(out.end(), deflated.begin(), deflated.end());
  // The checksum is of the bytes before compression.
  putBig32(out, adler32(raw));
  return out;
}

}  // namespace

Bytes encodePng(const RgbaImage& image) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  putBig32(header, static_cast<uint32_t>(image.width));
  putBig32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  putChunk(out, "IHDR", header);
  // pixels must hold height full rows of this size, as they are copied without a check. A width of
  // 2 makes rows of 8 bytes, 9 with the filter byte.
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  Bytes raw;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter type None
    const auto row = image.pixels.begin() + static_cast<ptrdiff_t>(rowBytes * static_cast<size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<ptrdiff_t>(rowBytes));
  }
  putChunk(out, "IDAT", zlibStream(raw));
  putChunk(out, "IEND", {});
  return out;
}

}  // namespace quib::kit
