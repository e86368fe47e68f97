// "Fun": one skill at a time, then gentle pairs. Most of the later levels
// play on the ground of a harder level with skills to spare.

#include "kit/freedata/level_builder.h"
#include "kit/freedata/level_designs.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// Three walls on the way right: a tall thin one, a long low one and a steel one. Solution: make every
// trudgel a climber; they climb each wall and walk on to the exit.
Level climbers() {
  return LevelBuilder("Up and over", 0)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5})
      .skills({.climber = 20})
      .floor(0, 1600, kFloor)
      .block(400, 416, 72, kFloor)
      .block(656, 784, 112, kFloor)
      .steel(1040, 1072, 104, kFloor)
      .entrance(160, 88)
      .exit(1320, kFloor)
      .build();
}

// Solution: give floaters before the plateau's edge at x 400; the drop of 104 pixels is then safe.
Level floaters() {
  return LevelBuilder("Umbrellas out", 1)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5})
      .skills({.floater = 20})
      .floor(0, 400, 40)
      .floor(400, 1600, 144)
      .entrance(120, 20)
      .exit(600, 144)
      .build();
}

// Solution: bomb one trudgel on the thin ledge; the rest drop through the hole to the exit below.
Level bombers() {
  return LevelBuilder("Make a hole", 2)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 5})
      .skills({.bomber = 5})
      .floor(0, 1600, kFloor)
      .block(144, 160, 24, kFloor)
      .block(368, 384, 24, kFloor)
      .piece(160, 80, 9)
      .piece(224, 80, 9)
      .piece(288, 80, 9)
      .piece(352, 80, 8)
      .entrance(240, 54)
      .exit(320, kFloor)
      .build();
}

// Solution: a blocker near x 760 turns the crowd back before the cliff at 800; they walk left to the exit.
Level blockers() {
  return LevelBuilder("Hold the line", 3)
      .counters({.releaseRate = 50, .trudgels = 40, .save = 30, .minutes = 5})
      .skills({.blocker = 5})
      .floor(0, 800, kFloor)
      .entrance(560, 88)
      .exit(200, kFloor)
      .build();
}

// Solution: the crowd drops into the shallow pit at x 400; a builder walking right in its left
// half (x 400..430) lays a ramp up the 16-pixel rim.
Level builders() {
  return LevelBuilder("Mind the gap", 4)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 5})
      .skills({.builder = 10})
      .floor(0, 400, kFloor)
      .floor(400, 464, kFloor + 16)
      .floor(464, 1600, kFloor)
      .entrance(220, 88)
      .exit(600, kFloor)
      .build();
}

// Played right to left: the crowd turns at the wall by the hatch and meets a thin wall, a long low
// one and a thick one at the edge of the lower floor. Solution: a basher at each.
Level bashers() {
  return LevelBuilder("Bash your way home", 1)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 5})
      .skills({.basher = 10})
      .floor(0, 380, kFloor + 24)
      .floor(380, 1600, kFloor)
      .block(380, 412, 72, kFloor)
      .block(640, 736, 112, kFloor)
      .block(1040, 1056, 64, kFloor)
      .block(1536, 1552, 32, kFloor)
      .entrance(1440, 88)
      .exit(200, kFloor + 24)
      .build();
}

// Down two steps too high to fall: a cliff at x 600 and a wall at the edge of the next one. Solution:
// a miner on the plateau between x 456 and 576 comes out of the cliff low enough; another mines
// through the wall.
Level miners() {
  return LevelBuilder("Downhill all the way", 2)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 5})
      .skills({.miner = 10})
      .floor(0, 600, 32)
      .floor(600, 1100, 104)
      .block(1068, 1100, 48, 104)
      .floor(1100, 1600, 136)
      .entrance(160, 8)
      .exit(1380, 136)
      .build();
}

// Solution: bash the wall at x 352, then build up out of the shallow pit at x 512 (start in its left half).
Level bashThenBuild() {
  return LevelBuilder("Two jobs to do", 2)
      .counters({.releaseRate = 50, .trudgels = 30, .save = 20, .minutes = 5})
      .skills({.builder = 10, .basher = 10})
      .floor(0, 512, kFloor)
      .floor(512, 576, kFloor + 16)
      .floor(576, 1600, kFloor)
      .block(352, 400, 56, kFloor)
      .entrance(180, 88)
      .exit(700, kFloor)
      .build();
}

// Solution: a blocker near x 680 stops the walk to the cliff; a digger anywhere left of x 300
// sinks through the shelf to the lower floor and the exit.
Level blockThenDig() {
  return LevelBuilder("Down the hatch", 3)
      .counters({.releaseRate = 50, .trudgels = 30, .save = 20, .minutes = 5})
      .skills({.blocker = 5, .digger = 10})
      .block(0, 720, 96, 112)
      .floor(0, 640, 144)
      .entrance(440, 70)
      .exit(320, 144)
      .build();
}

}  // namespace

