// "Fun": one skill at a time, then gentle pairs. Most of the later levels
// play on the ground of a harder level with skills to spare.

#include "kit/freedata/course.h"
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

// Played right to left: the crowd turns at the tower, walks down the terraces of the mesa and
// needs a floater each for the cliff at x 640; the exit waits at the far end of the valley.
// Steel plates the lowest terrace but for the last stretch before the cliff.
// Solution: floaters for everyone before the cliff.
Level floaters() {
  return LevelBuilder("Umbrellas out", 1)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 4})
      .skills({.floater = 20})
      .floor(1120, 1600, 48)
      .floor(880, 1120, 64)
      .floor(640, 880, 80)
      .steel(752, 880, 80, 96)
      .block(1504, 1520, 0, 48)
      .floor(0, 640, 144)
      .entrance(1400, 24)
      .exit(180, 144)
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

// The hatch stands near the right end of a raised floor that ends over nothing; the exit is at
// the far left. Steel lies 16 below the raised floor, so a pit dug there stops on it.
// Solution: a blocker right of the hatch turns the crowd back on its long walk to the exit.
Level blockers() {
  return LevelBuilder("Hold the line", 3)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 3})
      .skills({.blocker = 5})
      .floor(0, 1296, 128)
      .floor(1296, 1568, 96)
      .steel(1344, 1568, 112, 128)
      .entrance(1450, 64)
      .exit(120, 128)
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

// A pit holds the crowd until someone takes it out; past it a rock turns it back into the pit.
// Solution: climbers for everyone, out of the pit and over the rock.
Level bashThenBuild() {
  LevelBuilder b("Climbing frame", 2);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 25, .minutes = 5}).skills({.climber = 30, .builder = 3});
  Course(b, 0, 120)
      .run(176)
      .wall(16, 64)
      .entrance(48)
      .run(344)
      .pit(64)
      .run(256)
      .wall(64, 48)
      .run(320)
      .exit()
      .run(196)
      .wall(16, 64)
      .run(84);
  return b.build();
}

// Two hatches and an exit on a mesa between them. The left crowd meets a rock, then the mesa's
// wall; the right crowd walks on a higher floor and only has a pit in its way.
// Solution: for the left crowd a basher at the rock and two builders up the mesa; for the right
// crowd a builder out of the pit, walking left.
Level blockThenDig() {
  return LevelBuilder("Meeting on the mesa", 3)
      .counters({.releaseRate = 50, .trudgels = 30, .save = 24, .minutes = 5})
      .skills({.builder = 8, .basher = 3})
      .floor(0, 880, 128)
      .block(64, 80, 56, 128)
      .block(480, 528, 88, 128)
      .block(720, 880, 104, 128)
      .floor(880, 1000, 96)
      .floor(1000, 1064, 112)
      .floor(1064, 1600, 96)
      .block(1488, 1504, 40, 96)
      .entrance(240, 88)
      .entrance(1300, 56)
      .exit(800, 104)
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
      // On "Wet feet": a blocker holds the crowd at the shore while the leader bridges the
      // channels, and a bomber frees the way.
      variant("Paddling", {.releaseRate = 40, .trudgels = 20, .save = 12, .minutes = 6},
              {.bomber = 3, .blocker = 3, .builder = 8}),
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
      // On "The arrows know best": dig through the soft patch, everyone climbs the arrow wall, a
      // builder out of the pit.
      variant("Follow the arrows", {.releaseRate = 50, .trudgels = 20, .save = 12, .minutes = 6},
              {.climber = 20, .builder = 4, .digger = 4}),
      // On "Hot gap": a climber leaves the pen and bridges the fire pits; then everyone climbs out.
      variant("Hot stuff", {.releaseRate = 40, .trudgels = 20, .save = 12, .minutes = 6},
              {.climber = 20, .builder = 6}),
      // On "Ring of fire": a climber from each side bridges the fire; the left crowd is bashed out,
      // the right one climbs its wall.
      variant("Watch your step", {.releaseRate = 40, .trudgels = 24, .save = 14, .minutes = 6},
              {.climber = 24, .builder = 6, .basher = 3}),
      // Two hatches, one exit in between.
      // On "Two doors": the left crowd alone is enough; its leader builds over the trap and digs.
      variant("Double doors", {.releaseRate = 40, .trudgels = 30, .save = 10, .minutes = 6},
              {.builder = 4, .digger = 4}),
      variant("Long way round", {.releaseRate = 40, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10, .floater = 10, .blocker = 6, .builder = 15, .basher = 10}),
      // On "Tightrope", the right crowd alone is enough: a climber goes over the rock and bridges
      // the last gap, a basher opens the rock.
      variant("One side will do", {.releaseRate = 40, .trudgels = 30, .save = 12, .minutes = 6},
              {.climber = 3, .builder = 4, .basher = 3}),
      blockThenDig(),
      variant("Easy does it", {.releaseRate = 40, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10, .blocker = 6, .builder = 15, .basher = 10, .miner = 10, .digger = 10}),
      // On "Both banks", slowly: the leader bridges the pool and bashes the rock; the few that
      // reach the pool too soon are lost.
      variant("Take your time", {.releaseRate = 1, .trudgels = 30, .save = 15, .minutes = 7},
              {.builder = 5, .basher = 3}),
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
      // On "The chimney", builders only: one more staircase takes the crowd over the soft wall.
      variant("Steady hands", {.releaseRate = 40, .trudgels = 30, .save = 18, .minutes = 7}, {.builder = 8}),
      // On "Two fronts": a miner under the lintel for the left crowd; the right crowd is turned by a
      // blocker, climbs out of the pit and has the wall bashed for it.
      variant("Room to breathe", {.releaseRate = 60, .trudgels = 20, .save = 14, .minutes = 4},
              {.climber = 15, .floater = 5, .blocker = 3, .builder = 5, .basher = 5, .miner = 5}),
      // On "Crosswalk", the left crowd alone is enough: a climber bridges the fire and a builder
      // stairs the crowd over the low steel wall.
      variant("Nearly there", {.releaseRate = 40, .trudgels = 30, .save = 12, .minutes = 6},
              {.climber = 3, .builder = 5}),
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
