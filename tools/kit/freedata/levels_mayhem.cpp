// "Mayhem": most of what is given is needed, with fast release and little time.

#include "kit/freedata/course.h"
#include "kit/freedata/level_designs.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// Solution: the pen wall at x 240 holds the crowd; a climber goes over, builds twice over the pool
// at x 400 and bashes the wall at x 560; a second basher opens the pen.
Level rushHour() {
  return courseLevel(
      "Rush hour", 0, {.releaseRate = 99, .trudgels = 60, .save = 56, .minutes = 3},
      {.climber = 1, .builder = 2, .basher = 2}, kFloor, [](Course& c) {
        c.run(96).entrance().run(144).wall(16, 40).run(144).pool(32).run(128).wall(48, 64).run(96).exit().run(848);
      });
}

// A steel wall, a fire pit close behind it, and a cliff too high to fall. Solution: the leader builds
// twice against the steel (starting at x 347..358, so that the stairs reach it) while the next one
// becomes a blocker behind it; the leader bridges the fire, a miner from x 740..860 comes out of the
// cliff low enough, and a bomber frees the crowd.
Level steelAndFire() {
  LevelBuilder b("Steel and fire", 2);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 56, .minutes = 4})
      .skills({.bomber = 1, .blocker = 1, .builder = 3, .miner = 1});
  Course(b, 0, 72).run(560).firePit(24).run(316).step(80).run(400).exit().run(236);
  b.steel(400, 432, 52, 72).entrance(150, 40);
  return b.build();
}

// Two exits. Left of the hatch a low wall, then a trap before the near exit; right, a wide pool
// and a rock before the far one. Solution: the leader bridges the pool with two staircases while
// the next one blocks behind it; the leader bashes the rock, and a bomber then frees the crowd
// held between the blocker and the low wall.
Level steelMaze() {
  LevelBuilder b("Both banks", 2);
  b.counters({.releaseRate = 80, .trudgels = 60, .save = 56, .minutes = 4})
      .skills({.bomber = 1, .blocker = 1, .builder = 2, .basher = 1});
  Course(b, 0, 120)
      .run(40)
      .wall(16, 72)
      .run(36)
      .exit()
      .run(164)
      .trap()
      .run(56)
      .wall(16, 40)
      .entrance(184)
      .run(304)
      .pool(40)
      .run(200)
      .wall(48, 40)
      .run(388)
      .exit()
      .run(48)
      .wall(16, 72)
      .run(36);
  return b.build();
}

// Solution: a blocker at the cliff (x 500), a miner from x 400..480 out of the cliff face, then a
// digger through the shelf (x 620..760) into the room with the exit.
Level downAndOut() {
  LevelBuilder b("Down and out", 3);
  b.counters({.releaseRate = 80, .trudgels = 50, .save = 47, .minutes = 4})
      .skills({.blocker = 1, .miner = 1, .digger = 1});
  b.floor(0, 512, 40).block(496, 512, 32, 40).shelf(512, 900, 104, 152).entrance(200, 20).exit(820, 152);
  return b.build();
}

// Two hatches, an exit between them and one far right past a fire pit. The left crowd meets a wall
// whose lower part is soft under a steel lintel; the right crowd walks towards the fire. Solution: a
// miner under the lintel (from x 496..511) takes the left crowd down to the middle floor; a blocker
// turns the right crowd before the fire, a builder takes it out of the pit it then drops into, and a
// basher opens the wall before the exit.
Level twoFronts() {
  LevelBuilder b("Two fronts", 4);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 57, .minutes = 3})
      .skills({.blocker = 1, .builder = 1, .basher = 1, .miner = 1});
  b.floor(0, 560, 96).steel(512, 560, 48, 96);
  Course(b, 560, kFloor)
      .run(208)
      .exit()
      .run(168)
      .wall(32, 56)
      .run(100)
      .pit(64)
      .run(240)
      .firePit(48)
      .run(16)
      .exit()
      .run(36);
  b.entrance(200, 56).entrance(1350, 88);
  return b.build();
}