std::vector<Level> funLevels() {
  return {
      climbers(),
      floaters(),
      bombers(),
      blockers(),
      builders(),
      bashers(),
      miners(),
      // Digger ground: dig through the shelf right of the stub in the lower room.
      variant("Dig for victory", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5}, {.digger = 10}),
      // On "Island hopping": float down to the floor and bash its wall on the way to the lower exit.
      variant("Soft landing", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5},
              {.floater = 20, .basher = 5}),
      // A climber leaves the pen and bridges the pool; a basher then opens the pen.
      variant("Paddling", {.releaseRate = 40, .trudgels = 20, .save = 10, .minutes = 6},
              {.climber = 5, .builder = 15, .basher = 5}),
      // On "Stepping stones": climb the pillar, walk the shelf over the pools and float down.
      variant("The high road", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 6},
              {.climber = 20, .floater = 20}),
      // On "Half and half" with more to go round: some climb the tall wall, the rest float down the
      // cliff on the left, where a basher opens the wall below.
      variant("Back the other way", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5},
              {.climber = 15, .floater = 15, .basher = 5}),
      bashThenBuild(),
      // Bash, build, climb: everything with room to spare.
      variant("A bit of everything", {.releaseRate = 40, .trudgels = 20, .save = 10, .minutes = 8},
              {.climber = 20, .floater = 10, .builder = 10, .basher = 10}),
      // Steel under foot: bash the soft wall instead of digging.
      variant("Hard floor", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5}, {.basher = 10, .digger = 5}),
      // Bash with the arrows, climb the wall that points back.
      variant("Follow the arrows", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 6},
              {.climber = 20, .basher = 10}),
      // A climber leaves the pen and bridges the fire pit; a basher then opens the pen.
      variant("Hot stuff", {.releaseRate = 40, .trudgels = 20, .save = 10, .minutes = 6},
              {.climber = 5, .builder = 15, .basher = 5}),
      // A climber leaves the pen and builds over the trap and the low wall; a basher opens the pen.
      variant("Watch your step", {.releaseRate = 40, .trudgels = 20, .save = 10, .minutes = 6},
              {.climber = 5, .builder = 15, .basher = 5}),
      // Two hatches, one exit in between.
      variant("Double doors", {.releaseRate = 40, .trudgels = 30, .save = 15, .minutes = 8},
              {.blocker = 6, .builder = 10, .basher = 10}),
      variant("Long way round", {.releaseRate = 40, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10, .floater = 10, .blocker = 6, .builder = 15, .basher = 10}),
      variant("Plenty to go round", {.releaseRate = 40, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10,
               .floater = 10,
               .bomber = 5,
               .blocker = 6,
               .builder = 15,
               .basher = 10,
               .miner = 10,
               .digger = 10}),
      blockThenDig(),
      variant("Easy does it", {.releaseRate = 40, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10, .blocker = 6, .builder = 15, .basher = 10, .miner = 10, .digger = 10}),
      variant("Take your time", {.releaseRate = 30, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10, .floater = 10, .blocker = 6, .builder = 15, .basher = 10, .miner = 10, .digger = 10}),
      variant("A helping hand", {.releaseRate = 30, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10,
               .floater = 10,
               .bomber = 5,
               .blocker = 6,
               .builder = 15,
               .basher = 10,
               .miner = 10,
               .digger = 10}),
      variant("Nothing to fear", {.releaseRate = 30, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10,
               .floater = 10,
               .bomber = 5,
               .blocker = 6,
               .builder = 15,
               .basher = 10,
               .miner = 10,
               .digger = 10}),
      variant("Steady hands", {.releaseRate = 40, .trudgels = 30, .save = 15, .minutes = 8},
              {.climber = 10, .floater = 10, .blocker = 6, .builder = 15, .basher = 10, .miner = 10, .digger = 10}),
      // On "Two fronts": a miner under the lintel for the left crowd; the right crowd is turned by a
      // blocker, climbs out of the pit and has the wall bashed for it.
      variant("Room to breathe", {.releaseRate = 60, .trudgels = 20, .save = 14, .minutes = 4},
              {.climber = 15, .floater = 5, .blocker = 3, .builder = 5, .basher = 5, .miner = 5}),
      variant("Nearly there", {.releaseRate = 30, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10,
               .floater = 10,
               .bomber = 5,
               .blocker = 6,
               .builder = 15,
               .basher = 10,
               .miner = 10,
               .digger = 10}),
      variant("The fun is over", {.releaseRate = 30, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10,
               .floater = 10,
               .bomber = 5,
               .blocker = 6,
               .builder = 15,
               .basher = 10,
               .miner = 10,
               .digger = 10}),
  };
}

}  // namespace quib
