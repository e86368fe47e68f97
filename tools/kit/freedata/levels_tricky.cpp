// "Tricky": two or three skills together, with less to spare.

#include "kit/freedata/course.h"
#include "kit/freedata/level_designs.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// Two hatches at the ends of the level, the exit between them. The left crowd meets a wall, the
// right one drops into a pit. Solution: a basher through the wall at x 580, a builder walking left
// out of the pit at x 1100..1148.
Level meetInTheMiddle() {
  LevelBuilder b("Meet in the middle", 0);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 16, .minutes = 5}).skills({.builder = 2, .basher = 2});
  Course(b, 0, 120).entrance(120, 40).run(260).step(-4).run(160).step(4).run(160).wall(40, 40).run(160).exit();
  Course(b, 1600, 116, -1).entrance(120, 40).run(240).step(4).run(212).pit(48).run(256);
  b.block(1584, 1600, 76, 116);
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

// A cross-section of solid rock: the crowd walks the surface over the capped well at x 700..740,
// whose foot opens on a tunnel to the exit, closed by a plug at x 900. Solution: floaters for all,
// a digger through the cap, a basher through the plug.
Level theWell() {
  LevelBuilder b("Down the well", 3);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 17, .minutes = 5})
      .skills({.floater = 20, .basher = 1, .digger = 1});
  b.floor(0, 1600, 40).block(1584, 1600, 0, 40).carve(700, 740, 48, 148).carve(740, 1320, 120, 148);
  b.block(900, 916, 120, 148).entrance(200, 18).exit(1250, 148);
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

// A high ledge over x 0..600 ends in a deadly drop to the floor that leads past a wall to the exit.
// Steel in the ledge's foot leaves a narrow way down. Solution: a miner walking right between
// x 537 and 560 breaks out of the face low enough to survive; the next trudgel blocks between the
// tunnel and the edge, so the crowd goes down the tunnel; a basher through the wall at x 1000.
Level minersWindow() {
  LevelBuilder b("The miner's window", 1);
  b.counters({.releaseRate = 70, .trudgels = 20, .save = 19, .minutes = 3})
      .skills({.floater = 2, .blocker = 1, .basher = 1, .miner = 2});
  b.floor(0, 600, 72).steel(520, 600, 104, 120).block(0, 16, 32, 72).entrance(120, 32);
  Course c(b, 600, 148);
  c.run(400).wall(32, 40).run(336).exit();
  c.run(1600 - c.x());
  b.block(1584, 1600, 108, 148);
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

// Four islands in the sky, the hatch over the first and the exit on the last. Solution: the
// leader goes ahead and bridges the three gaps; the next trudgel blocks behind it so the crowd
// paces the first island; a bomber frees the blocker once the way is made.
Level skyIslands() {
  LevelBuilder b("Islands in the sky", 2);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 18, .minutes = 5})
      .skills({.bomber = 1, .blocker = 1, .builder = 4});
  b.block(40, 420, 100, 116).block(444, 800, 96, 112).block(822, 1160, 104, 120).block(1182, 1520, 100, 116);
  b.block(40, 56, 60, 100).block(1504, 1520, 60, 100).entrance(140, 60).exit(1440, 100);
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

// Played right to left: an arrow wall at x 1040 turns the crowd, but the floor in front of it is
// thin over a passage that runs left to the exit's room. Solution: a digger in front of the arrow
// wall, a basher through the soft wall in the passage at x 800, a builder up to the exit's ledge.
Level underTheArrows() {
  LevelBuilder b("Under the arrows", 4);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 18, .minutes = 5})
      .skills({.builder = 2, .basher = 2, .digger = 2});
  b.floor(0, 1600, 120).block(1584, 1600, 80, 120).carve(300, 1160, 136, 152).carve(180, 300, 96, 152);
  b.block(800, 816, 136, 152).block(180, 250, 140, 152).block(1040, 1088, 72, 120);
  b.oneWay(1040, 88, true).oneWay(1056, 88, true).entrance(1480, 80).exit(212, 140);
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