// Steel lies 16 below the hatch's floor, which steps down to a steel wall standing on soft rock;
// beyond it the ground is lower and a fire pit cuts the way to the exit. Solution: the leader mines
// under the steel wall and bridges the fire; the next one digs a pit down to the steel, which
// holds the crowd until a basher takes it out through the step.
Level deepTrouble() {
  LevelBuilder b("Under the wall", 0);
  b.counters({.releaseRate = 80, .trudgels = 60, .save = 58, .minutes = 4})
      .skills({.builder = 1, .basher = 1, .miner = 1, .digger = 1});
  b.floor(48, 64, 32).floor(64, 500, 104).steel(96, 500, 120, 136).entrance(200, 64);
  b.floor(500, 716, 120).steel(700, 716, 64, 120);
  Course(b, 716, 144).run(184).firePit(24).run(356).exit().run(176).wall(16, 64);
  return b.build();
}

// Solution: two hatches face a wall each; bash right at x 352 and at x 960, and build out of the pit
// at x 560 between them.
Level crossroads() {
  return courseLevel("Crossroads", 1, {.releaseRate = 90, .trudgels = 60, .save = 58, .minutes = 4},
                     {.builder = 1, .basher = 2}, kFloor, [](Course& c) {
                       c.run(96)
                           .entrance()
                           .run(256)
                           .wall(48, 64)
                           .run(160)
                           .pit(64)
                           .run(96)
                           .entrance()
                           .run(240)
                           .wall(48, 64)
                           .run(96)
                           .exit()
                           .run(496);
                     });
}

// Two hatches and the exit between two walls in the middle. The left crowd drops on a walled shelf
// over a room; the right crowd walks towards a fire pit. Solution: a digger takes the left crowd down
// into the room and a basher opens the left wall; a blocker turns the right crowd before the fire and
// two builders in turn take it over the steel wall on the right.
Level bothSides() {
  LevelBuilder b("From both sides", 1);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 57, .minutes = 4})
      .skills({.blocker = 1, .builder = 2, .basher = 1, .digger = 1});
  b.block(0, 560, 72, 88).block(544, 560, 32, 72);
  Course(b, 0, kFloor).run(700).wall(32, 48).run(36).exit().run(36).run(32).run(520).firePit(48).run(112);
  b.steel(868, 900, 104, kFloor).entrance(200, 40).entrance(1300, 88);
  return b.build();
}

// Two crowds and one exit between them. The left crowd is held by a low steel wall with fire
// beyond; the right one lands on a mesa that ends in a sheer drop to the right and a wall to the
// left. Solution: a climber goes over the steel and bridges the fire, a builder stairs the left
// crowd over the steel; on the mesa a blocker holds the right crowd from the drop and a miner
// takes it down through the mesa's left face.
Level tunnelRun() {
  LevelBuilder b("Crosswalk", 4);
  b.counters({.releaseRate = 70, .trudgels = 60, .save = 57, .minutes = 3})
      .skills({.climber = 1, .blocker = 1, .builder = 2, .miner = 1});
  Course(b, 0, 136).run(48).wall(16, 96).run(496).steelWall(16, 16).run(64).firePit(24).run(936).wall(16, 96).run(34);
  b.floor(1000, 1450, 56).block(1000, 1016, 32, 56).entrance(250, 96).entrance(1300, 24).exit(800, 136);
  return b.build();
}

// Solution: every trudgel needs a floater; dig through the one soft patch (x 500..540) of the steel shelf.
Level theDrop() {
  LevelBuilder b("The big drop", 4);
  b.counters({.releaseRate = 90, .trudgels = 50, .save = 48, .minutes = 3}).skills({.floater = 49, .digger = 1});
  b.shelf(0, 800, 40, 152).steel(0, 496, 40, 56).steel(544, 800, 40, 56).entrance(200, 16).exit(700, 152);
  return b.build();
}

