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
Level steelWorks() {
  LevelBuilder b("Steel works", 0);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 18, .minutes = 5})
      .skills({.climber = 2, .floater = 2, .builder = 2, .miner = 2, .digger = 1});
  b.floor(0, 1600, 88).carve(592, 1600, 0, 144).block(0, 16, 48, 88).carve(100, 592, 104, 120);
  b.steel(240, 560, 88, 104).steel(560, 592, 24, 104).steel(576, 592, 104, 120).block(592, 1000, 24, 40);
  b.floor(900, 1600, 134).block(1584, 1600, 94, 134).entrance(120, 48).exit(1300, 134);
  return b.build();
}

// Solution: the crowd is penned by the wall at x 240; one climber goes over,
// builds twice over the fire pit at x 400 and bashes the wall at x 560; a basher opens the pen.
Level fireWalk() {
  return courseLevel(
      "Coals below", 1, {.releaseRate = 60, .trudgels = 40, .save = 34, .minutes = 5},
      {.climber = 1, .builder = 3, .basher = 2}, kFloor, [](Course& c) {
        c.run(96).entrance().run(144).wall(16, 40).run(144).firePit(48).run(112).wall(48, 64).run(96).exit().run(832);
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
Level underTheLake() {
  LevelBuilder b("Under the lake", 3);
  b.counters({.releaseRate = 50, .trudgels = 20, .save = 18, .minutes = 6})
      .skills({.floater = 2, .builder = 3, .basher = 1, .digger = 1});
  b.floor(0, 1600, 80).block(0, 16, 40, 80).block(440, 456, 56, 80).carve(456, 1000, 80, 100);
  b.carve(300, 1080, 112, 128).block(900, 940, 112, 128).carve(1080, 1500, 40, 140).block(1400, 1500, 116, 140);
  b.water(456, 1000, 88).entrance(120, 40).exit(1452, 116);
  return b.build();
}

// Solution: a digger left of the first trap (x < 380) drops the crowd into the room and they walk to the exit.
Level trapdoors() {
  LevelBuilder b("Snapping floor", 4);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5}).skills({.digger = 1});
  b.shelf(0, 800, 96, 152);
  b.entrance(150, 56).trap(400, 96).trap(480, 96, true).exit(700, 152);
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

// Solution: a blocker near the cliff at x 496, a miner between x 360 and 470, then a builder out of
// the shallow pit at x 592.
Level tunnelVision() {
  LevelBuilder b("Tunnel vision", 2);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 35, .minutes = 5})
      .skills({.blocker = 1, .builder = 1, .miner = 1});
  b.floor(0, 496, 56).block(480, 496, 48, 56).entrance(200, 32);
  Course(b, 496, kFloor).run(96).pit(64).run(96).exit().run(848);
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

// Solution: the pen wall at x 240 holds the crowd; one climber goes over, mines from x 380..480
// out of the cliff and builds twice over the pool at x 608; a basher opens the pen.
Level mindTheDrop() {
  LevelBuilder b("Mind the drop", 0);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 34, .minutes = 6})
      .skills({.climber = 1, .builder = 2, .basher = 1, .miner = 1});
  b.floor(0, 512, 48).block(496, 512, 40, 48).block(240, 256, 8, 48).entrance(120, 24);
  Course(b, 512, 120).run(96).pool(32).run(96).exit().run(864);
  return b.build();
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

// Special ground: the hatch and the exit stand over the picture's middle; builders and bashers
// make the way between them.
Level specialOne() {
  LevelBuilder b("Carved in stone", 0);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 30, .minutes = 6}).specialSet(1);
  b.skills({.climber = 10, .floater = 10, .blocker = 4, .builder = 8, .basher = 6, .miner = 4, .digger = 4});
  b.entrance(608, 104).exit(944, 144);
  return b.build();
}

