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

// Solution: bash rightwards through the arrow wall at x 400; everyone needs a climber for the wall
// at x 576 that only gives way to the left.
Level arrows() {
  return courseLevel(
      "The arrows know best", 2, {.releaseRate = 50, .trudgels = 40, .save = 34, .minutes = 5},
      {.climber = 36, .basher = 2}, kFloor, [](Course& c) {
        c.run(160).entrance().run(240).oneWay(64, 64, true).run(112).oneWay(32, 48, false).run(112).exit().run(816);
      });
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

// Solution: the crowd is penned by the wall at x 240; one climber goes over and
// builds twice over the fire at x 400; a basher then opens the pen.
Level hotGap() {
  return courseLevel("Hot gap", 0, {.releaseRate = 70, .trudgels = 50, .save = 44, .minutes = 5},
                     {.climber = 1, .builder = 2, .basher = 1}, kFloor, [](Course& c) {
                       c.run(96).entrance().run(144).wall(16, 40).run(144).firePit(40).run(128).exit().run(1032);
                     });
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

// Solution: the crowd is penned by the wall at x 240; one climber goes over and
// builds twice over the pool at x 400; a basher then opens the pen.
Level wetFeet() {
  return courseLevel("Wet feet", 3, {.releaseRate = 70, .trudgels = 50, .save = 45, .minutes = 4},
                     {.climber = 1, .builder = 2, .basher = 1}, kFloor, [](Course& c) {
                       c.run(96).entrance().run(144).wall(16, 40).run(144).pool(40).run(112).exit().run(1048);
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

// Solution: the crowd is penned by the wall at x 240; one climber goes over,
// builds twice over the fire at x 400 and bashes the thick wall at x 560; a basher opens the pen.
Level fireAndStone() {
  return courseLevel(
      "Fire and stone", 1, {.releaseRate = 70, .trudgels = 50, .save = 44, .minutes = 5},
      {.climber = 1, .builder = 2, .basher = 2}, kFloor, [](Course& c) {
        c.run(96).entrance().run(144).wall(16, 40).run(144).firePit(32).run(128).wall(96, 80).run(96).exit().run(848);
      });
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

// Solution: a miner from x 270..320 (the steel at the edge refuses miners and stops them) tunnels
// out of the cliff face at x 400.
Level underTheCap() {
  LevelBuilder b("Under the cap", 4);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5}).skills({.basher = 1, .miner = 2});
  b.floor(0, 400, 56).steel(336, 400, 56, 64).block(384, 400, 48, 56).floor(400, 1600, 128).entrance(150, 32);
  b.exit(520, 128);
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

// Solution: the crowd is penned by the wall at x 240; one climber goes over and
// builds three times from x 330 over the trap and the low wall at x 416; a basher opens the pen.
Level trapAndWall() {
  return courseLevel("Snap and climb", 2, {.releaseRate = 60, .trudgels = 40, .save = 34, .minutes = 5},
                     {.climber = 1, .builder = 3, .basher = 1}, kFloor, [](Course& c) {
                       c.run(96).entrance().run(144).wall(16, 40).run(96).trap().wall(16, 16).run(112).exit().run(1056);
                     });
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

// Solution: bash through the steel-framed gate's soft centre at x 560 (rightwards), then dig into the room.
Level gate() {
  LevelBuilder b("The gate", 0);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 36, .minutes = 5}).skills({.basher = 1, .digger = 1});
  b.shelf(0, 900, 96, 152);
  b.steel(0, 560, 96, 112).steel(560, 608, 32, 64).block(560, 608, 64, 96).oneWay(560, 64, true);
  b.entrance(200, 56).exit(800, 152);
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

// Solution: two hatches; block walkers from the right hatch near x 1120, bash left through the wall
// at x 816; bash right through the wall at x 400 for the left hatch's crowd.
Level twoDoors() {
  LevelBuilder b("Two doors", 2);
  b.counters({.releaseRate = 60, .trudgels = 60, .save = 50, .minutes = 6}).skills({.blocker = 1, .basher = 2});
  Course(b, 0, kFloor)
      .run(160)
      .entrance()
      .run(240)
      .wall(48, 64)
      .run(112)
      .exit()
      .run(144)
      .wall(48, 64)
      .run(176)
      .entrance()
      .run(160);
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

// Solution: the crowd is penned by the wall at x 240; one climber goes over, builds
// over the pool at x 400 and again over the fire pit at x 512; a basher then opens the pen.
Level waterThenFire() {
  return courseLevel(
      "Water then fire", 4, {.releaseRate = 70, .trudgels = 50, .save = 44, .minutes = 5},
      {.climber = 1, .builder = 3, .basher = 1}, kFloor, [](Course& c) {
        c.run(96).entrance().run(144).wall(16, 40).run(144).pool(16).run(96).firePit(16).run(96).exit().run(976);
      });
}

// Solution: the crowd is penned by the wall at x 240; one climber goes over, builds
// twice over the pool, bashes the wall at x 528 and mines from x 640..720 off the cliff; a basher opens the pen.
Level longHaul() {
  LevelBuilder b("The long haul", 0);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 34, .minutes = 7})
      .skills({.climber = 1, .builder = 2, .basher = 2, .miner = 1});
  Course(b, 0, 72).run(96).entrance().run(144).wall(16, 40).run(144).pool(32).run(96).wall(48, 56).run(160).run(16);
  b.block(736, 752, 64, 72);
  Course(b, 752, 144).run(112).exit().run(800);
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
