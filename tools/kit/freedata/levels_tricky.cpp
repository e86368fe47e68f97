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

// Two ways home from a plateau: climb the tall wall on the right to the upper floor, or float down
// the cliff on the left to the lower floor, whose wall must be bashed. Solution: there are not enough
// climbers or floaters for everyone to go one way, so half of the crowd goes each way.
Level splitUp() {
  LevelBuilder b("Half and half", 0);
  b.counters({.releaseRate = 40, .trudgels = 20, .save = 16, .minutes = 5})
      .skills({.climber = 8, .floater = 8, .basher = 1});
  b.floor(560, 1000, 72).block(1000, 1016, 24, 80).floor(1000, 1600, 80).floor(0, 560, 152);
  b.block(320, 352, 104, 152).entrance(760, 32).exit(1400, 80).exit(160, 152);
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

// Four islands high over a floor too far down to fall to. Solution: a blocker near x 370 holds the
// crowd while the leader bridges the three gaps; a bomber then frees them. The floor has its own exit
// for those who can float down.
Level islands() {
  LevelBuilder b("Island hopping", 3);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 27, .minutes = 5})
      .skills({.bomber = 1, .blocker = 1, .builder = 3});
  b.block(80, 96, 32, 96).block(96, 400, 80, 96).block(424, 700, 80, 96).block(724, 1000, 80, 96);
  b.block(1024, 1400, 80, 96).floor(400, 1600, 152).block(900, 932, 104, 152);
  b.entrance(200, 48).exit(1300, 80).exit(1480, 152);
  return b.build();
}

// Solution: a blocker near x 580 at the cliff, then a miner between x 420 and 530 down to the lower floor.
Level blockThenMine() {
  LevelBuilder b("Stop and mine", 4);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 26, .minutes = 6}).skills({.blocker = 2, .miner = 2});
  b.floor(0, 600, 48).floor(600, 1600, 140).entrance(200, 26).exit(720, 140);
  return b.build();
}

// A wall with a steel foot, too tall to build over, then a shelf over the room with the exit.
// Solution: three builders in turn stack a staircase against the wall until a basher standing on it
// is above the steel; a digger on the shelf.
Level stackAndBash() {
  LevelBuilder b("Above the steel", 1);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 29, .minutes = 6})
      .skills({.builder = 3, .basher = 1, .digger = 1});
  b.floor(0, 900, 96).steel(500, 532, 64, 96).block(500, 532, 24, 64).shelf(900, 1300, 96, 152);
  b.entrance(200, 56).exit(1200, 152);
  return b.build();
}

// A ledge and a plateau above it, the ledge's face steel at the foot, a wall on the plateau up to the
// sky, and a right face too high to fall. Solution: everyone climbs and gets a floater; a basher opens
// the wall; those who turn back at the tunnel's end drop down the ledge and climb again.
Level overThePlateau() {
  LevelBuilder b("Over the plateau", 4);
  b.counters({.releaseRate = 60, .trudgels = 30, .save = 29, .minutes = 5})
      .skills({.climber = 30, .floater = 30, .basher = 1});
  b.floor(0, 400, kFloor).floor(400, 480, 88).floor(480, 1100, 40).steel(400, 448, 96, kFloor);
  b.block(750, 766, 0, 40);
  b.floor(1100, 1600, kFloor).entrance(200, 88).exit(1400, kFloor);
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
      // On "Under the traps": a miner goes under the first trap, climbers go up the steel.
      variant("Careful now", {.releaseRate = 60, .trudgels = 30, .save = 24, .minutes = 5},
              {.climber = 30, .basher = 2, .miner = 2}),
      variant("One step at a time", {.releaseRate = 60, .trudgels = 40, .save = 32, .minutes = 5},
              {.climber = 4, .floater = 4, .blocker = 2, .builder = 6, .basher = 4, .miner = 2, .digger = 2}),
      // On "Arrows both ways": climb both walls, mine out of the cliff face.
      variant("Keep them moving", {.releaseRate = 50, .trudgels = 25, .save = 20, .minutes = 5},
              {.climber = 25, .miner = 2}),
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
      // On "Meeting in the middle" with no miner: the right crowd is lost to the trap or the cliff; save
      // the other two.
      variant("Mind how you go", {.releaseRate = 60, .trudgels = 40, .save = 29, .minutes = 5},
              {.builder = 2, .basher = 3}),
      // On "Down the shaft" with no blocker: the right crowd drops into the closed room and bashes its
      // way out to the left.
      variant("Almost a puzzle", {.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 6},
              {.builder = 2, .basher = 3, .digger = 4}),
      blockThenBashBack(),
      // On "Up and over" with nobody to climb: bash the thin wall, build up the low one and twice up the steel.
      variant("No climbing allowed", {.releaseRate = 60, .trudgels = 30, .save = 27, .minutes = 5},
              {.builder = 3, .basher = 1}),
      // On "Mind the gap": one builder, everyone saved.
      variant("One brick short", {.releaseRate = 80, .trudgels = 40, .save = 40, .minutes = 3}, {.builder = 1}),
      // On "Bash your way home" with one basher: build over the low wall, mine through one of the others.
      variant("One of each", {.releaseRate = 60, .trudgels = 30, .save = 27, .minutes = 5},
              {.builder = 1, .basher = 1, .miner = 1}),
      // On "Umbrellas out": umbrellas for a few. A miner between the steel and the cliff tunnels down
      // to where the drop is safe, and the crowd follows it.
      variant("Not enough umbrellas", {.releaseRate = 80, .trudgels = 40, .save = 36, .minutes = 4},
              {.floater = 4, .miner = 1}),
      // On "Downhill all the way": one miner, from the right place, and a basher for the wall.
      variant("Pick your spot", {.releaseRate = 70, .trudgels = 40, .save = 38, .minutes = 4},
              {.basher = 1, .miner = 1}),
      twoBridges(),
      mineThenBuild(),
      digRoom(),
      splitUp(),
      digAndFloat(),
      bombThenBuild(),
      islands(),
      blockThenMine(),
      stackAndBash(),
      overThePlateau(),
      everythingSoFar(),
  };
}

}  // namespace quib
