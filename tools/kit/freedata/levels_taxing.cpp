// "Taxing": steel, one-way walls, water, fire and traps join the walk.

#include "kit/freedata/course.h"
#include "kit/freedata/level_designs.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// Steel everywhere a tool would like to work: under the walk, in the tall wall at x 560 and as a
// plug at the end of the tunnel below. Solution: a digger left of the steel (x < 240) drops the
// crowd into the tunnel; a miner between x 548 and 575 passes under the plug to the low ground; a
// builder up the step at x 900. (Climbers over the wall need floaters for the drop at x 1000.)
Level steelAllRound() {
  LevelBuilder b("Steel all round", 0);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 18, .minutes = 5})
      .skills({.climber = 2, .floater = 2, .builder = 2, .miner = 2, .digger = 1});
  b.floor(0, 1600, 88).carve(592, 1600, 0, 144).block(0, 16, 48, 88).carve(100, 592, 104, 120);
  b.steel(240, 560, 88, 104).steel(560, 592, 24, 104).steel(576, 592, 104, 120).block(592, 1000, 24, 40);
  b.floor(900, 1600, 134).block(1584, 1600, 94, 134).entrance(120, 48).exit(1300, 134);
  return b.build();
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

// A lake too wide to bridge, guarded by a low wall at x 440; a tunnel runs beneath it to a valley
// whose exit stands on a ledge. Solution: a digger in front of the guard wall (x 300..430) opens
// the tunnel; a basher through the plug at x 900; two builders in turn up to the ledge at x 1400.
Level hiddenValley() {
  LevelBuilder b("The hidden valley", 3);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 18, .minutes = 6})
      .skills({.floater = 2, .builder = 3, .basher = 1, .digger = 1});
  b.floor(0, 1600, 80).block(0, 16, 40, 80).block(440, 456, 56, 80).carve(456, 1000, 80, 100);
  b.carve(300, 1080, 112, 128).block(900, 940, 112, 128).carve(1080, 1500, 40, 140).block(1400, 1500, 116, 140);
  b.water(456, 1000, 88).entrance(120, 40).exit(1452, 116);
  return b.build();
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

// Played right to left past three walls with fire on top, so nobody climbs or builds over them.
// The floor steps down behind the second, and the third is steel over a soft floor with a tunnel
// below. Solution: a basher through the first wall (x 1180); a miner through the second (x 880),
// breaking out over the lower floor; a digger in front of the steel wall (x 610..690).
Level fireWalls() {
  LevelBuilder b("Walls of fire", 1);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 18, .minutes = 5})
      .skills({.climber = 2, .builder = 2, .basher = 1, .miner = 1, .digger = 1});
  b.floor(0, 1600, 120).block(1584, 1600, 80, 120).block(1180, 1204, 80, 120).block(880, 904, 80, 120);
  b.carve(100, 880, 96, 136).steel(560, 600, 96, 136).carve(480, 700, 144, 156).carve(100, 480, 96, 156);
  b.fire(1192, 80).fire(892, 80).fire(580, 96).entrance(1450, 80).exit(200, 156);
  return b.build();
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

// Played right to left down two terraces: a wall on the top one, a deadly drop at its edge
// (x 1150) and a pit on the lower one. Solution: a basher through the wall at x 1260; a miner
// between x 1190 and 1240 breaks out of the terrace's face low enough to survive; a builder
// walking left out of the pit at x 700..760.
Level terraces() {
  LevelBuilder b("Terraces", 4);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 17, .minutes = 4})
      .skills({.floater = 1, .builder = 1, .basher = 1, .miner = 1});
  b.floor(1150, 1600, 48).block(1584, 1600, 8, 48).block(1260, 1280, 16, 48).entrance(1460, 8);
  Course(b, 1150, 124, -1).run(390).pit(60).run(240).exit().run(60);
  b.block(400, 416, 84, 124);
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

// Played right to left. The crowd paces the high ground by the hatch; below it a tunnel leads out
// onto a slab guarded by two traps, over a cave that holds the exit's ledge. Solution: a digger
// over the tunnel (x 1120..1400); a miner right of the traps (x 842..853) passes under them and
// breaks into the cave (the first few over its mouth meet the traps); two builders in turn up to
// the exit's ledge at x 200.
Level trapAlley() {
  LevelBuilder b("Mind the jaws", 2);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 16, .minutes = 5})
      .skills({.climber = 2, .builder = 3, .miner = 1, .digger = 1});
  b.floor(1100, 1600, 96).block(1584, 1600, 56, 96).block(1100, 1116, 56, 96).carve(1060, 1400, 112, 128);
  b.floor(100, 1100, 128).block(100, 760, 40, 128).carve(100, 760, 100, 156).carve(760, 800, 140, 156);
  b.block(100, 200, 132, 156).block(84, 100, 40, 156);
  b.trap(800, 128).trap(832, 128, true).entrance(1460, 56).exit(150, 132);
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

