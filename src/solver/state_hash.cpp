// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/state_hash.h"

#include <cstring>

namespace quib {

namespace {

// Folds a game's state into one 64-bit number, so that equal states give equal results. stateHash
// creates a Digest and feeds it the counters, flags, skills, trudgels, objects and byte maps in a
// fixed order. Every add mixes into the same running state, so reordering the calls changes the
// result.
class Digest {
 public:
  void add(uint64_t value) {
    state_ ^= value + 0x9E3779B97F4A7C15ULL + (state_ << 6) + (state_ >> 2);
    state_ *= 0xFF51AFD7ED558CCDULL;
  }
  // Four lanes side by side, so that the terrain's many words do not wait on
  // one chain of multiplications; folded into the digest at the end.
  void addBytes(const uint8_t* data, size_t size) {
    uint64_t lanes[4] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL, 0x082EFA98EC4E6C89ULL};
    size_t i = 0;
    for (; i + 32 <= size; i += 32) {
      for (size_t k = 0; k < 4; ++k) {
        uint64_t word;
        // Copied because the bytes may not be aligned for a 64-bit read; the word's value follows
        // the machine's byte order.
        std::memcpy(&word, data + i + 8 * k, 8);
        lanes[k] = (lanes[k] ^ word) * 0x9FB21C651E98DF25ULL;
        // Multiplying carries differences upwards only; this brings the high bits back down.
        lanes[k] ^= lanes[k] >> 29;
      }
    }
    for (const uint64_t lane : lanes) add(lane);
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, data + i, 8);
      add(word);
    }
    // Under 8 bytes remain, zero-padded. Mixing in the size tells real trailing zeros from
    // padding: 45 bytes make one 32-byte round, one word and a tail of 5.
    uint64_t tail = 0;
    std::memcpy(&tail, data + i, size - i);
    add(tail ^ size);
  }
  uint64_t value() const { return state_ ^ (state_ >> 33); }

 private:
  uint64_t state_ = 0x6A09E667F3BCC908ULL;
};

void addTrudgel(Digest& d, const Trudgel& t) {
  // Going through uint32_t stops a negative y from sign-extending over x in the upper half.
  d.add(static_cast<uint64_t>(static_cast<uint32_t>(t.x)) << 32 | static_cast<uint32_t>(t.y));
  d.add(static_cast<uint64_t>(static_cast<uint32_t>(t.dir)) << 32 | static_cast<uint32_t>(t.frame));
  // The fields stay apart only while action and cellHere fit in 8 bits and priorActions in 16.
  d.add(static_cast<uint64_t>(t.action) | uint64_t{t.animDone} << 8 | uint64_t{t.isClimber} << 9 |
        uint64_t{t.isFloater} << 10 | uint64_t{t.blocking} << 11 | uint64_t{t.digStarting} << 12 |
        uint64_t{t.removed} << 13 | uint64_t{t.exploded} << 14 | uint64_t{t.priorActions} << 16 |
        uint64_t{t.cellHere} << 32 | uint64_t{t.cellAhead} << 40);
  d.add(static_cast<uint64_t>(static_cast<uint32_t>(t.fallDistance)) << 32 | static_cast<uint32_t>(t.explosionTimer));
  d.add(static_cast<uint64_t>(static_cast<uint32_t>(t.floatPhase)) << 32 | static_cast<uint32_t>(t.bricks));
  d.add(static_cast<uint64_t>(static_cast<uint32_t>(t.explosionAge)) << 32 | static_cast<uint32_t>(t.particleFrame));
  d.addBytes(t.savedCells.data(), t.savedCells.size());
}

}  // namespace

uint64_t stateHash(const Game& game) {
  Digest d;
  // A new counter that affects play must be added here, or differing states would hash alike.
  const int counters[] = {game.tickCount,        game.releaseRate, game.releaseRateChange, game.totalTrudgels,
                          game.releasedCount,    game.outCount,    game.savedCount,        game.removedCount,
                          game.releaseCountdown, game.introTicks,  game.clockTicks,        game.minutes,
                          game.seconds,          game.nukeIndex,   game.rateStepPhase,     game.finishCountdown};
  for (const int c : counters) d.add(static_cast<uint32_t>(c));
  d.add(uint64_t{game.hatchesOpen} | uint64_t{game.nuking} << 1 | uint64_t{game.nukeArming} << 2 |
        uint64_t{game.finished} << 3 | uint64_t{game.timeUp} << 4);
  for (const int s : game.skills) d.add(static_cast<uint32_t>(s));
  for (const Trudgel& t : game.trudgels) addTrudgel(d, t);
  // Bit 0 is left for triggered: frame 5, triggered, gives 11.
  for (const ObjectState& o : game.objects)
    d.add(static_cast<uint64_t>(static_cast<uint32_t>(o.frame)) << 1 | o.triggered);
  d.addBytes(game.terrain.pixels.data(), game.terrain.pixels.size());
  d.addBytes(game.objectMap.data(), game.objectMap.size());
  return d.value();
}

}  // namespace quib
