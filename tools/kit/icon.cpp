// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quib::kit {

namespace {

// The icon's design space: 256 by 256 units, y downwards.
constexpr double kUnits = 256;

struct Colour {
  uint8_t r, g, b;
};

struct Shape {
  enum class Kind { RoundRect, Circle, Stroke } kind;
  double a, b, c, d;  // RoundRect: x, y, width, height; Circle: cx, cy, -, -; Stroke: x1, y1, x2, y2
  double radius;      // corner radius, circle radius, or half the stroke's width
  Colour colour;
  bool onTile;  // clipped to the tile (the first shape)
};

// A small walker with a red-brown cap steps off a ledge of earth towards a
// lit doorway, on a dark teal tile.
// clang-format off
constexpr Shape kShapes[] = {
    {Shape::Kind::RoundRect, 8, 8, 240, 240, 44, {24, 76, 92}, false},      // the tile
    {Shape::Kind::RoundRect, 144, 62, 80, 150, 40, {226, 150, 48}, true},   // the door's frame
    {Shape::Kind::RoundRect, 160, 80, 48, 132, 24, {255, 236, 160}, true},  // its light
    {Shape::Kind::RoundRect, 0, 196, 256, 60, 0, {110, 68, 36}, true},      // the earth
    {Shape::Kind::RoundRect, 0, 196, 256, 12, 0, {214, 150, 72}, true},     // its top
    {Shape::Kind::Stroke, 92, 150, 70, 190, 9, {30, 36, 86}, true},        // back leg
    {Shape::Kind::Stroke, 92, 120, 66, 146, 7, {244, 206, 168}, true},      // back arm
    {Shape::Kind::RoundRect, 76, 100, 36, 58, 16, {62, 122, 222}, true},    // body
    {Shape::Kind::Stroke, 96, 150, 122, 188, 9, {30, 36, 86}, true},       // front leg
    {Shape::Kind::Stroke, 122, 188, 134, 188, 9, {30, 36, 86}, true},      // front foot
    {Shape::Kind::Stroke, 70, 190, 80, 190, 9, {30, 36, 86}, true},        // back foot
    {Shape::Kind::Circle, 96, 70, 0, 0, 27, {170, 60, 40}, true},           // cap
    {Shape::Kind::Circle, 100, 78, 0, 0, 23, {244, 206, 168}, true},        // head
    {Shape::Kind::Circle, 112, 76, 0, 0, 4, {30, 30, 40}, true},            // eye
    {Shape::Kind::Stroke, 100, 120, 128, 136, 7, {244, 206, 168}, true},    // front arm
};
// clang-format on

bool inRoundRect(const Shape& s, double x, double y) {
  if (x < s.a || y < s.b || x > s.a + s.c || y > s.b + s.d) return false;
  const double cx = std::clamp(x, s.a + s.radius, s.a + s.c - s.radius);
  const double cy = std::clamp(y, s.b + s.radius, s.b + s.d - s.radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= s.radius * s.radius;
}

bool inStroke(const Shape& s, double x, double y) {
  const double dx = s.c - s.a, dy = s.d - s.b;
  const double length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp(((x - s.a) * dx + (y - s.b) * dy) / length, 0.0, 1.0) : 0.0;
  const double px = s.a + t * dx - x, py = s.b + t * dy - y;
  return px * px + py * py <= s.radius * s.radius;
}

bool inside(const Shape& s, double x, double y) {
  switch (s.kind) {
    case Shape::Kind::RoundRect:
      return inRoundRect(s, x, y);
    case Shape::Kind::Circle:
      return (x - s.a) * (x - s.a) + (y - s.b) * (y - s.b) <= s.radius * s.radius;
    case Shape::Kind::Stroke:
      return inStroke(s, x, y);
  }
  return false;
}

// The colour at one point of the design, or none outside the tile.
const Colour* colourAt(double x, double y) {
  const Shape& tile = kShapes[0];
  if (!inside(tile, x, y)) return nullptr;
  const Colour* colour = &tile.colour;
  for (const Shape& shape : kShapes) {
    if (inside(shape, x, y)) colour = &shape.colour;
  }
  return colour;
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string hex(Colour c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

void putLittle(Bytes& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

// Each pixel is the average of 8 by 8 samples, so small sizes keep the
// shapes' weight without a blur of their own.
RgbaImage drawIcon(int size) {
  constexpr int kSamples = 8;
  RgbaImage image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
  const double unitsPerSample = kUnits / (size * kSamples);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      int r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Colour* c =
              colourAt((px * kSamples + sx + 0.5) * unitsPerSample, (py * kSamples + sy + 0.5) * unitsPerSample);
          if (!c) continue;
          r += c->r;
          g += c->g;
          b += c->b;
          ++covered;
        }
      }
      if (covered == 0) continue;
      uint8_t* out = &image.pixels[(static_cast<size_t>(py) * size + px) * 4];
      out[0] = static_cast<uint8_t>((r + covered / 2) / covered);
      out[1] = static_cast<uint8_t>((g + covered / 2) / covered);
      out[2] = static_cast<uint8_t>((b + covered / 2) / covered);
      out[3] = static_cast<uint8_t>((covered * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  }
  return image;
}

std::string iconSvg() {
  const Shape& tile = kShapes[0];
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  svg += "  <clipPath id=\"tile\"><rect x=\"" + number(tile.a) + "\" y=\"" + number(tile.b) + "\" width=\"" +
         number(tile.c) + "\" height=\"" + number(tile.d) + "\" rx=\"" + number(tile.radius) + "\"/></clipPath>\n";
  for (const Shape& s : kShapes) {
    const std::string clip = s.onTile ? " clip-path=\"url(#tile)\"" : "";
    switch (s.kind) {
      case Shape::Kind::RoundRect:
        svg += "  <rect x=\"" + number(s.a) + "\" y=\"" + number(s.b) + "\" width=\"" + number(s.c) + "\" height=\"" +
               number(s.d) + "\" rx=\"" + number(s.radius) + "\" fill=\"" + hex(s.colour) + "\"" + clip + "/>\n";
        break;
      case Shape::Kind::Circle:
        svg += "  <circle cx=\"" + number(s.a) + "\" cy=\"" + number(s.b) + "\" r=\"" + number(s.radius) +
               "\" fill=\"" + hex(s.colour) + "\"" + clip + "/>\n";
        break;
      case Shape::Kind::Stroke:
        svg += "  <line x1=\"" + number(s.a) + "\" y1=\"" + number(s.b) + "\" x2=\"" + number(s.c) + "\" y2=\"" +
               number(s.d) + "\" stroke=\"" + hex(s.colour) + "\" stroke-width=\"" + number(2 * s.radius) +
               "\" stroke-linecap=\"round\"" + clip + "/>\n";
        break;
    }
  }
  svg += "</svg>\n";
  return svg;
}

Bytes encodeIco(const std::vector<Bytes>& pngs, const std::vector<int>& sizes) {
  Bytes out;
  putLittle(out, 0, 2);  // reserved
  putLittle(out, 1, 2);  // an icon
  putLittle(out, static_cast<uint32_t>(pngs.size()), 2);
  uint32_t offset = static_cast<uint32_t>(6 + 16 * pngs.size());
  for (size_t i = 0; i < pngs.size(); ++i) {
    const auto side = static_cast<uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]);  // 0 stands for 256
    out.insert(out.end(), {side, side, 0, 0});                               // no palette, reserved
    putLittle(out, 1, 2);                                                    // planes
    putLittle(out, 32, 2);                                                   // bits per pixel
    putLittle(out, static_cast<uint32_t>(pngs[i].size()), 4);
    putLittle(out, offset, 4);
    offset += static_cast<uint32_t>(pngs[i].size());
  }
  for (const Bytes& png : pngs) out.insert(out.end(), png.begin(), png.end());
  return out;
}

}  // namespace quib::kit