// Solution: a blocker near x 260 keeps walkers from the left-hand drop; bash through the arrow
// wall at x 560 (rightwards only), then build out of the shallow pit at x 720.
Level oneWayOut() {
  return courseLevel(
      "One way out", 3, {.releaseRate = 60, .trudgels = 40, .save = 34, .minutes = 5},
      {.blocker = 1, .builder = 1, .basher = 1}, kFloor, [](Course& c) {
        c.gap(240).run(160).entrance().run(160).oneWay(64, 64, true).run(96).pit(64).run(96).exit().run(720);
      });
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

// Solution: bash the soft wall at x 400, keep clear of the steel plate; climb the steel stub at x 560.
Level steelStub() {
  return courseLevel("Steel lid", 1, {.releaseRate = 50, .trudgels = 40, .save = 34, .minutes = 5},
                     {.climber = 36, .basher = 2}, kFloor, [](Course& c) {
                       c.run(160).entrance().run(240).wall(80, 32).run(80).steelWall(16, 32).run(112).exit().run(912);
                     });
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

// Solution: a blocker stops the walk to the fire at x 720; the crowd drops into the pit at x 160
// and a builder walking left from its right half ramps out to the exit.
Level fireBehind() {
  return courseLevel("Fire behind you", 4, {.releaseRate = 70, .trudgels = 50, .save = 46, .minutes = 5},
                     {.blocker = 1, .builder = 1}, kFloor,
                     [](Course& c) { c.run(96).exit().pit(64).run(496).entrance(-160).firePit(64).run(880); });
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

// Solution: builders up the steps of steel: each 16-pixel steel step is bridged by one builder.
Level steelStairs() {
  return courseLevel(
      "Steel stairs", 3, {.releaseRate = 60, .trudgels = 40, .save = 35, .minutes = 6}, {.blocker = 1, .builder = 4},
      kFloor, [](Course& c) {
        c.run(160).entrance().run(224).steelWall(32, 16).step(-16).steelWall(32, 16).step(-16).run(96).exit().run(1024);
      });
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

// Solution: dig through the soft patch at x 420..460 in the steel shelf; float down the deep room.
Level softPatch() {
  LevelBuilder b("Soft patch", 2);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 34, .minutes = 5}).skills({.floater = 40, .digger = 1});
  b.shelf(0, 700, 48, 152);
  b.steel(0, 416, 48, 64).steel(464, 700, 48, 64).entrance(200, 24).exit(560, 152);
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

// Solution: steel underfoot, so bash through the arrow wall at x 320; a blocker at x 440 holds the
// crowd while a builder climbs out of the pit at x 480; the fire pit at x 640 needs one more builder,
// given in turn to the first over; a bomber frees the blocker at the end.
Level finale() {
  LevelBuilder b("Taxing to the end", 2);
  b.counters({.releaseRate = 70, .trudgels = 50, .save = 40, .minutes = 5})
      .skills({.bomber = 1, .blocker = 1, .builder = 3, .basher = 1});
  Course(b, 0, kFloor)
      .run(96)
      .steelFloor(224)
      .entrance(-160)
      .oneWay(48, 64, true)
      .run(112)
      .pit(64)
      .run(96)
      .firePit(16)
      .run(96)
      .exit()
      .run(848);
  return b.build();
}

}  // namespace

std::vector<Level> taxingLevels() {
  return {
      steelWorks(),  fireWalk(),     arrows(),     underTheLake(),  trapdoors(),   hotGap(),
      fireWalls(),   tunnelVision(), wetFeet(),    terraces(),      mindTheDrop(), fireAndStone(),
      trapAlley(),   specialOne(),   oneWayOut(),  underTheCap(),   twoWaysHome(), steelStub(),
      trapAndWall(), chimney(),      fireBehind(), gate(),          theFort(),     steelStairs(),
      twoDoors(),    shipwreck(),    softPatch(),  waterThenFire(), longHaul(),    finale(),
  };
}

}  // namespace quib
