// "Tricky": two or three skills together, with less to spare.

#include "kit/freedata/course.h"
#include "kit/freedata/level_designs.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// Solution: climbers over the wall at x 320; a builder in the left half of the shallow pit at x 560.
Level climbThenBuild() {
  LevelBuilder b("Over the top", 0);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 16, .minutes = 5}).skills({.climber = 20, .builder = 3});
  Course(b, 0, kFloor).run(160).entrance().run(160).wall(32, 56).run(208).pit(64).run(120).exit().run(992);
  return b.build();
}

// Two exits, one at each end. The crowd walks right into a pit with water beyond it; the long
// way left is closed by a rock. Solution: a blocker before the pit and a basher leftwards through
// the rock; or a climber out of the pit to bridge the water and a builder for the crowd.
Level blockThenBashBack() {
  LevelBuilder b("The wrong way", 1);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 25, .minutes = 4})
      .skills({.climber = 1, .blocker = 1, .builder = 2, .basher = 1});
  Course(b, 0, kFloor)
      .run(40)
      .wall(16, 88)
      .run(62)
      .exit()
      .run(298)
      .wall(48, 40)
      .entrance(572)
      .run(672)
      .pit(64)
      .run(136)
      .pool(24)
      .run(44)
      .exit()
      .run(28)
      .wall(16, 88)
      .run(24);
  return b.build();
}

// Solution: the crowd is penned by the wall at x 240; one climber goes over and builds twice across
// the 32-pixel pool at x 400, then a basher opens the pen.
Level twoBridges() {
  LevelBuilder b("Double span", 2);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 25, .minutes = 5})
      .skills({.climber = 1, .builder = 3, .basher = 1});
  Course(b, 0, kFloor).run(96).entrance().run(144).wall(16, 40).run(144).pool(32).run(160).exit().run(1008);
  return b.build();
}

// A plateau ends in a sheer cliff over a long floor; the exit stands far off on a platform 24
// high. Solution: a miner out of the cliff face low enough to drop, then two builders, one on the
// other's staircase, up the platform; the crowd waits walking between the cliff and the platform.
Level mineThenBuild() {
  LevelBuilder b("Dig down, build up", 3);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 27, .minutes = 6}).skills({.builder = 2, .miner = 1});
  b.floor(48, 64, 8).floor(64, 500, 48).floor(500, 1600, 136).block(1340, 1600, 112, 136).entrance(200, 24);
  b.block(1584, 1600, 48, 112).exit(1440, 112);
  return b.build();
}

// Solution: dig through the shelf right of the stub (x 350..460); the crowd falls to the exit.
Level digRoom() {
  LevelBuilder b("Trapdoor", 4);
  b.counters({.releaseRate = 70, .trudgels = 30, .save = 28, .minutes = 4}).skills({.basher = 1, .digger = 2});
  b.floor(0, 1600, 136)
      .block(144, 160, 40, 136)
      .block(496, 512, 40, 136)
      .block(160, 496, 80, 96)
      .block(320, 336, 124, 136)
      .entrance(240, 56)
      .exit(440, 136);
  return b.build();
}

// Solution: a blocker near x 490 keeps the crowd off the cliff; they drop into the pit at x 96..160
// and a builder walking left from its right half ramps up the rim.
Level blockThenBuildBack() {
  LevelBuilder b("Turn and bridge", 0);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5}).skills({.blocker = 1, .builder = 2});
  Course(b, 0, kFloor).run(32).exit().pit(64).run(352).entrance(-72);
  return b.build();
}

// Down a walled shaft of two shelves to a long floor that leads left to the exit past a rock;
// the lower shelf is steel but near its left end. Solution: a digger through the top shelf, one
// through the soft end of the lower shelf, and a basher leftwards through the rock.
Level digAndFloat() {
  LevelBuilder b("Long way down", 1);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 27, .minutes = 5}).skills({.basher = 1, .digger = 2});
  b.block(1200, 1400, 32, 48).block(1200, 1216, 0, 32).block(1384, 1400, 0, 32).entrance(1300, 8);
  b.block(1120, 1480, 88, 104).steel(1200, 1480, 88, 104).block(1120, 1136, 56, 88).block(1464, 1480, 56, 88);
  Course(b, 0, 144).run(48).wall(16, 80).run(204).exit().run(568).wall(48, 40).run(552).wall(16, 88).run(84);
  return b.build();
}

