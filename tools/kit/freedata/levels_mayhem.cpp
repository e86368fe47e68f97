// "Mayhem": most of what is given is needed, with fast release and little time.

#include "kit/freedata/course.h"
#include "kit/freedata/level_designs.h"

namespace quib {
namespace {

constexpr int kFloor = 128;

// The crowd is penned by the wall at x 400. Beyond it a pool, then a steel wall over soft ground
// with a tunnel beneath to the low ground and the exit. Solution: the leader climbs out, bridges
// the pool with two builders and digs down in front of the steel wall; then a basher opens the pen.
Level longWalk() {
  LevelBuilder b("The long walk", 0);
  b.counters({.releaseRate = 90, .trudgels = 40, .save = 38, .minutes = 4})
      .skills({.climber = 1, .builder = 2, .basher = 1, .digger = 1});
  Course(b, 0, 120).run(400).wall(16, 40).run(144).pool(40).run(300);
  b.block(0, 16, 80, 120).steel(780, 812, 56, 120).carve(700, 900, 136, 152).floor(900, 1500, 152);
  b.block(1500, 1516, 112, 152).entrance(150, 80).exit(1350, 152);
  return b.build();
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

// Two hatches and a plateau between them with the exit on top. The west crowd meets the plateau's
// low face; the east crowd starts on a high ledge above a deadly drop, with steel in its foot.
// Solution: a builder up the west face (x 700); a miner from the ledge (x 1014..1029) breaks out
// of its face above the steel, and the next trudgel blocks before the edge; a basher through the
// arrow face of the plateau (x 900) lets the east crowd out on the west side, up the same stair.
Level twoCrowds() {
  LevelBuilder b("Two crowds", 2);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 38, .minutes = 4})
      .skills({.blocker = 1, .builder = 1, .basher = 1, .miner = 1});
  b.floor(0, 700, 120).block(0, 16, 80, 120).floor(700, 900, 102).floor(900, 1000, 120).floor(1000, 1600, 56);
  b.block(1584, 1600, 16, 56).steel(1000, 1064, 72, 88).oneWay(868, 102, false).entrance(200, 80);
  b.entrance(1400, 16).exit(800, 102);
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

// Two hills with a hatch each and the exit in the valley between them. The west hill's edge has a
// lip; the east hill hides a passage down. Solution: a miner on the west hill (x 334..446) mines
// through the lip and down its face; on the east hill a digger right of the steel (x 1300..1380)
// opens the passage, a builder gets the crowd over the bump in it (x 1280..1300) and a basher cuts
// through the plug at its foot (x 1100..1120) into the valley.
Level twoHills() {
  LevelBuilder b("Over the hills", 3);
  b.counters({.releaseRate = 50, .trudgels = 40, .save = 37, .minutes = 5})
      .skills({.builder = 1, .basher = 1, .miner = 1, .digger = 1});
  b.floor(0, 500, 56).block(0, 16, 16, 56).block(480, 500, 36, 56).floor(500, 1100, 140).floor(1100, 1600, 56);
  b.block(1584, 1600, 16, 56).carve(1200, 1400, 72, 100).carve(1120, 1200, 100, 140).block(1280, 1300, 88, 100);
  b.steel(1200, 1296, 56, 72).entrance(150, 40).entrance(1450, 40).exit(800, 140);
  return b.build();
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

// A thin crust over a great cavern; a ledge inside its west end lies a safe drop below the crust,
// and the cavern floor beyond it crosses a pool to the exit. Solution: the leader climbs the wall on
// the crust (x 560), digs through it beyond (x 600..690) and floats down, then bridges the pool
// (x 700) with two builders; only then does a second digger open the crust over the ledge
// (x 220..520), and the crowd drops down in two safe steps: opened sooner, they reach the pool first.
Level sinkhole() {
  LevelBuilder b("Sinkhole", 4);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 39, .minutes = 4})
      .skills({.climber = 1, .floater = 1, .builder = 2, .digger = 2});
  b.floor(0, 1600, 32).block(0, 16, 0, 32).block(560, 576, 16, 32).carve(200, 1000, 48, 156);
  b.block(200, 540, 88, 156).floor(540, 700, 140).floor(700, 740, 156).floor(740, 1000, 140);
  b.water(700, 740, 148).entrance(100, 16).exit(900, 140);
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

// Two exits, one each side of the hatch. The way east is a wall and a deep pit; the way west a trap,
// with a tunnel below it that ends at a plug over the exit's hollow. Solution without bashers: a
// blocker at x 660..700 stops the crowd short of the trap; the leader, past it first, digs into the
// tunnel (x 620..650) and mines through the plug (x 400..420) into the hollow; a bomber then frees
// the blocker.
Level eastOrWest() {
  LevelBuilder b("East or west", 0);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 37, .minutes = 5})
      .skills({.bomber = 1, .blocker = 1, .miner = 1, .digger = 1});
  Course(b, 16, 88).run(984).wall(32, 48).run(168).pit(64, 24).run(186).exit();
  b.block(0, 16, 48, 156).block(1584, 1600, 48, 88).carve(16, 380, 88, 156).carve(380, 660, 104, 120);
  b.block(380, 400, 104, 120).trap(560, 88).entrance(800, 48).exit(150, 156);
  return b.build();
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

// Played right to left. The hatch's platform ends over a pool; beyond it a steel wall with a
// tunnel below, closed at its far end by a steel plug over the exit's hollow. Solution: the leader
// bridges the pool with two builders from the platform's edge while the next trudgel blocks; one of
// the crowd builds a stair over the blocker; the leader digs in front of the steel wall
// (x 1040..1090) and mines under the plug (x 733..753) into the hollow.
Level downstream() {
  LevelBuilder b("Downstream", 1);
  b.counters({.releaseRate = 70, .trudgels = 40, .save = 38, .minutes = 3})
      .skills({.blocker = 1, .builder = 3, .miner = 1, .digger = 1});
  b.floor(1420, 1600, 72).block(1584, 1600, 32, 72).floor(1380, 1420, 156).floor(0, 1380, 104);
  b.steel(1000, 1032, 40, 104).carve(716, 1100, 120, 136).steel(716, 732, 120, 132).carve(100, 716, 88, 156);
  b.block(84, 100, 48, 156).water(1380, 1420, 144).entrance(1500, 32).exit(300, 156);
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

// Two towers with a hatch on each and the exit on the ground between them. The west tower's east
// face is sheer, with steel in it; a pit waits at its foot. The east tower's crowd walks east first,
// towards a deadly edge, and its west side steps down to a walled ledge. Solution: a miner on the
// west tower (x 323..346) breaks out above the steel and a builder gets that crowd out of the pit
// (x 480..528); a blocker near the east tower's east edge, and a digger through the walled ledge
// (x 1060..1095) below its west side.
Level twoTowers() {
  LevelBuilder b("Two towers", 2);
  b.counters({.releaseRate = 90, .trudgels = 40, .save = 38, .minutes = 3})
      .skills({.blocker = 1, .builder = 1, .miner = 1, .digger = 1});
  Course(b, 16, 140).run(464).pit(48).run(1056);
  b.floor(0, 16, 100).floor(1584, 1600, 100).floor(200, 400, 56).block(200, 216, 36, 56);
  b.steel(340, 400, 96, 112).floor(1100, 1400, 56).block(1040, 1100, 100, 116).block(1040, 1056, 76, 100);
  b.entrance(280, 16).entrance(1300, 16).exit(800, 140);
  return b.build();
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

// Two hatches: the west one on a mesa whose east edge is a deadly drop, with a stepped passage
// hidden inside it; the east one in a pen closed by a thin wall. Solution: a blocker at the mesa's
// edge (x 484..496) and a digger into the passage (x 390..470); on the east side a blocker placed
// right beside the thin wall (x 1258..1262) and made a bomber blows the wall away.
Level mesa() {
  LevelBuilder b("The mesa", 3);
  b.counters({.releaseRate = 60, .trudgels = 40, .save = 37, .minutes = 4})
      .skills({.bomber = 1, .blocker = 2, .digger = 1});
  b.floor(0, 1600, 140).floor(0, 16, 100).floor(1584, 1600, 100).floor(100, 500, 60);
  b.block(100, 116, 40, 60).carve(380, 480, 76, 100).carve(480, 500, 100, 140).piece(1250, 108, 10);
  b.erase(1246, 108, 10).entrance(250, 20).entrance(1400, 100).exit(800, 140);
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

// Islands in a lake, the hatch over the first, the exit on the last and highest. Solution: the
// leader bridges the first channel while the next trudgel blocks behind it; it bashes through the
// rock on the second island, bridges the next channel and builds twice up to the last island; a
// bomber frees the blocker once the way is made.
Level lakeOfIslands() {
  LevelBuilder b("Lake of islands", 4);
  b.counters({.releaseRate = 70, .trudgels = 40, .save = 38, .minutes = 4})
      .skills({.bomber = 1, .blocker = 1, .builder = 4, .basher = 1});
  b.block(60, 400, 100, 116).block(60, 76, 60, 100).block(420, 760, 96, 112).block(560, 600, 56, 96);
  b.block(784, 1100, 108, 124).block(1140, 1500, 88, 104).block(1484, 1500, 48, 88);
  b.water(380, 444, 150).water(744, 808, 150).water(1090, 1154, 150).entrance(150, 60).exit(1400, 88);
  return b.build();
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

// The finale: a hatch each side of the exit's sunken yard. The west crowd faces a steel wall with a
// tunnel beneath it, plugged where it meets the yard; the east crowd, once back from the end wall,
// meets a trap. Solution: a digger before the steel wall (x 320..390, where the floor is not steel)
// and a basher through the tunnel's plug (x 680); the east leader builds twice over the trap while
// the next trudgel blocks behind it, and a bomber frees the blocker once the stair is up.
Level theVeryEnd() {
  LevelBuilder b("The very end", 0);
  b.counters({.releaseRate = 80, .trudgels = 60, .save = 58, .minutes = 4})
      .skills({.bomber = 1, .blocker = 1, .builder = 2, .basher = 1, .digger = 1});
  b.floor(0, 1600, 120).floor(0, 16, 80).floor(1584, 1600, 80).steel(400, 432, 56, 120).steel(200, 320, 120, 136);
  b.carve(300, 700, 136, 152).block(680, 700, 136, 152).carve(700, 900, 120, 152).trap(1100, 120);
  b.entrance(150, 80).entrance(1450, 80).exit(800, 152);
  return b.build();
}

}  // namespace

std::vector<Level> mayhemLevels() {
  return {
      longWalk(),
      steelAndFire(),
      steelMaze(),
      twoCrowds(),
      twoFronts(),
      deepTrouble(),
      twoHills(),
      bothSides(),
      tunnelRun(),
      sinkhole(),
      // On "Taxing to the end" with no climber: the leader builds out of the pit, a blocker on its rim
      // holds the rest while the leader makes the way, and a bomber frees them.
      variant("No way back", {.releaseRate = 90, .trudgels = 60, .save = 56, .minutes = 4},
              {.bomber = 1, .blocker = 1, .builder = 4, .basher = 2}),
      trapsGalore(),
      eastOrWest(),
      archipelago(),
      fourDoors(),
      downstream(),
      specialThree(),
      underPressure(),
      twoTowers(),
      // On "Hold the line", with no blocker: the leader digs a pit by the hatch down to the steel,
      // where the crowd gathers, and one of them bashes out leftwards to the long walk home.
      variant("Dig in", {.releaseRate = 70, .trudgels = 50, .save = 47, .minutes = 4}, {.basher = 1, .digger = 1}),
      meetInTheMiddle(),
      demolition(),
      skyfall(),
      mesa(),
      downTheShaft(),
      tightrope(),
      lakeOfIslands(),
      lastOrders(),
      specialFour(),
      theVeryEnd(),
  };
}

}  // namespace quib
