// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small drawing kit for the free data set's pictures: a fixed integer hash for
// texture noise (same result on every machine) and a few shape primitives.
// Every primitive clips to the bitmap.

#include <cstdint>

#include "data/bitmap.h"

namespace quib::paint {

// A well-mixed 32-bit value of (x, y, seed); the whole texture noise of the set.
constexpr uint32_t hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Uniform-ish value in 0..n-1.
constexpr int roll(int x, int y, uint32_t seed, int n) {
  return static_cast<int>(hash(x, y, seed) % static_cast<uint32_t>(n));
}

// Smooth value noise in 0..255 on a lattice of `cell` pixels (bilinear, integer).
int smoothNoise(int x, int y, int cell, uint32_t seed);

// Sine of degrees times 256, rounded; a table, so no floating point.
int sin256(int degrees);
inline int cos256(int degrees) { return sin256(degrees + 90); }

void put(Bitmap& b, int x, int y, uint8_t v);
void fillRect(Bitmap& b, int x, int y, int w, int h, uint8_t v);
void fillEllipse(Bitmap& b, int cx, int cy, int rx, int ry, uint8_t v);  // centre and half-axes
void line(Bitmap& b, int x0, int y0, int x1, int y1, uint8_t v);
void fillTriangle(Bitmap& b, int x0, int y0, int x1, int y1, int x2, int y2, uint8_t v);
// Copies every non-transparent pixel of src to (x, y).
void stamp(Bitmap& dst, const Bitmap& src, int x, int y);

}  // namespace quib::paint
