// "Taxing": steel, one-way walls, water, fire and traps join the walk.

#include "kit/freedata/course.h"
#include "kit/freedata/level_designs.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// Solution: digging is refused on the steel; bash the soft wall at x 320 instead.
Level steelUnderfoot() {
  return courseLevel("Steel underfoot", 0, {.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 4},
                     {.basher = 1, .digger = 3}, kFloor,
                     [](Course& c) { c.run(96).steelFloor(224).entrance(-160).wall(48, 64).run(96).exit().run(1072); });
}

// A fire pit and a wall before the exit. Solution: a blocker behind the leader holds the crowd while
// the leader bridges the fire and bashes the wall; then one of the crowd builds a staircase over the
// blocker's head and the crowd walks over it.
Level coalsBelow() {
  return courseLevel("Coals below", 1, {.releaseRate = 50, .trudgels = 40, .save = 35, .minutes = 4},
                     {.blocker = 1, .builder = 2, .basher = 1}, kFloor, [](Course& c) {
                       c.run(120).entrance(40).run(480).firePit(24).run(376).wall(32, 56).run(248).exit();
                       c.run(304);
                     });
}

// Down a steel works, right to left: the top floor is steel but for one soft patch and ends at a
// steel wall; the middle floor has an arrow wall that gives way only leftwards; the bottom has
// a pit under the middle floor's end. Solution: a digger through the soft patch, a basher
// leftwards through the arrows, a builder out of the pit walking left.
Level arrows() {
  LevelBuilder b("The arrows know best", 2);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 36, .minutes = 5})
      .skills({.builder = 2, .basher = 2, .digger = 2});
  b.block(1104, 1520, 56, 72).steel(1104, 1344, 56, 72).steel(1392, 1520, 56, 72).steel(1088, 1104, 16, 72);
  b.block(1504, 1520, 16, 56).entrance(1300, 32);
  b.block(704, 1520, 96, 112)
      .block(1504, 1520, 72, 96)
      .block(880, 928, 64, 96)
      .oneWay(880, 64, false)
      .oneWay(896, 64, false);
  b.floor(0, 560, 136).floor(560, 624, 152).floor(624, 1520, 136).block(48, 64, 80, 136).block(1504, 1520, 112, 136);
  b.exit(200, 136);
  return b.build();
}

// Solution: the crowd is penned by the wall at x 240; one climber goes over,
// builds twice over the pool at x 400 and bashes the wall at x 560; a basher opens the pen.
Level waterHazard() {
  return courseLevel(
      "Deep water", 3, {.releaseRate = 60, .trudgels = 40, .save = 34, .minutes = 5},
      {.climber = 1, .builder = 2, .basher = 2}, kFloor, [](Course& c) {
        c.run(96).entrance().run(144).wall(16, 40).run(144).pool(32).run(128).wall(48, 72).run(96).exit().run(864);
      });
}

// A lake too wide to bridge, and beyond it a cliff down to a lower floor. Solution: a digger before
// the lake goes down to the lower floor's level and there becomes a basher, whose tunnel runs under
// the lake and out of the cliff face; a builder takes the crowd over the low wall before the exit.
Level underTheLake() {
  LevelBuilder b("Under the lake", 3);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 36, .minutes = 5})
      .skills({.builder = 1, .basher = 1, .digger = 1});
  Course(b, 0, 96).run(500).pool(192).run(68);
  Course(b, 760, 144).run(240).wall(32, 16).run(236).exit().run(268);
  b.entrance(150, 56);
  return b.build();
}

// A pen on a shelf above a long floor with two fire pits on the way to the exit.
// Solution: a climber leaves the pen, drops to the floor and bridges both fire pits; then a
// digger opens the pen's floor and the crowd drops through.
Level hotGap() {
  LevelBuilder b("Hot gap", 0);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5})
      .skills({.climber = 1, .builder = 2, .digger = 1});
  b.block(208, 512, 88, 104).block(208, 224, 48, 88).block(440, 456, 64, 88).entrance(330, 64);
  b.floor(0, 16, 80);
  Course(b, 16, 136).run(684).firePit(24).run(276).firePit(24).run(344).exit().run(152).wall(16, 56);
  return b.build();
}

// Solution: bash the wall at x 400, build out of the shallow pit at x 560 (from its left half),
// bash the second wall at x 736.
Level bashBuildBash() {
  return courseLevel(
      "Wall, gap, wall", 1, {.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5}, {.builder = 1, .basher = 2},
      kFloor, [](Course& c) {
        c.run(160).entrance().run(240).wall(48, 64).run(112).pit(64).run(112).wall(48, 64).run(96).exit().run(736);
      });
}

