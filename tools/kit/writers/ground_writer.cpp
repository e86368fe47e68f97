// Ground styles: the description file and the two-section pixel container.

#include <stdexcept>
#include <string>

#include "kit/writers/writers.h"

namespace quib {
namespace {

constexpr size_t kObjectEntry = 28;
constexpr size_t kPiecesAt = 448;
constexpr size_t kPieceEntry = 8;

void putLe(Bytes& out, size_t at, int value) {
  out[at] = static_cast<uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<uint8_t>(value >> 8 & 0xFF);
}

void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

void checkSize(const Bitmap& bitmap, int width, int height, const std::string& what) {
  if (bitmap.width != width || bitmap.height != height || bitmap.width > 255 || bitmap.height > 255 ||
      bitmap.pixels.size() % 8 != 0) {
    throw std::invalid_argument("ground style: bad size of " + what);
  }
}

// Each frame is four image planes followed by its mask plane.
void writeObject(Bytes& ground, Bytes& pixels, size_t k, const GroundObject& object) {
  const Bitmap& first = object.frames.front();
  for (const Bitmap& frame : object.frames) checkSize(frame, first.width, first.height, "object " + std::to_string(k));
  const int area = first.width * first.height;
  const int frameSize = 5 * area / 8;
  const int imageOffset = static_cast<int>(pixels.size());
  for (const Bitmap& frame : object.frames) {
    append(pixels, encodePlanar(frame, 4));
    append(pixels, encodeMask(frame));
  }
  const size_t at = kObjectEntry * k;
  putLe(ground, at, object.animationType);
  ground[at + 2] = static_cast<uint8_t>(object.startFrame);
  ground[at + 3] = static_cast<uint8_t>(object.frames.size());
  ground[at + 4] = static_cast<uint8_t>(first.width);
  ground[at + 5] = static_cast<uint8_t>(first.height);
  putLe(ground, at + 6, frameSize);
  putLe(ground, at + 8, 4 * area / 8);
  putLe(ground, at + 14, object.triggerX);
  putLe(ground, at + 16, object.triggerY);
  ground[at + 18] = static_cast<uint8_t>(object.triggerWidth);
  ground[at + 19] = static_cast<uint8_t>(object.triggerHeight);
  ground[at + 20] = static_cast<uint8_t>(object.triggerEffect);
  putLe(ground, at + 21, imageOffset);
  putLe(ground, at + 23, imageOffset + object.previewFrame * frameSize);
  ground[at + 27] = static_cast<uint8_t>(object.sound);
}

void writePiece(Bytes& ground, Bytes& pixels, size_t k, const Bitmap& piece) {
  checkSize(piece, piece.width, piece.height, "piece " + std::to_string(k));
  const int imageOffset = static_cast<int>(pixels.size());
  append(pixels, encodePlanar(piece, 4));
  const int maskOffset = static_cast<int>(pixels.size());
  append(pixels, encodeMask(piece));
  const size_t at = kPiecesAt + kPieceEntry * k;
  ground[at] = static_cast<uint8_t>(piece.width);
  ground[at + 1] = static_cast<uint8_t>(piece.height);
  putLe(ground, at + 2, imageOffset);
  putLe(ground, at + 4, maskOffset);
}

}  // namespace

GroundFiles writeGraphicSet(const GroundStyle& style) {
  Bytes ground(kGroundFileSize, 0);
  Bytes objectPixels;
  Bytes piecePixels;
  for (size_t k = 0; k < style.objects.size(); ++k) {
    if (!style.objects[k].frames.empty()) writeObject(ground, objectPixels, k, style.objects[k]);
  }
  for (size_t k = 0; k < style.pieces.size(); ++k) {
    if (style.pieces[k].width > 0 && style.pieces[k].height > 0) writePiece(ground, piecePixels, k, style.pieces[k]);
  }
  for (size_t s = 0; s < 3; ++s) {
    std::copy(style.ega[s].begin(), style.ega[s].end(), ground.begin() + static_cast<ptrdiff_t>(960 + 8 * s));
    std::copy(style.vga[s].begin(), style.vga[s].end(), ground.begin() + static_cast<ptrdiff_t>(984 + 24 * s));
  }
  // 16-bit offsets: the stored sections are capped well below 64 KiB anyway.
  return {ground, packDat({piecePixels, objectPixels})};
}

}  // namespace quib