// Four traps line a steel floor with one soft patch before them; the passage below is shut by a
// rock, then a pit, two more traps and the exit. Solution: a digger through the soft patch; a
// basher through the rock, who falls into the pit with the crowd behind it, climbs out and
// bridges both traps; then a builder takes the crowd out of the pit.
Level trapsGalore() {
  LevelBuilder b("Snap happy", 3);
  b.counters({.releaseRate = 80, .trudgels = 60, .save = 56, .minutes = 4})
      .skills({.climber = 1, .builder = 3, .basher = 1, .digger = 1});
  b.floor(48, 64, 40).block(64, 900, 88, 104).steel(64, 432, 88, 104).steel(448, 900, 88, 104).entrance(200, 48);
  for (int k = 0; k < 4; ++k) b.trap(500 + 60 * k, 88, k % 2 == 1);
  Course(b, 64, 136)
      .run(636)
      .wall(48, 32)
      .run(132)
      .pit(48)
      .run(112)
      .trap()
      .run(56)
      .trap(true)
      .run(116)
      .exit()
      .run(80)
      .wall(16, 104);
  return b.build();
}

// Solution: bash rightwards through the arrow wall at x 400; the low wall at x 576 only gives way
// leftwards, so a builder from x 552..560 ramps up to it and the crowd jumps the last pixels.
Level oneWayTraffic() {
  return courseLevel(
      "One-way traffic", 1, {.releaseRate = 90, .trudgels = 60, .save = 57, .minutes = 4}, {.builder = 1, .basher = 1},
      kFloor, [](Course& c) {
        c.run(160).entrance().run(240).oneWay(64, 64, true).run(112).oneWay(32, 16, false).run(96).exit().run(896);
      });
}

// Three islands over a bottomless drop: a wall on the second, the third thin over a lower island with
// the exit. Solution: the leader bridges the first gap while a blocker behind it holds the crowd; the
// leader bashes the wall, bridges the second gap and digs through the third island; a bomber then
// frees the crowd.
Level archipelago() {
  LevelBuilder b("Archipelago", 0);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 57, .minutes = 4})
      .skills({.bomber = 1, .blocker = 1, .builder = 2, .basher = 1, .digger = 1});
  b.block(80, 96, 40, 104).block(96, 480, 88, 104).block(504, 800, 88, 104).block(640, 672, 40, 88);
  b.block(824, 1100, 88, 104).block(1084, 1100, 40, 88).block(824, 1300, 144, 160).block(1284, 1300, 112, 144);
  b.entrance(200, 48).exit(1220, 144);
  return b.build();
}

// Two hatches, two exits, a wide pool between the halves. The left crowd walks towards the pool
// and away from its exit behind a rock; the right one falls into a pit with water beyond it.
// Solution: left, a blocker before the pool and a basher leftwards through the rock; right, a
// climber out of the pit bridges the water, then a builder takes the crowd out of the pit.
Level fourDoors() {
  LevelBuilder b("Either side", 1);
  b.counters({.releaseRate = 80, .trudgels = 60, .save = 57, .minutes = 3})
      .skills({.climber = 1, .blocker = 1, .builder = 2, .basher = 1});
  Course(b, 0, 128)
      .run(32)
      .wall(16, 88)
      .run(36)
      .exit()
      .run(52)
      .wall(32, 40)
      .entrance(98)
      .run(372)
      .pool(96)
      .entrance(200)
      .run(400)
      .pit(64)
      .run(136)
      .pool(24)
      .run(94)
      .exit()
      .run(58)
      .wall(16, 88)
      .run(44);
  return b.build();
}

// Solution: pen, climber: bash at x 400, build out of the pit at x 560, mine off the cliff at x 880
// (from x 760..850); a basher opens the pen.
Level longMarch() {
  LevelBuilder b("The long march", 4);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 57, .minutes = 4})
      .skills({.climber = 1, .builder = 1, .basher = 2, .miner = 1});
  Course(b, 0, 72).run(96).entrance().run(144).wall(16, 40).run(144).wall(48, 56).run(112).pit(64).run(240).run(16);
  b.block(864, 880, 64, 72);
  Course(b, 880, 144).run(96).exit().run(560);
  return b.build();
}

