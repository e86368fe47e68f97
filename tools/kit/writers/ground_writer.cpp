// SPDX-License-Identifier: GPL-3.0-or-later
// Ground styles: the description file and the two-section pixel container.

#include <stdexcept>
#include <string>

#include "data/byte_order.h"
#include "data/ground_layout.h"
#include "kit/writers/writers.h"

namespace quib {

using namespace groundFile;

namespace {

// Packs a ground style into a description of fixed size and a container with two pixel sections.
// writeGraphicSet goes through the objects, the pieces and the colour sets; the two writers append
// pixels to their section and store in the description where those begin. Each offset is the
// section's size just before the append, so the order of these steps matters. Pieces and objects
// fill separate sections, and their offsets count from the start of their own.
void putLe(uint8_t* at, int value) { writeLe16(at, static_cast<unsigned>(value)); }

void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// Width and height are stored in one byte each, hence the limit of 255. The planes pack eight
// pixels to a byte, so the pixel count must be a multiple of 8: 10 by 4 passes, 5 by 5 does not.
void checkSize(const Bitmap& bitmap, int width, int height, const std::string& what) {
  if (bitmap.width != width || bitmap.height != height || bitmap.width > 255 || bitmap.height > 255 ||
      bitmap.pixels.size() % 8 != 0) {
    throw std::invalid_argument("ground style: bad size of " + what);
  }
}

// Each frame is four image planes followed by its mask plane.
void writeObject(Bytes& ground, Bytes& pixels, size_t k, const GroundObject& object) {
  // Needs at least one frame, which writeGraphicSet checks before the call. The entry has room for
  // a single size, so every frame must match the first.
  const Bitmap& first = object.frames.front();
  for (const Bitmap& frame : object.frames) checkSize(frame, first.width, first.height, "object " + std::to_string(k));
  const int area = first.width * first.height;
  // A 16 by 8 frame has an area of 128: four image planes and the mask make 5 * 128 / 8 = 80
  // bytes.
  const int frameSize = (kPlanes + 1) * area / 8;
  const int imageOffset = static_cast<int>(pixels.size());
  for (const Bitmap& frame : object.frames) {
    append(pixels, encodePlanar(frame, kPlanes));
    append(pixels, encodeMask(frame));
  }
  uint8_t* d = &ground[kObjects + kObjectSize * k];
  putLe(d + kAnimationType, object.animationType);
  d[kStartFrame] = static_cast<uint8_t>(object.startFrame);
  d[kFrameCount] = static_cast<uint8_t>(object.frames.size());
  d[kObjectWidth] = static_cast<uint8_t>(first.width);
  d[kObjectHeight] = static_cast<uint8_t>(first.height);
  putLe(d + kFrameSize, frameSize);
  // Counted from the start of a frame, not of the section: 64 for the 16 by 8 frame.
  putLe(d + kObjectMask, kPlanes * area / 8);
  putLe(d + kTriggerX, object.triggerX);
  putLe(d + kTriggerY, object.triggerY);
  d[kTriggerWidth] = static_cast<uint8_t>(object.triggerWidth);
  d[kTriggerHeight] = static_cast<uint8_t>(object.triggerHeight);
  d[kTriggerEffect] = static_cast<uint8_t>(object.triggerEffect);
  putLe(d + kObjectImage, imageOffset);
  // Frames lie back to back, so preview frame 2 of an object with 80-byte frames starts 160 bytes
  // after its first.
  putLe(d + kPreviewImage, imageOffset + object.previewFrame * frameSize);
  d[kSound] = static_cast<uint8_t>(object.sound);
}

void writePiece(Bytes& ground, Bytes& pixels, size_t k, const Bitmap& piece) {
  // Compared with its own size, a piece can fail only on the limit of 255 or the multiple of 8.
  checkSize(piece, piece.width, piece.height, "piece " + std::to_string(k));
  const int imageOffset = static_cast<int>(pixels.size());
  append(pixels, encodePlanar(piece, kPlanes));
  // Unlike an object's mask, a piece's mask is stored as an offset into the whole section.
  const int maskOffset = static_cast<int>(pixels.size());
  append(pixels, encodeMask(piece));
  uint8_t* d = &ground[kPieces + kPieceSize * k];
  d[kPieceWidth] = static_cast<uint8_t>(piece.width);
  d[kPieceHeight] = static_cast<uint8_t>(piece.height);
  putLe(d + kPieceImage, imageOffset);
  putLe(d + kPieceMask, maskOffset);
}

}  // namespace

GroundFiles writeGraphicSet(const GroundStyle& style) {
  Bytes ground(kGroundFileSize, 0);
  Bytes objectPixels;
  Bytes piecePixels;
  for (size_t k = 0; k < style.objects.size(); ++k) {
    // Empty slots are skipped without moving the later ones up; entry k stays zero and the indexes
    // keep their meaning.
    if (!style.objects[k].frames.empty()) writeObject(ground, objectPixels, k, style.objects[k]);
  }
  for (size_t k = 0; k < style.pieces.size(); ++k) {
    if (style.pieces[k].width > 0 && style.pieces[k].height > 0) writePiece(ground, piecePixels, k, style.pieces[k]);
  }
  for (size_t s = 0; s < kColourSets; ++s) {
    std::copy(style.ega[s].begin(), style.ega[s].end(), &ground[kEga + kEgaSetSize * s]);
    std::copy(style.vga[s].begin(), style.vga[s].end(), &ground[kVga + kVgaSetSize * s]);
  }
  // 16-bit offsets: the stored sections are capped well below 64 KiB anyway.
  return {ground, packDat({piecePixels, objectPixels})};
}

}  // namespace quib
