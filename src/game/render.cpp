// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <iterator>

#include "data/terrain.h"
#include "game/game.h"

namespace quib {

namespace {

constexpr uint8_t kParticleColors[16] = {4, 15, 14, 13, 12, 11, 10, 9, 8, 11, 10, 9, 8, 7, 6, 2};
constexpr int kParticleFrames = 52;
constexpr int kParticleCount = 80;
constexpr uint8_t kCountdownColour = 3;

// Every non-transparent pixel of `image` goes to `out` at (left, top), as
// itself or, when `colour` is given, as that colour; clipped to `out`.
void drawClipped(Bitmap& out, const Bitmap& image, int left, int top, int colour) {
  const int x0 = std::max(0, -left);
  const int y0 = std::max(0, -top);
  const int x1 = std::min(image.width, out.width - left);
  const int y1 = std::min(image.height, out.height - top);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t pixel = image.at(x, y);
      if (pixel != kTransparent) out.at(left + x, top + y) = colour < 0 ? pixel : static_cast<uint8_t>(colour);
    }
}

}  // namespace

void drawObjects(Bitmap& out, const Bitmap& terrain, const std::vector<ObjectState>& objects) {
  // Objects that need terrain under them first, so the others cover them.
  for (const bool onTerrainPass : {true, false}) {
    for (const ObjectState& object : objects) {
      const LevelObject& p = object.placement;
      if (p.inert || p.onlyOnTerrain != onTerrainPass) continue;
      if (object.frame < 0 || object.frame >= static_cast<int>(object.info->frames.size())) continue;
      // Quirk: the terrain flags test the level's terrain, not `out`, so a do-not-overwrite object still
      // covers the objects drawn before it.
      blitObject(out, terrain, object.info->frames[object.frame], p.x, p.y, p.doNotOverwrite, onTerrainPass,
                 p.upsideDown);
    }
  }
}

void Game::render(Bitmap& out) const {
  out = Bitmap(terrain.width, terrain.height, 0);
  for (size_t i = 0; i < terrain.pixels.size(); ++i)
    if (terrain.pixels[i] != kTransparent) out.pixels[i] = terrain.pixels[i];

  drawObjects(out, terrain, objects);

  const int8_t* table = particles();
  for (const Trudgel& t : trudgels) {
    if (t.removed) continue;
    if (t.exploded) {
      if (t.particleFrame < 0 || t.particleFrame >= kParticleFrames) continue;
      const int8_t* frame = table + static_cast<size_t>(t.particleFrame) * kParticleCount * 2;
      for (int i = 0; i < kParticleCount; ++i) {
        const int dx = frame[2 * i];
        const int dy = frame[2 * i + 1];
        if (dx == -128 && dy == -128) continue;
        const int x = t.x + dx;
        const int y = t.y + dy;
        if (x >= 0 && y >= 0 && x < out.width && y < out.height)
          out.at(x, y) = kParticleColors[i % std::size(kParticleColors)];
      }
      continue;
    }
    const TrudgelAnim& anim = *t.anim;
    if (anim.frames.empty()) continue;
    const int index = std::clamp(t.frame, 0, static_cast<int>(anim.frames.size()) - 1);
    drawClipped(out, *anim.frames[index], t.x - anim.footX, t.y - anim.footY, -1);
    if (t.explosionTimer > 0) {
      const int digit = std::min((t.explosionTimer >> 4) + 1, 9);
      drawClipped(out, mainData->countdownDigits[digit], t.x - 1, t.y - anim.footY - 12, kCountdownColour);
    }
  }
}

}  // namespace quib