// Three traps on a shelf over a long room: a wall and a step of steel in the room, the exit past them.
// Solution: a digger before the first trap (the first few walk on to it before the hole is deep
// enough to hold them); a basher for the wall below, two builders up the steel.
Level underTheTraps() {
  LevelBuilder b("Under the traps", 2);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 35, .minutes = 5})
      .skills({.builder = 2, .basher = 1, .digger = 1});
  b.shelf(0, 1240, 96, 152).block(640, 672, 112, 152).steel(960, 1008, 128, 152).floor(1008, 1240, 128);
  b.entrance(160, 56).trap(400, 96).trap(520, 96, true).trap(640, 96).exit(1140, 128);
  return b.build();
}

// Three channels of water cut the walk to the exit; the hatch is on the shore before the first.
// Solution: the leader bridges the channels in turn while a blocker at the shore holds the crowd;
// one of the crowd then builds a staircase over the blocker, which stays.
Level wetFeet() {
  return courseLevel("Wet feet", 3, {.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 4},
                     {.blocker = 1, .builder = 4}, 112, [](Course& c) {
                       c.run(40)
                           .wall(16, 56)
                           .entrance(144)
                           .run(364)
                           .pool(24)
                           .run(256)
                           .pool(24)
                           .run(276)
                           .pool(24)
                           .run(276)
                           .exit()
                           .run(136)
                           .wall(16, 56)
                           .run(84);
                     });
}

// Solution: bash the wall at x 300 off the steel shelf, then dig between x 360 and 540 into the room.
Level steelDoor() {
  LevelBuilder b("Steel door", 4);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5}).skills({.basher = 1, .digger = 1});
  b.shelf(0, 700, 96, 152);
  b.steel(0, 352, 96, 112).block(300, 348, 48, 96).steel(560, 576, 48, 96).entrance(150, 56).exit(640, 152);
  return b.build();
}

// Arrows both ways on a plateau that ends in a cliff too high to fall: a tall wall that gives way only
// rightwards, a lower one that gives way only leftwards. Solution: bash the first, build twice over
// the second, mine out of the cliff face low enough (from x 1000..1120).
Level arrowsBothWays() {
  return courseLevel("Arrows both ways", 1, {.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5},
                     {.builder = 2, .basher = 1, .miner = 1}, 72, [](Course& c) {
                       c.run(160).entrance(40, 40).run(320).oneWay(32, 40, true).run(288).oneWay(32, 24, false);
                       c.run(328).step(80).run(208).exit().run(176);
                     });
}

// The hatch drops the crowd into a walled cup hung in the air; below it, islands step up to the
// exit over three bottomless gaps. Solution: the leader climbs out of the well and floats down, bridges the
// three gaps; then a digger opens the well's floor and the crowd drops through.
Level fireAndStone() {
  LevelBuilder b("Out of the cup", 1);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5})
      .skills({.climber = 1, .floater = 1, .builder = 3, .digger = 1});
  b.block(120, 360, 72, 88).block(120, 136, 24, 72).block(344, 360, 24, 72).entrance(240, 40);
  b.floor(0, 16, 72).floor(16, 460, 128).floor(484, 720, 120).floor(744, 980, 112).floor(1004, 1440, 104);
  b.block(1424, 1440, 48, 104).exit(1360, 104);
  return b.build();
}

// Solution: dig before the traps (x < 380) into the room; a basher clears the wall at x 560 down there.
// The shelf stands 56 above the room: a fall through the hole must not splat.
Level trapAlley() {
  LevelBuilder b("Trap alley", 2);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 35, .minutes = 5}).skills({.basher = 1, .digger = 1});
  b.shelf(0, 800, 96, 152);
  b.block(560, 608, 112, 152).entrance(160, 56).trap(400, 96).trap(460, 96, true).trap(520, 96).exit(700, 152);
  return b.build();
}

// Special ground: a great stone head stands in the way. The hatch drops the crowd on a high ledge
// whose right end falls too far. Solution: a blocker at that end sends the crowd down the ledges on
// the left; a basher tunnels through the head at its foot and out of the back.
Level specialOne() {
  LevelBuilder b("The stone head", 0);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 37, .minutes = 4}).specialSet(1);
  b.skills({.blocker = 1, .basher = 1}).entrance(549, 36).exit(1060, 144);
  return b.build();
}