// Special ground: a crystal cavern with two hatches and the exit on the floor past the middle
// crystals. The left crowd meets the crystals; the right crowd lands on the high shelf, too far above
// the floor to drop. Solution: the leader on the left bashes through every crystal it meets; a digger
// through the shelf beside the right hatch's drop.
Level specialThree() {
  LevelBuilder b("Crystal cavern", 0);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 59, .minutes = 4}).specialSet(3);
  b.skills({.basher = 3, .digger = 1}).entrance(448, 105).entrance(950, 52).exit(896, 139);
  return b.build();
}

// Played right to left: the hatch is near a sheer edge; a tall arrow wall that gives way only
// leftwards stands over a lower floor with a pool before the exit. Solution: the leader blocks
// before the edge; one of the crowd climbs the arrow wall, floats down and bridges the pool; then a
// basher takes the crowd left through the arrows.
Level underPressure() {
  LevelBuilder b("Back from the brink", 2);
  b.counters({.releaseRate = 80, .trudgels = 60, .save = 57, .minutes = 4})
      .skills({.climber = 1, .floater = 1, .blocker = 1, .builder = 1, .basher = 1});
  Course(b, 0, 136)
      .run(32)
      .wall(16, 96)
      .run(70)
      .exit()
      .run(218)
      .pool(24)
      .run(476)
      .step(-16)
      .oneWay(48, 48, false)
      .entrance(402)
      .run(502);
  return b.build();
}

// Solution: a builder below each steel step (x 360, x 400, x 432): each bridge ends a jump below
// the next step.
Level stairway() {
  return courseLevel("Stairway", 2, {.releaseRate = 90, .trudgels = 60, .save = 58, .minutes = 4}, {.builder = 3},
                     kFloor, [](Course& c) {
                       c.run(160)
                           .entrance()
                           .run(224)
                           .steelWall(32, 16)
                           .step(-16)
                           .steelWall(32, 16)
                           .step(-16)
                           .steelWall(32, 16)
                           .step(-16)
                           .run(96)
                           .exit()
                           .run(960);
                     });
}

// Three hatches around an exit in the middle. The left crowd meets two walls; the middle crowd turns
// at the plateau's face and drops into a pit; the right crowd walks the plateau past a trap to a cliff
// too high to fall. Solution: two bashers on the left, a builder out of the pit, and a miner on the
// plateau between the trap and the cliff (x 1272..1344), deep enough under the trap.
Level meetInTheMiddle() {
  LevelBuilder b("Meeting in the middle", 3);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 59, .minutes = 3})
      .skills({.builder = 1, .basher = 2, .miner = 1});
  Course(b, 0, kFloor).run(440).wall(32, 56).run(128).wall(32, 56).run(136).exit().run(56).pit(64).run(248);
  b.floor(1200, 1600, 56).block(1568, 1600, 8, 56).trap(1260, 56);
  b.entrance(200, 88).entrance(1080, 88).entrance(1450, 24);
  return b.build();
}

// Two hatches on a deck walled at its left end and open at its right; below it a lake, the exit, a pit,
// a wall, a landing and a wall that gives way only leftwards. The deck is steel over the left part.
// Solution: a blocker before the deck's open end; a bomber whose fuse runs out over the landing; a
// basher opens the wall to the left, and a builder takes the crowd out of the pit.
Level demolition() {
  LevelBuilder b("Demolition", 4);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 56, .minutes = 4})
      .skills({.bomber = 1, .blocker = 1, .builder = 1, .basher = 1});
  b.block(100, 1500, 64, 72).block(100, 116, 24, 64).steel(100, 652, 64, 72);
  Course(b, 100, kFloor).pool(384).run(56).exit().pit(64).run(16).wall(32, 56).run(248).oneWay(32, 56, false);
  b.floor(932, 1600, kFloor).entrance(560, 40).entrance(1200, 40);
  return b.build();
}

