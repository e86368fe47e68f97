// "Fun": one skill at a time, then gentle pairs. Most of the later levels
// play on the ground of a harder level with skills to spare.

#include "kit/freedata/course.h"
#include "kit/freedata/level_designs.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// Solution: make every trudgel a climber; they climb the wall and walk on to the exit.
Level climbers() {
  return LevelBuilder("Up and over", 0)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5})
      .skills({.climber = 20})
      .floor(0, 1600, kFloor)
      .block(320, 352, 72, kFloor)
      .entrance(160, 88)
      .exit(520, kFloor)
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

// Solution: a basher at the wall (x 400) digs a tunnel straight through.
Level bashers() {
  return LevelBuilder("Straight through", 0)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 5})
      .skills({.basher = 10})
      .floor(0, 1600, kFloor)
      .block(400, 464, 64, kFloor)
      .entrance(200, 88)
      .exit(600, kFloor)
      .build();
}

// Solution: a miner on the plateau between x 320 and 420 tunnels down and out of the cliff face;
// the crowd follows and drops the last few pixels to the floor.
Level miners() {
  return LevelBuilder("Downhill all the way", 1)
      .counters({.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 5})
      .skills({.miner = 10})
      .floor(0, 480, 48)
      .block(464, 480, 40, 48)
      .floor(480, 1600, 136)
      .entrance(160, 26)
      .exit(620, 136)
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
      thinFloor(),
      blockers(),
      fivePits(),
      bashers(),
      miners(),
      // On "The miner's window": floaters down the drop, a basher through the wall below.
      variant("Soft landing", {.releaseRate = 40, .trudgels = 20, .save = 10, .minutes = 5},
              {.floater = 20, .basher = 5}),
      // Climb the wall, float down the far side.
      variant("Climb high, fall soft", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5},
              {.climber = 20, .floater = 20}),
      // A climber leaves the pen and bridges the pool; a basher then opens the pen.
      variant("Paddling", {.releaseRate = 40, .trudgels = 20, .save = 10, .minutes = 6},
              {.climber = 5, .builder = 15, .basher = 5}),
      // Bash under the steel cap, climb the steel stub.
      variant("Under the lid", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 6},
              {.climber = 20, .basher = 10}),
      // Block at the right-hand cliff, build out of the left-hand pit.
      variant("Back the other way", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5},
              {.blocker = 5, .builder = 10}),
      bashThenBuild(),
      // On "Over the blocker": a slow release, so a quick bridge over the gap loses only a few.
      variant("Mind the gap", {.releaseRate = 1, .trudgels = 20, .save = 12, .minutes = 6}, {.builder = 6}),
      // Steel under foot: bash the soft wall instead of digging.
      // On "Steel works": over the steel wall and along the high ledge with climbers, then floaters down.
      variant("Up the wall", {.releaseRate = 50, .trudgels = 20, .save = 10, .minutes = 5},
              {.climber = 20, .floater = 20}),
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
      // On "Over the hills": umbrellas for the east crowd, who can walk off their hill's edge.
      variant("Umbrella weather", {.releaseRate = 50, .trudgels = 20, .save = 9, .minutes = 4}, {.floater = 15}),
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
      // On "Two ways home": take the short way right, through the wall.
      variant("The short way", {.releaseRate = 50, .trudgels = 20, .save = 16, .minutes = 3},
              {.builder = 4, .basher = 2}),
      variant("Take your time", {.releaseRate = 30, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10, .floater = 10, .blocker = 6, .builder = 15, .basher = 10, .miner = 10, .digger = 10}),
      // On "Two crowds": a stair up the plateau for the west crowd is enough.
      variant("Half will do", {.releaseRate = 50, .trudgels = 20, .save = 8, .minutes = 4}, {.builder = 3}),
      // On "East or west": the way east, through the wall and up out of the pit.
      variant("Going east", {.releaseRate = 50, .trudgels = 20, .save = 12, .minutes = 4}, {.builder = 4, .basher = 2}),
      variant("Steady hands", {.releaseRate = 40, .trudgels = 30, .save = 15, .minutes = 8},
              {.climber = 10, .floater = 10, .blocker = 6, .builder = 15, .basher = 10, .miner = 10, .digger = 10}),
      variant("Room to breathe", {.releaseRate = 30, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10,
               .floater = 10,
               .bomber = 5,
               .blocker = 6,
               .builder = 15,
               .basher = 10,
               .miner = 10,
               .digger = 10}),
      variant("Nearly there", {.releaseRate = 30, .trudgels = 30, .save = 15, .minutes = 9},
              {.climber = 10,
               .floater = 10,
               .bomber = 5,
               .blocker = 6,
               .builder = 15,
               .basher = 10,
               .miner = 10,
               .digger = 10}),
      // On "The mesa": the west crowd alone, down the mesa's hidden passage.
      variant("The fun is over", {.releaseRate = 50, .trudgels = 20, .save = 9, .minutes = 4},
              {.blocker = 2, .digger = 2}),
  };
}

}  // namespace quib