// Steel underfoot up to a steel wall on soft ground, a shelf of steel over a room with one soft
// patch, a steel step in the room. Solution: a miner just off the steel floor (x 486..499) goes under
// the wall; a digger through the soft patch; a builder up the step.
Level steelWorks() {
  LevelBuilder b("Steel works", 3);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 38, .minutes = 5})
      .skills({.builder = 1, .miner = 1, .digger = 1});
  b.floor(0, 516, 96).steel(0, 480, 96, 112).steel(500, 516, 32, 96).floor(516, 1000, 112);
  b.block(1000, 1400, 112, 128).steel(1000, 1152, 112, 128).steel(1200, 1400, 112, 128);
  b.block(1384, 1400, 80, 112).floor(1000, 1600, 152).steel(1250, 1282, 136, 152);
  b.entrance(200, 56).exit(1450, 152);
  return b.build();
}

// Five traps line a floor over a room; the floor is steel up to the first trap, and the exit
// waits in a pocket under the room's thin floor at its far end. Solution: the leader builds over
// the first trap, a digger opens the floor before the second, and a bomber holes the thin floor.
Level underTheCap() {
  LevelBuilder b("Five jaws", 4);
  b.counters({.releaseRate = 40, .trudgels = 40, .save = 32, .minutes = 5})
      .skills({.bomber = 2, .builder = 2, .digger = 1});
  b.floor(48, 64, 16).block(64, 1120, 72, 88).steel(64, 592, 72, 88).floor(1120, 1136, 16);
  b.floor(64, 880, 128).block(880, 1120, 128, 136).floor(880, 1120, 152);
  b.entrance(250, 40).exit(1000, 152);
  for (int k = 0; k < 5; ++k) b.trap(620 + 80 * k, 72, k % 2 == 1);
  return b.build();
}

// Solution: the crowd is penned by the wall at x 240; one climber goes over, builds twice
// over the pool at x 400 and bashes the low wall at x 560; a basher opens the pen; the drop at x 720 is safe.
Level waterworks() {
  LevelBuilder b("Waterworks", 0);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 34, .minutes = 6})
      .skills({.climber = 1, .builder = 2, .basher = 2});
  Course(b, 0, 96).run(96).entrance().run(144).wall(16, 40).run(144).pool(32).run(128).wall(48, 48).run(112);
  b.floor(720, 1200, 152).block(1200, 1216, 40, 152).exit(1000, 152);
  return b.build();
}

// A pit, a pillar under a long shelf, and three pools between stepping stones. Solution: at full
// speed the leader bridges the pit before anyone else gets over, so the crowd waits in it; the
// leader bashes the pillar and bridges the pools, then one of the crowd builds out of the pit.
Level steppingStones() {
  LevelBuilder b("Stepping stones", 4);
  b.counters({.releaseRate = 99, .trudgels = 40, .save = 38, .minutes = 5}).skills({.builder = 5, .basher = 1});
  Course(b, 0, kFloor).run(160).entrance().run(140).pit(24).run(76).wall(16, 88);
  Course(b, 416, kFloor).run(64).pool(24).run(32).pool(24).run(32).pool(24).run(560).exit().run(360);
  b.block(416, 880, 40, 48);
  return b.build();
}

// The exit stands on an island ringed by fire, a crowd on either side behind a low wall: a soft
// one on the left, a steel one on the right. Solution: on each side a climber goes over the wall
// and bridges the fire; then a basher opens the left wall and a builder stairs up the right one.
Level trapAndWall() {
  LevelBuilder b("Ring of fire", 2);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 38, .minutes = 4})
      .skills({.climber = 2, .builder = 3, .basher = 1});
  Course(b, 0, 128)
      .run(32)
      .wall(16, 88)
      .entrance(152)
      .run(432)
      .wall(16, 24)
      .run(104)
      .firePit(24)
      .run(352)
      .firePit(24)
      .run(104)
      .steelWall(16, 16)
      .entrance(180)
      .run(380)
      .wall(16, 88)
      .run(84);
  b.exit(800, 128);
  return b.build();
}

// Solution: one digger through each of two shelves in turn.
Level twoFloors() {
  LevelBuilder b("Two floors down", 3);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5}).skills({.digger = 2});
  b.block(0, 600, 56, 72).block(0, 600, 104, 120).floor(0, 1600, 152).block(600, 616, 16, 152);
  b.entrance(200, 30).exit(420, 152);
  return b.build();
}

