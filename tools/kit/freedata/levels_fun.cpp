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

// Played right to left: the crowd walks from the hatch at x 1480 over the hills to the thin floor
// at x 200..420 and paces to and fro above the exit's cave. Solution: one bomber on the thin floor.
Level thinFloor() {
  LevelBuilder b("The floor gives way", 2);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 5}).skills({.bomber = 3});
  b.block(1584, 1600, 56, 96).block(160, 200, 48, 104);
  Course(b, 1600, 96, -1)
      .run(200)
      .entrance(120, 40)
      .run(64)
      .step(-4)
      .run(128)
      .step(-4)
      .run(160)
      .step(4)
      .run(96)
      .step(4)
      .run(140)
      .step(-3)
      .run(100)
      .step(3)
      .run(352);
  b.block(200, 420, 96, 104).floor(0, 420, 144).exit(96, 144);
  return b.build();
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

// Five pits across the whole width, from the hatch at x 80 to the exit at x 1456. Each pit holds
// the crowd safely. Solution: a builder near the right-hand wall of each pit (x 20..24 before it)
// lays a stair up the rim. The rims of pits 2 and 4 are short enough to bash through instead.
Level fivePits() {
  LevelBuilder b("Five pits", 4);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 6}).skills({.builder = 10});
  Course c(b, 0, 104);
  c.entrance(80, 40).run(300).pit(48).step(4).run(200).pit(48).run(64).pit(48).step(4).run(240).pit(48).run(80);
  c.pit(48).step(4).run(76).exit();
  c.run(1600 - c.x());
  b.block(1584, 1600, c.top() - 48, c.top());
  return b.build();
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
      thinFloor(),
      blockers(),
      fivePits(),
      bashers(),
      miners(),
      // On "The miner's window": floaters down the drop, a basher through the wall below.
      variant("Down and through", {.releaseRate = 40, .trudgels = 20, .save = 10, .minutes = 5},
              {.floater = 20, .basher = 5}),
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
      // On "Over the blocker": a slow release, so a quick bridge over the gap loses only a few.
      variant("Mind the gap", {.releaseRate = 1, .trudgels = 20, .save = 12, .minutes = 6}, {.builder = 6}),
      // Steel under foot: bash the soft wall instead of digging.
      // On "Steel works": over the steel wall and along the high ledge with climbers, then floaters down.
      variant("Up the wall", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5},
              {.climber = 20, .floater = 20}),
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
      // On "Over the hills": umbrellas for the east crowd, who can walk off their hill's edge.
      variant("Umbrella weather", {.releaseRate = 50, .trudgels = 20, .save = 9, .minutes = 4}, {.floater = 15}),
      // On "Tightrope", the right crowd alone is enough: a climber goes over the rock and bridges
      // the last gap, a basher opens the rock.
      variant("One side will do", {.releaseRate = 40, .trudgels = 30, .save = 12, .minutes = 6},
              {.climber = 3, .builder = 4, .basher = 3}),
      blockThenDig(),
      // On "Two ways home": take the short way right, through the wall.
      variant("The short way", {.releaseRate = 50, .trudgels = 20, .save = 16, .minutes = 3},
              {.builder = 4, .basher = 2}),
      // On "Both banks", slowly: the leader bridges the pool and bashes the rock; the few that
      // reach the pool too soon are lost.
      variant("Take your time", {.releaseRate = 1, .trudgels = 30, .save = 15, .minutes = 7},
              {.builder = 5, .basher = 3}),
      // On "Two crowds": a stair up the plateau for the west crowd is enough.
      variant("Half will do", {.releaseRate = 50, .trudgels = 20, .save = 8, .minutes = 4}, {.builder = 3}),
      // On "East or west": the way east, through the wall and up out of the pit.
      variant("Going east", {.releaseRate = 50, .trudgels = 20, .save = 12, .minutes = 4}, {.builder = 4, .basher = 2}),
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
      // On "The mesa": the west crowd alone, down the mesa's hidden passage.
      variant("The fun is over", {.releaseRate = 50, .trudgels = 20, .save = 9, .minutes = 4},
              {.blocker = 2, .digger = 2}),
  };
}

}  // namespace quib