// Solution: bomb one trudgel on the ledge, then a builder out of the shallow pit at x 440 below.
Level bombThenBuild() {
  LevelBuilder b("Break and bridge", 2);
  b.counters({.releaseRate = 50, .trudgels = 25, .save = 20, .minutes = 5}).skills({.bomber = 2, .builder = 3});
  b.floor(0, 440, kFloor).floor(440, 504, kFloor + 16).floor(504, 1600, kFloor).block(144, 160, 24, kFloor);
  b.block(368, 384, 24, 88);
  b.piece(160, 80, 9).piece(224, 80, 9).piece(288, 80, 9).piece(352, 80, 8).entrance(240, 54).exit(600, kFloor);
  return b.build();
}

// Solution: climb the tall wall at x 400; give floaters before the drop of 104 pixels behind it.
Level climbAndFloat() {
  LevelBuilder b("Up, over, down", 3);
  b.counters({.releaseRate = 50, .trudgels = 10, .save = 9, .minutes = 5}).skills({.climber = 10, .floater = 10});
  b.floor(0, 416, kFloor).block(400, 416, 48, kFloor).floor(416, 1600, 152).entrance(200, 88).exit(560, 152);
  return b.build();
}

// Solution: a blocker near x 580 at the cliff, then a miner between x 420 and 530 down to the lower floor.
Level blockThenMine() {
  LevelBuilder b("Stop and mine", 4);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 26, .minutes = 6}).skills({.blocker = 2, .miner = 2});
  b.floor(0, 600, 48).floor(600, 1600, 140).entrance(200, 26).exit(720, 140);
  return b.build();
}

// Solution: bash the wall at x 300, then dig through the shelf (x 600..760) into the room with the exit.
Level bashThenDig() {
  LevelBuilder b("Through and down", 0);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 25, .minutes = 6}).skills({.basher = 2, .digger = 2});
  b.floor(0, 600, 96).block(300, 348, 40, 96).block(600, 900, 96, 112).floor(600, 900, 152);
  b.block(900, 916, 40, 152).entrance(150, 56).exit(820, 152);
  return b.build();
}

// Solution: climb the wall at x 300, bash the thick wall at x 640 on the lower floor.
Level climbThenBash() {
  LevelBuilder b("Up and through", 1);
  b.counters({.releaseRate = 60, .trudgels = 30, .save = 25, .minutes = 5}).skills({.climber = 30, .basher = 2});
  Course(b, 0, kFloor)
      .run(150)
      .entrance()
      .run(150)
      .wall(16, 56)
      .run(184)
      .step(24)
      .run(140)
      .wall(64, 88)
      .run(96)
      .exit()
      .run(796);
  return b.build();
}

// Solution: bash the wall at x 360, build out of the shallow pit at x 560, climb the wall at x 752.
Level everythingSoFar() {
  LevelBuilder b("All of the above", 2);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 25, .minutes = 6})
      .skills({.climber = 30, .builder = 2, .basher = 2});
  Course(b, 0, kFloor)
      .run(180)
      .entrance()
      .run(180)
      .wall(48, 72)
      .run(152)
      .pit(64)
      .run(128)
      .wall(16, 48)
      .run(144)
      .exit()
      .run(672);
  return b.build();
}

}  // namespace