// Played right to left on a shelf over a corridor: fire past the hatch, two traps on the way back, a
// wall in the corridor below. Solution: a blocker before the fire turns the crowd; a digger before the
// traps takes it down into the corridor, where a basher opens the wall to the exit.
Level fireBehind() {
  LevelBuilder b("Fire behind you", 4);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 37, .minutes = 5})
      .skills({.blocker = 1, .basher = 1, .digger = 1});
  b.block(200, 1560, 96, 112).block(1560, 1600, 48, 152).floor(0, 1600, 152).block(600, 632, 112, 152);
  b.fire(1500, 96).trap(1000, 96).trap(900, 96, true).entrance(1400, 56).exit(300, 152);
  return b.build();
}

// A chimney: four shelves climb its inside, each a builder's staircase above the one below,
// turn and turn about; a soft wall on the top shelf stands before the exit. The crowd walks in
// under the lowest shelf and goes round and round while the way is made. Solution: four builders,
// one from each level to the next, and a basher leftwards on the top shelf.
Level gate() {
  LevelBuilder b("The chimney", 0);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 36, .minutes = 5}).skills({.builder = 4, .basher = 1});
  b.floor(48, 64, 40).floor(64, 1100, 136).floor(1100, 1116, 40).block(880, 900, 0, 120);
  b.block(1040, 1100, 120, 128).block(900, 1018, 104, 112).block(1030, 1100, 88, 96).block(900, 1018, 72, 80);
  b.block(960, 976, 60, 72).entrance(220, 96).exit(930, 72);
  return b.build();
}

// Solution: two builders in turn from the foot of the hill (x 656) carry the crowd over the trap.
Level rampHill() {
  LevelBuilder b("Over the hill", 1);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 34, .minutes = 5}).skills({.builder = 3});
  b.floor(0, 1600, kFloor).ramp(400, kFloor, true, true).floor(464, 592, 112).ramp(592, kFloor, false, true);
  b.trap(700, kFloor).entrance(200, 88).exit(900, kFloor);
  return b.build();
}

// Two hatches over one long steel floor with a soft patch near each; the exit is in the room
// below, behind an arrow wall for the right crowd. A trap guards the left patch, water the floor's
// right end. Solution: the left leader builds over the trap and digs; a blocker turns the right
// crowd from the water, one of it digs, and a basher goes left through the arrows in the room.
Level twoDoors() {
  LevelBuilder b("Two doors", 4);
  b.counters({.releaseRate = 70, .trudgels = 60, .save = 55, .minutes = 4})
      .skills({.blocker = 1, .builder = 1, .basher = 1, .digger = 2});
  b.floor(84, 100, 40).block(100, 1500, 88, 104);
  b.steel(100, 384, 88, 104).steel(448, 1232, 88, 104).steel(1296, 1504, 88, 104);
  b.floor(100, 1496, 136).block(1488, 1504, 104, 136).block(1000, 1048, 104, 136);
  b.oneWay(1000, 104, false).oneWay(1024, 104, false);
  b.floor(1504, 1600, 144).water(1504, 1600, 120);
  b.entrance(200, 48).entrance(1400, 48).trap(300, 88).exit(800, 136);
  return b.build();
}

// A thin walkway walled at both ends over a walled-off room, a wide pit and one safe landing; beyond
// them a wall and a pit before the exit. Solution: a bomber whose fuse runs out over the landing
// (x 1028..1092) holes the walkway; a basher opens the wall, a builder takes the crowd out of the pit.
Level bombsAway() {
  LevelBuilder b("Bombs away", 3);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 36, .minutes = 4})
      .skills({.bomber = 1, .builder = 1, .basher = 1});
  b.block(80, 1116, 72, 80).block(80, 96, 32, 72).block(1100, 1116, 32, 72);
  b.floor(200, 760, kFloor).block(744, 760, 80, kFloor).floor(760, 1020, kFloor + 16).floor(1020, 1100, kFloor);
  Course(b, 1100, kFloor).run(100).wall(32, 56).run(96).pit(64).run(96).exit().run(48);
  b.entrance(300, 48);
  return b.build();
}

// Special ground: a bigger crowd and fewer skills. The hatch drops the crowd on the deck between the
// bow and the fore mast; the exit stands in the breach below deck. Solution: the first trudgel bashes
// the mast at x 634 before the crowd turns back to the bow (a blocker near x 500 makes it safe), and
// a digger near x 775 opens the deck over the breach.
Level specialTwo() {
  LevelBuilder b("Pictures in the rock", 1);
  b.counters({.releaseRate = 60, .trudgels = 50, .save = 40, .minutes = 6}).specialSet(2);
  b.skills({.climber = 5, .floater = 5, .blocker = 2, .builder = 3, .basher = 2, .miner = 2, .digger = 2});
  b.entrance(540, 40).exit(774, 128);
  return b.build();
}

