// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/trace.h"

#include <cstdio>
#include <string>

namespace quib {

namespace {

// Prints a game's state as text, one block before the first step and one after every step.
// traceReplay makes one Tracer for the whole replay, and playToEnd calls back with the step, from
// which the heading and sounds of the next block are made. The Tracer carries revisions and hashes
// from block to block, so unchanged terrain is not hashed again.
template <typename Numbers>
void appendNumbers(std::string& text, const char* word, const Numbers& numbers) {
  text += word;
  for (int n : numbers) {
    text += ' ';
    text += std::to_string(n);
  }
  text += '\n';
}

// Gives "step 12 P" when paused and "step 12 T" otherwise, without a line end; the first format in
// Tracer::block begins with one.
std::string stepHeading(int step, bool paused) {
  std::string heading = "step ";
  heading += std::to_string(step);
  heading += paused ? " P" : " T";
  return heading;
}

}  // namespace

uint32_t fnv1a(const uint8_t* data, size_t size) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) {
    // The XOR comes before the multiplication, as FNV-1a requires; the product wraps at 32 bits.
    // Empty data gives the starting value.
    hash ^= data[i];
    hash *= 16777619u;
  }
  return hash;
}

std::string Tracer::block(const std::string& heading, const std::vector<int>& sounds) {
  const Game& game = game_;
  std::string text = heading;
  char line[320];
  std::snprintf(line, sizeof line,
                "\ntick %d released %d out %d saved %d removed %d rate %d time %d %02d countdown %d finished %d "
                "timeup %d hovered %d count %d\n",
                game.tickCount, game.releasedCount, game.outCount, game.savedCount, game.removedCount, game.releaseRate,
                game.minutes, game.seconds, game.finishCountdown, game.finished ? 1 : 0, game.timeUp ? 1 : 0,
                game.hovered, game.hoveredCount);
  text += line;
  for (size_t i = 0; i < game.trudgels.size(); ++i) {
    const Trudgel& t = game.trudgels[i];
    // The index is printed as the first field, so the others keep their numbers when a trudgel is
    // removed.
    if (t.removed) continue;
    const int fields[] = {static_cast<int>(i),
                          t.x,
                          t.y,
                          t.dir,
                          static_cast<int>(t.action),
                          t.frame,
                          t.animDone ? 1 : 0,
                          t.fallDistance,
                          t.explosionTimer,
                          t.floatPhase,
                          t.bricks,
                          t.isClimber ? 1 : 0,
                          t.isFloater ? 1 : 0,
                          t.blocking ? 1 : 0,
                          t.exploded ? 1 : 0,
                          t.explosionAge};
    appendNumbers(text, "t", fields);
  }
  text += "objects";
  for (const ObjectState& object : game.objects) {
    std::snprintf(line, sizeof line, " %d:%d", object.frame, object.triggered ? 1 : 0);
    text += line;
  }
  text += '\n';
  appendNumbers(text, "sounds", sounds);
  appendNumbers(text, "skills", game.skills);
  // The stored revision starts at the largest 64-bit value, so a game counting up from zero is
  // hashed in its first block. Code that changes pixels must raise terrainRevision, as layBrick
  // does, or the old hash is printed again.
  if (terrainRevision_ != game.terrainRevision) {
    terrainRevision_ = game.terrainRevision;
    terrainHash_ = fnv1a(game.terrain.pixels.data(), game.terrain.pixels.size());
  }
  if (mapRevision_ != game.mapRevision) {
    mapRevision_ = game.mapRevision;
    mapHash_ = fnv1a(game.objectMap.data(), game.objectMap.size());
  }
  std::snprintf(line, sizeof line, "terrain %08x\nmap %08x\n", terrainHash_, mapHash_);
  text += line;
  return text;
}

void traceReplay(Game& game, const Replay& replay, const std::function<void(const std::string&)>& out) {
  Tracer tracer(game);
  // No step has run yet, so this block's sounds line holds only the word.
  out(tracer.block("init", {}));
  game.playToEnd(replay,
                 [&](int step, bool paused) { out(tracer.block(stepHeading(step, paused), game.takeSounds())); });
}

std::string traceReplay(Game& game, const Replay& replay) {
  std::string text;
  // The lambda becomes a std::function, which selects the three-argument overload, not this one.
  traceReplay(game, replay, [&text](const std::string& block) { text += block; });
  return text;
}

}  // namespace quib