// A plateau high in the sky ends in a sheer cliff; steel runs through it 72 below its top, and
// the ground beyond the cliff is cut by a bottomless gap before the exit. Solution: the leader
// mines down from the hatch until the steel stops it and a basher follows the steel out of the
// cliff face; the first few walk over the tunnel's shallow start, and the first of them floats
// down and bridges the gap before the crowd breaks out.
Level skyfall() {
  LevelBuilder b("Skyfall", 1);
  b.counters({.releaseRate = 80, .trudgels = 60, .save = 56, .minutes = 4})
      .skills({.floater = 1, .builder = 1, .basher = 1, .miner = 1});
  b.floor(48, 64, 0).floor(64, 480, 32).steel(240, 480, 104, 120).entrance(160, 8);
  Course(b, 480, 144).run(520).gap(24).run(294).exit().run(102).wall(16, 80).run(100);
  return b.build();
}

// Solution: bash the wall at x 400, build out of the pit at x 560, dig through the shelf (x 720..880)
// into the exit room.
Level everythingAtOnce() {
  LevelBuilder b("Everything at once", 1);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 56, .minutes = 4})
      .skills({.builder = 1, .basher = 1, .digger = 1});
  Course(b, 0, 96).run(160).entrance().run(240).wall(48, 56).run(112).pit(64).run(96);
  b.shelf(720, 1000, 96, 152).exit(920, 152);
  return b.build();
}

// A shaft of three shelves over a floor, walled into parts: two hatches on the top shelf, whose right
// end drops into a closed room. Solution: a blocker keeps the right crowd on the top shelf; a digger
// left of x 800 takes everyone down, another left of x 400 (the rest of that shelf is steel), a basher
// opens the wall on the third shelf, whose left part is steel, a digger right of it, and a builder
// takes the crowd over the low wall on the floor that gives way only leftwards.
Level downTheShaft() {
  LevelBuilder b("Down the shaft", 0);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 58, .minutes = 4})
      .skills({.blocker = 1, .builder = 1, .basher = 1, .digger = 3});
  b.block(0, 1500, 32, 48).block(0, 1600, 72, 88).block(800, 816, 48, 72).block(1584, 1600, 40, 72);
  b.steel(400, 800, 72, 88).block(0, 800, 112, 128).block(400, 416, 88, 112).steel(0, 400, 112, 128);
  b.floor(0, 1600, 144).block(1000, 1032, 132, 144).oneWay(1000, 112, false);
  b.entrance(400, 16).entrance(1200, 16).exit(1300, 144);
  return b.build();
}

// Two cliffs with islands between them over a bottomless chasm; the exit is on the middle
// island. The left crowd walks to the chasm's edge; the right one is held on its higher cliff by
// a rock and the far wall. Solution: left, the leader bridges two gaps while the next one blocks
// at the edge, and a bomber then frees the way; right, a climber goes over the rock, drops to the
// nearest island and bridges the last gap, then a basher opens the rock.
Level tightrope() {
  LevelBuilder b("The chasm", 3);
  b.counters({.releaseRate = 70, .trudgels = 60, .save = 57, .minutes = 4})
      .skills({.climber = 1, .bomber = 1, .blocker = 1, .builder = 3, .basher = 1});
  b.floor(48, 64, 16).floor(64, 500, 80).floor(524, 700, 80).floor(724, 880, 80).floor(904, 1076, 80);
  b.floor(1076, 1536, 56).floor(1536, 1552, 0).block(1150, 1198, 16, 56);
  b.entrance(200, 40).entrance(1400, 24).exit(800, 80);
  return b.build();
}

// Solution: the pen wall at x 240 holds the crowd; a climber builds over the pool, then twice over
// the fire pit; a basher opens the pen.
Level hotAndCold() {
  return courseLevel(
      "Hot and cold", 4, {.releaseRate = 90, .trudgels = 60, .save = 58, .minutes = 4},
      {.climber = 1, .builder = 3, .basher = 1}, kFloor, [](Course& c) {
        c.run(96).entrance().run(144).wall(16, 40).run(144).pool(16).run(96).firePit(32).run(96).exit().run(912);
      });
}