// Played right to left down three steps: a high plateau, a terrace too far below it, which turns into
// a thin shelf over a cave with a wall on it that gives way only rightwards, and the floor with the
// exit. Solution: a miner from x 1248..1368 comes out of the plateau low enough; a
// digger through the shelf; a basher through the wall in the cave.
Level cliffsAndCaves() {
  LevelBuilder b("Cliffs and caves", 2);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 37, .minutes = 5})
      .skills({.basher = 1, .miner = 1, .digger = 1});
  b.floor(1240, 1600, 32).block(1568, 1600, 0, 32).floor(1100, 1240, 96).block(800, 1100, 96, 112);
  b.block(900, 916, 64, 96).oneWay(884, 64, true).floor(0, 1240, 152);
  b.block(820, 852, 112, 152).entrance(1450, 8).exit(300, 152);
  return b.build();
}

// Water, an arrow wall and fire lie on the way to the exit, past a step down from the hatch's
// floor, which has steel 16 below its surface. Solution: the leader goes ahead, bridges the pool,
// bashes the arrows and bridges the fire; meanwhile the next one digs a pit down to the steel,
// which holds the crowd until a basher takes it out through the step.
Level waterThenFire() {
  LevelBuilder b("Water then fire", 0);
  b.counters({.releaseRate = 50, .trudgels = 50, .save = 45, .minutes = 5})
      .skills({.builder = 2, .basher = 2, .digger = 1});
  b.floor(48, 64, 40).floor(64, 448, 112).steel(160, 448, 128, 144).entrance(200, 72);
  Course(b, 448, 128)
      .run(152)
      .pool(24)
      .run(176)
      .oneWay(48, 40, true)
      .run(152)
      .firePit(24)
      .run(260)
      .exit()
      .run(152)
      .wall(16, 64);
  return b.build();
}

// A pen on a high mesa, closed by a steel wall short of the mesa's sheer edge; below, a pool,
// an arrow wall and a fire pit on the way to the exit. Solution: the leader climbs the steel,
// floats down, bridges the pool, bashes the arrows and bridges the fire; a miner takes the crowd
// out under the steel wall and out of the cliff face low enough to drop.
Level longHaul() {
  LevelBuilder b("The long haul", 0);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 6})
      .skills({.climber = 1, .floater = 1, .builder = 2, .basher = 1, .miner = 1});
  b.floor(48, 64, 16).floor(64, 400, 56).steel(352, 368, 32, 56).entrance(150, 24);
  Course(b, 400, 136)
      .run(144)
      .pool(24)
      .run(136)
      .oneWay(48, 40, true)
      .run(184)
      .firePit(24)
      .run(216)
      .exit()
      .run(336)
      .wall(16, 64);
  return b.build();
}

// Two hatches: the left crowd is penned by a wall that gives way only rightwards, the right crowd
// drops into a pit; beyond them a pool, a fire pit and a wall before the exit. Solution: the first
// trudgel out of the right hatch gets a climber as it falls, climbs out of the pit, bridges the pool
// and the fire pit and bashes the wall; then a builder takes the pit's crowd out, and a basher opens
// the pen.
Level taxingFinale() {
  LevelBuilder b("Taxing to the end", 2);
  b.counters({.releaseRate = 70, .trudgels = 50, .save = 48, .minutes = 5})
      .skills({.climber = 1, .builder = 4, .basher = 2});
  Course(b, 0, kFloor).run(440).oneWay(32, 48, true).run(68).pit(64).run(96).pool(24).run(176).firePit(48);
  Course(b, 948, kFloor).run(152).wall(32, 48).run(236).exit().run(168);
  b.entrance(150, 88).entrance(572, 88);
  return b.build();
}

}  // namespace

std::vector<Level> taxingLevels() {
  return {
      steelUnderfoot(), coalsBelow(),    arrows(),         waterHazard(),   underTheLake(),   hotGap(),
      bashBuildBash(),  underTheTraps(), wetFeet(),        steelDoor(),     arrowsBothWays(), fireAndStone(),
      trapAlley(),      specialOne(),    steelWorks(),     underTheCap(),   waterworks(),     steppingStones(),
      trapAndWall(),    twoFloors(),     fireBehind(),     gate(),          rampHill(),       bombsAway(),
      twoDoors(),       specialTwo(),    cliffsAndCaves(), waterThenFire(), longHaul(),       taxingFinale(),
  };
}

}  // namespace quib