// Two exits, one each side of the hatch. The way right is through the wall at x 1136; the way left
// crosses a pit and climbs a high step whose top is a thin roof over the exit's room. Solution
// without a basher: a builder out of the pit at x 516..564, two builders in turn up the step at
// x 300, and a bomber who blows a hole in the roof at x 110..230.
Level twoWaysHome() {
  LevelBuilder b("Two ways home", 0);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 17, .minutes = 5})
      .skills({.climber = 1, .bomber = 2, .builder = 3});
  Course(b, 1600, 120, -1).run(84).exit().run(284).wall(32, 64).run(372).entrance(72, 40).run(200).pit(48).run(216);
  b.floor(84, 300, 96).carve(110, 230, 104, 136).block(84, 100, 56, 96).exit(170, 136).block(1516, 1600, 40, 120);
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

// The hatch drops the crowd into a cave deep in the rock; a chimney at x 360..400 rises from the
// cave's west end to the surface, where a wall and a deep pit stand before the exit. Solution:
// climbers for all up the chimney's west face; a basher through the wall at x 240; two builders
// in turn out of the pit at x 120..168.
Level chimney() {
  LevelBuilder b("Up the chimney", 1);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 18, .minutes = 6})
      .skills({.climber = 20, .builder = 2, .basher = 1, .digger = 1});
  b.floor(0, 1600, 30).carve(400, 1200, 100, 150).carve(360, 400, 30, 150).block(240, 256, 6, 30);
  b.carve(120, 168, 30, 54).block(0, 16, 0, 30).entrance(1100, 110).exit(60, 30);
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

// A fort in the middle holds the exit in its sunken yard; its arrow walls give way only from
// inside. A hatch each side. Solution: a digger outside the west wall (x 520..630) opens the tunnel
// into the yard; a miner just outside the east wall (x 962..980) passes under it; a blocker right
// of the east hatch saves that crowd the long walk to the end wall.
Level theFort() {
  LevelBuilder b("The fort", 2);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 19, .minutes = 3})
      .skills({.floater = 2, .blocker = 1, .miner = 1, .digger = 1});
  b.floor(0, 1600, 120).block(0, 16, 0, 120).block(1584, 1600, 0, 120).block(640, 688, 64, 120);
  b.block(912, 960, 64, 120).carve(688, 912, 120, 156).carve(500, 688, 136, 156);
  b.oneWay(640, 88, false).oneWay(656, 88, false).oneWay(912, 88, true).oneWay(928, 88, true);
  b.entrance(250, 80).entrance(1300, 80).exit(800, 156);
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

// Special ground: the sunken ship. The hatch stands over the bow, the exit on the stern castle.
// Solution: a basher through the fore mast (x 634); a blocker on the deck by the bow keeps those
// who turned back from walking off its tip; a basher through the aft mast (x 884); two builders
// in turn up the castle's front (x 974).
Level shipwreck() {
  LevelBuilder b("Shipwreck", 1);
  b.counters({.releaseRate = 50, .trudgels = 30, .save = 29, .minutes = 3}).specialSet(2);
  b.skills({.floater = 3, .blocker = 1, .builder = 3, .basher = 2, .miner = 1});
  b.entrance(480, 40).exit(984, 44);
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
      steelAllRound(), coalsBelow(),    arrows(),         hiddenValley(),  underTheLake(),   hotGap(),
      fireWalls(),     underTheTraps(), wetFeet(),        terraces(),      arrowsBothWays(), fireAndStone(),
      trapAlley(),     specialOne(),    steelWorks(),     underTheCap(),   twoWaysHome(),    steppingStones(),
      trapAndWall(),   chimney(),       fireBehind(),     gate(),          theFort(),        bombsAway(),
      twoDoors(),      shipwreck(),     cliffsAndCaves(), waterThenFire(), longHaul(),       taxingFinale(),
  };
}

}  // namespace quib