// A bottomless gap at x 760..800 between the hatch and the exit. Solution: the leader bridges the
// gap with two builders while the next trudgel blocks behind it; then one of the crowd builds a
// stair over the blocker, high enough to pass its field, and the crowd follows.
Level overTheBlocker() {
  LevelBuilder b("Over the blocker", 0);
  b.counters({.releaseRate = 80, .trudgels = 20, .save = 19, .minutes = 3}).skills({.blocker = 1, .builder = 3});
  Course c(b, 0, 120);
  c.entrance(150, 40).run(300).step(-4).run(180).step(4).run(280).gap(40).step(-4).run(200).step(4).run(300).exit();
  c.run(1600 - c.x());
  b.block(0, 16, 80, 120).block(1584, 1600, 80, 120);
  return b.build();
}

}  // namespace

std::vector<Level> trickyLevels() {
  return {
      meetInTheMiddle(),
      // On "Climbing frame", with no climbers: a builder takes the crowd out of the pit, which then
      // holds it again while a basher opens the rock.
      variant("Two jobs to do", {.releaseRate = 70, .trudgels = 40, .save = 36, .minutes = 5},
              {.builder = 1, .basher = 1}),
      // On "The long haul", with umbrellas for all: everyone climbs the steel and floats down once
      // the leader has made the way.
      variant("Umbrellas for all", {.releaseRate = 50, .trudgels = 30, .save = 24, .minutes = 6},
              {.climber = 30, .floater = 30, .builder = 3, .basher = 2}),
      // On "Walls of fire": two bashers for the soft walls, a digger in front of the steel one.
      variant("Too hot to climb", {.releaseRate = 50, .trudgels = 20, .save = 17, .minutes = 5},
              {.climber = 5, .basher = 2, .digger = 1}),
      // On "Under the traps": a miner goes under the first trap, climbers go up the steel.
      variant("Careful now", {.releaseRate = 60, .trudgels = 30, .save = 24, .minutes = 5},
              {.climber = 30, .basher = 2, .miner = 2}),
      // On "Terraces": floaters for the drop instead of a miner's ramp.
      variant("Step by step", {.releaseRate = 50, .trudgels = 20, .save = 14, .minutes = 5},
              {.floater = 16, .builder = 2, .basher = 2}),
      // On "Arrows both ways": climb both walls, mine out of the cliff face.
      variant("Keep them moving", {.releaseRate = 50, .trudgels = 25, .save = 20, .minutes = 5},
              {.climber = 25, .miner = 2}),
      // On "The fort": over the walls with climbers and down into the yard with floaters.
      variant("Storm the fort", {.releaseRate = 50, .trudgels = 20, .save = 15, .minutes = 4},
              {.climber = 18, .floater = 18}),
      // On "Under the wall", slowly and with nothing to hold the crowd: the leader mines under the
      // steel wall and bridges the fire; a few walk into the fire first.
      variant("A taste of trouble", {.releaseRate = 20, .trudgels = 40, .save = 32, .minutes = 7},
              {.builder = 2, .miner = 2}),
      // On "Either side", the right crowd alone is enough: a climber out of the pit bridges the
      // water, then the rest climb out after it.
      variant("Plan ahead", {.releaseRate = 50, .trudgels = 40, .save = 16, .minutes = 5},
              {.climber = 24, .builder = 2}),
      // On "Two towers": the west crowd floats down and builds out of the pit; the east crowd may be lost.
      variant("Float and climb out", {.releaseRate = 50, .trudgels = 20, .save = 9, .minutes = 4},
              {.floater = 20, .blocker = 1, .builder = 2}),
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
      // On "Five pits": three builders and two bashers, in time only when the two short rims are bashed.
      variant("Build or bash", {.releaseRate = 70, .trudgels = 30, .save = 28, .minutes = 4},
              {.builder = 3, .basher = 2}),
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
      theWell(),
      mineThenBuild(),
      minersWindow(),
      splitUp(),
      digAndFloat(),
      skyIslands(),
      islands(),
      underTheArrows(),
      stackAndBash(),
      overThePlateau(),
      overTheBlocker(),
  };
}

}  // namespace quib