std::vector<Level> trickyLevels() {
  return {
      climbThenBuild(),
      // On "Climbing frame", with no climbers: a builder takes the crowd out of the pit, which then
      // holds it again while a basher opens the rock.
      variant("Two jobs to do", {.releaseRate = 70, .trudgels = 40, .save = 36, .minutes = 5},
              {.builder = 1, .basher = 1}),
      // On "The long haul", with umbrellas for all: everyone climbs the steel and floats down once
      // the leader has made the way.
      variant("Umbrellas for all", {.releaseRate = 50, .trudgels = 30, .save = 24, .minutes = 6},
              {.climber = 30, .floater = 30, .builder = 3, .basher = 2}),
      variant("Four of a kind", {.releaseRate = 60, .trudgels = 40, .save = 32, .minutes = 5},
              {.climber = 4, .floater = 4, .blocker = 2, .builder = 6, .basher = 4, .miner = 2, .digger = 2}),
      variant("Careful now", {.releaseRate = 60, .trudgels = 40, .save = 32, .minutes = 5},
              {.climber = 4, .floater = 4, .blocker = 2, .builder = 6, .basher = 4, .miner = 2, .digger = 2}),
      variant("One step at a time", {.releaseRate = 60, .trudgels = 40, .save = 32, .minutes = 5},
              {.climber = 4, .floater = 4, .blocker = 2, .builder = 6, .basher = 4, .miner = 2, .digger = 2}),
      variant("Keep them moving", {.releaseRate = 60, .trudgels = 40, .save = 32, .minutes = 5},
              {.climber = 4, .floater = 4, .blocker = 2, .builder = 6, .basher = 4, .miner = 2, .digger = 2}),
      variant("No time to lose", {.releaseRate = 60, .trudgels = 40, .save = 32, .minutes = 5},
              {.climber = 4, .floater = 4, .blocker = 2, .builder = 6, .basher = 4, .miner = 2, .digger = 2}),
      // On "Under the wall", slowly and with nothing to hold the crowd: the leader mines under the
      // steel wall and bridges the fire; a few walk into the fire first.
      variant("A taste of trouble", {.releaseRate = 20, .trudgels = 40, .save = 32, .minutes = 7},
              {.builder = 2, .miner = 2}),
      // On "Either side", the right crowd alone is enough: a climber out of the pit bridges the
      // water, then the rest climb out after it.
      variant("Plan ahead", {.releaseRate = 50, .trudgels = 40, .save = 16, .minutes = 5},
              {.climber = 24, .builder = 2}),
      variant(
          "Think twice", {.releaseRate = 50, .trudgels = 40, .save = 30, .minutes = 7},
          {.climber = 6, .floater = 6, .bomber = 3, .blocker = 3, .builder = 8, .basher = 5, .miner = 3, .digger = 3}),
      variant(
          "Mind how you go", {.releaseRate = 50, .trudgels = 40, .save = 30, .minutes = 7},
          {.climber = 6, .floater = 6, .bomber = 3, .blocker = 3, .builder = 8, .basher = 5, .miner = 3, .digger = 3}),
      variant(
          "Almost a puzzle", {.releaseRate = 50, .trudgels = 40, .save = 30, .minutes = 7},
          {.climber = 6, .floater = 6, .bomber = 3, .blocker = 3, .builder = 8, .basher = 5, .miner = 3, .digger = 3}),
      blockThenBashBack(),
      // On "Up and over": only half can climb, and half must be saved.
      variant("Half a climb", {.releaseRate = 90, .trudgels = 40, .save = 20, .minutes = 3}, {.climber = 20}),
      // On "Mind the gap": one builder, everyone saved.
      variant("One brick short", {.releaseRate = 80, .trudgels = 40, .save = 40, .minutes = 3}, {.builder = 1}),
      // On "Straight through": one basher, fast release.
      variant("One shot tunnel", {.releaseRate = 90, .trudgels = 50, .save = 49, .minutes = 3}, {.basher = 1}),
      // On "Umbrellas out": umbrellas for a few. A miner between the steel and the cliff tunnels down
      // to where the drop is safe, and the crowd follows it.
      variant("Not enough umbrellas", {.releaseRate = 80, .trudgels = 40, .save = 36, .minutes = 4},
              {.floater = 4, .miner = 1}),
      // On "Downhill all the way": one miner, from the right place.
      variant("Pick your spot", {.releaseRate = 80, .trudgels = 40, .save = 39, .minutes = 4}, {.miner = 1}),
      twoBridges(),
      mineThenBuild(),
      digRoom(),
      blockThenBuildBack(),
      digAndFloat(),
      bombThenBuild(),
      climbAndFloat(),
      blockThenMine(),
      bashThenDig(),
      climbThenBash(),
      everythingSoFar(),
  };
}

}  // namespace quib