// Two hatches and one pit: the left crowd walks into the pit, the right crowd turns at a low wall that
// gives way only leftwards and walks into it too. Beyond them a wall, a fire pit and a cliff too high
// to fall. Solution: a climber leaves the pit, builds over the low wall, bashes the wall, bridges the
// fire and mines out of the cliff (from x 1000..1120); only then a builder takes the crowd out of the pit.
Level lastOrders() {
  LevelBuilder b("Last orders", 0);
  b.counters({.releaseRate = 90, .trudgels = 60, .save = 58, .minutes = 5})
      .skills({.climber = 1, .builder = 3, .basher = 1, .miner = 1});
  Course(b, 0, 72).run(300).pit(64).run(316).oneWay(32, 16, false).run(108).wall(32, 48).run(108).firePit(24);
  Course(b, 984, 72).run(176).step(80).run(208).exit().run(168);
  b.entrance(120, 40).entrance(520, 40);
  return b.build();
}

// Special ground: the inside of a machine, whose boiler's fire door is the exit. One hatch hangs
// from the roof pipe, which leads down to a girder with a fire on it and on over the boiler's
// dome, guarded by a trap, to a brink beyond it; the other drops its crowd on the floor between
// two gears. Solution: over the top, two blockers pen the crowd on the pipe while the leader
// builds twice over the fire and once over the trap and blocks at the brink, a bomber opens the
// pen and the first down the far side bashes back into the fire door; through the works, a
// basher takes the other crowd through the great wheel and another through the boiler's wall.
Level specialFour() {
  LevelBuilder b("The boiler room", 1);
  b.counters({.releaseRate = 70, .trudgels = 60, .save = 55, .minutes = 3}).specialSet(4);
  b.skills({.bomber = 1, .blocker = 3, .builder = 3, .basher = 3});
  b.entrance(920, 12).entrance(640, 102).exit(1204, 142).fire(1134, 70).trap(1204, 66);
  return b.build();
}

// Solution: the pen wall at x 240; a climber goes over, bashes through the wall at x 400, builds
// twice over the pool at x 560 and out of the pit at x 704; a basher opens the pen; a bomber is spare.
Level theVeryEnd() {
  return courseLevel("The very end", 2, {.releaseRate = 99, .trudgels = 80, .save = 78, .minutes = 3},
                     {.climber = 1, .bomber = 1, .builder = 3, .basher = 2}, kFloor, [](Course& c) {
                       c.run(96)
                           .entrance()
                           .run(144)
                           .wall(16, 40)
                           .run(144)
                           .wall(48, 64)
                           .run(112)
                           .pool(32)
                           .run(112)
                           .pit(64)
                           .run(96)
                           .exit()
                           .run(688);
                     });
}

}  // namespace

std::vector<Level> mayhemLevels() {
  return {
      rushHour(),
      steelAndFire(),
      steelMaze(),
      downAndOut(),
      twoFronts(),
      deepTrouble(),
      crossroads(),
      bothSides(),
      tunnelRun(),
      theDrop(),
      // On "Taxing to the end" with no climber: the leader builds out of the pit, a blocker on its rim
      // holds the rest while the leader makes the way, and a bomber frees them.
      variant("No way back", {.releaseRate = 90, .trudgels = 60, .save = 56, .minutes = 4},
              {.bomber = 1, .blocker = 1, .builder = 4, .basher = 2}),
      trapsGalore(),
      oneWayTraffic(),
      archipelago(),
      fourDoors(),
      longMarch(),
      specialThree(),
      underPressure(),
      stairway(),
      // On "Hold the line", with no blocker: the leader digs a pit by the hatch down to the steel,
      // where the crowd gathers, and one of them bashes out leftwards to the long walk home.
      variant("Dig in", {.releaseRate = 70, .trudgels = 50, .save = 47, .minutes = 4}, {.basher = 1, .digger = 1}),
      meetInTheMiddle(),
      demolition(),
      skyfall(),
      everythingAtOnce(),
      downTheShaft(),
      tightrope(),
      hotAndCold(),
      lastOrders(),
      specialFour(),
      theVeryEnd(),
  };
}

}  // namespace quib
