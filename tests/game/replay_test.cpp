// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "game/trace.h"
#include "support/game_fixture.h"

namespace quib {
namespace {

using test::fillTerrain;
using test::GameWorld;

// Covers replays from text to playback. A Replay holds a level, a frame count and events stamped
// with steps; it is saved and parsed as lines of text, recorded from a live game, and fed back
// into a fresh one. Playback works only from the same start, so each game is made from the same
// world and given the same terrain before any step runs. Traces then compare the two runs step by
// step, and against files kept beside the tests. The later tests pin the awkward cases: the
// finishing tick, events out of order, and a feed that starts midway.
TEST(ReplayText, SavesTheDocumentedLines) {
  Replay replay{1, 3, 900, {{40, 'C', 152, 101, 0}, {41, 'A', 0, 0, 0}, {50, 'R', -1, 0, 0}, {60, 'N', 0, 0, 0}}};
  const std::string text = replay.save();
  EXPECT_EQ(text, "quibrant replay 1\nlevel 1 3\n40 C 152 101 0\n41 A 0\n50 R -1\n60 N\nend 900\n");
  Replay back;
  ASSERT_TRUE(Replay::parse(text, back));
  EXPECT_EQ(back.rating, 1);
  EXPECT_EQ(back.number, 3);
  EXPECT_EQ(back.frames, 900);
  EXPECT_EQ(back.events, replay.events);
  EXPECT_EQ(Replay{}.save(), "quibrant replay 1\nlevel 0 0\nend 0\n");
}

TEST(ReplayText, ParseCases) {
  struct Case {
    const char* text;
    bool ok;
    int frames;
    size_t events;
  };
  // Order is free: the header may follow the end line, the last end line wins, and an event may
  // lie past it. A level or end line short of numbers fails, and so does a text without the
  // header, though frames then keeps the 4 already read.
  const Case cases[] = {
      {"quibrant replay 7\nlevel 2 4\nend 5", true, 5, 0},
      {"# note\n\nend 3\n5 P\nquibrant replay\n", true, 3, 1},
      {"quibrant replay 1\r\nlevel 1 2\r\n4 A 3\r\nend 9\r\n", true, 9, 1},
      {"quibrant replay 1\nend\n", false, 0, 0},
      {"quibrant replay 1\nlevel 1\nend 4\n", false, 0, 0},
      {"level 1 2\nend 4\n", false, 4, 0},
      {"quibrant replay 1\n7\nend 4\n", false, 0, 0},
      {"quibrant replay 1\nend 4\nend 6\n  12   C 1\n", true, 6, 1},
  };
  for (const Case& c : cases) {
    Replay replay;
    // The leftover 77 must vanish even when parsing fails, which shows that parse resets its
    // result.
    replay.frames = 77;
    EXPECT_EQ(Replay::parse(c.text, replay), c.ok) << c.text;
    EXPECT_EQ(replay.frames, c.frames) << c.text;
    EXPECT_EQ(replay.events.size(), c.events) << c.text;
  }
  Replay replay;
  ASSERT_TRUE(Replay::parse("quibrant replay 1\n12 C 1\nend 2\n", replay));
  // Numbers missing at the end of an event line are read as 0.
  EXPECT_EQ(replay.events[0], (ReplayEvent{12, 'C', 1, 0, 0}));
}

TEST(ReplayText, ParseNeverThrows) {
  std::string text = "quibrant replay 1\n";
  uint32_t state = 1;
  for (int i = 0; i < 4000; ++i) {
    // A fixed seed and unsigned wraparound give the same bytes on every run, and the top byte of
    // the state becomes the next character. Each longer prefix is parsed, so the text gets cut off
    // at many odd places.
    state = state * 1664525u + 1013904223u;
    text += static_cast<char>(state >> 24);
    if (i % 97 == 0) text += "\n99999999999999999999 A -99999999999999\n";
    Replay replay;
    Replay::parse(text, replay);
  }
}

// A level with one entrance, a floor, a wall, steel and water.
GameWorld scenarioWorld() {
  GameWorld world;
  world.level.releaseRate = 90;
  world.level.trudgelCount = 8;
  world.level.timeLimit = 1;
  LevelObject entrance;
  entrance.id = test::kEntranceObject;
  entrance.x = 160;
  entrance.y = 40;
  LevelObject water;
  water.id = test::kWaterObject;
  water.x = 420;
  water.y = 96;
  world.level.objects = {entrance, water};
  world.level.steelAreas = {{320, 100, 16, 12}};
  return world;
}

// Run this on each game before its first step, for live play and playback alike, or their traces
// part. It gives a floor from x 100 to 499 with its top at y 100, a wall 30 high at 300 and one 20
// high at 130.
void shapeTerrain(Game& game) {
  fillTerrain(game, 100, 100, 400, 60);
  fillTerrain(game, 300, 70, 6, 30);
  fillTerrain(game, 130, 80, 4, 20);
}

// Steps count from 0, and paused steps count too.
struct Input {
  int step;
  int trudgel;  // aimed at with the cursor; -1: no cursor move
  char kind;    // a skill digit, 'P' pause, '+'/'-'/'0' rate, 'N' nuke
};

// Plays the inputs live, returning the trace the way traceReplay prints it.
std::string playLive(Game& game, const std::vector<Input>& inputs, int steps) {
  Tracer tracer(game);
  std::string trace = tracer.block("init", {});
  for (int step = 0; step < steps && !game.finished; ++step) {
    bool paused = false;
    // The whole list is searched at each step, so inputs need not be sorted; those of one step act
    // in list order.
    for (const Input& input : inputs) {
      if (input.step != step) continue;
      if (input.trudgel >= 0 && input.trudgel < static_cast<int>(game.trudgels.size())) {
        const Trudgel& t = game.trudgels[input.trudgel];
        // This point lies inside a walker's selection box, which reaches from x - 8 to x + 4 and
        // from y - 10 to y + 2. An index not yet in the game skips the move, but the skill below
        // is still tried with the cursor where it was.
        game.setCursor(t.x - 2, t.y - 5, false);
      }
      if (input.kind >= '0' && input.kind <= '7' && input.trudgel >= 0)
        game.assignSkill(static_cast<Skill>(input.kind - '0'));
      if (input.kind == 'P') paused = true;
      if (input.kind == '+') game.setReleaseRateChange(1);
      if (input.kind == '-') game.setReleaseRateChange(-1);
      if (input.kind == '=') game.setReleaseRateChange(0);
      if (input.kind == 'N') game.nuke();
    }
    // The pause waits until the step's other inputs are applied, so a step makes exactly one tick,
    // paused or not.
    if (paused)
      game.tickPaused();
    else
      game.tick();
    trace += tracer.block("step " + std::to_string(step) + (paused ? " P" : " T"), game.takeSounds());
  }
  return trace;
}

// Step 150 asks for two skills on the same trudgel, and trudgel 2 is given the same skill at 110
// and 111, so both order within a step and a repeat reach the log.
const std::vector<Input> kToolsInputs = {
    {60, 0, '4'},  {70, -1, '+'}, {80, -1, '='}, {95, 1, '5'},  {110, 2, '7'},  {111, 2, '7'},  {125, 3, '3'},
    {140, 4, '2'}, {150, 5, '0'}, {150, 5, '1'}, {160, 6, '6'}, {200, -1, 'P'}, {201, -1, 'P'},
};
const std::vector<Input> kNukeInputs = {
    {10, -1, 'P'}, {11, -1, 'P'}, {50, -1, '+'}, {58, -1, '='}, {100, 0, '0'}, {120, 1, '3'}, {150, -1, 'N'},
};

// The name is also the golden file's name, so renaming a scenario means renaming its file.
struct Scenario {
  const char* name;
  const std::vector<Input>* inputs;
  int steps;
};
const Scenario kScenarios[] = {{"tools", &kToolsInputs, 260}, {"nuke", &kNukeInputs, 400}};

TEST(Playback, RecordThenPlayGivesTheSameTraceAndLog) {
  const GameWorld world = scenarioWorld();
  for (const Scenario& scenario : kScenarios) {
    auto live = world.make();
    shapeTerrain(*live);
    std::string liveTrace = playLive(*live, *scenario.inputs, scenario.steps);
    const Replay replay = live->recording(0, 0);
    // A replay's trace ends with one tick after its last frame. A live run cut off by the step
    // limit lacks that tick, so it is added here, after the recording was taken. A finished run
    // already holds it.
    if (!live->finished) {
      live->tick();
      liveTrace += Tracer(*live).block("step " + std::to_string(replay.frames) + " T", live->takeSounds());
    }
    auto again = world.make();
    shapeTerrain(*again);
    EXPECT_EQ(traceReplay(*again, replay), liveTrace) << scenario.name;
    EXPECT_EQ(again->events, replay.events) << scenario.name;
  }
}

TEST(Playback, GoldenTraces) {
  const GameWorld world = scenarioWorld();
  for (const Scenario& scenario : kScenarios) {
    auto live = world.make();
    shapeTerrain(*live);
    playLive(*live, *scenario.inputs, scenario.steps);
    auto again = world.make();
    shapeTerrain(*again);
    const std::string trace = traceReplay(*again, live->recording(0, 0));
    const std::string path = std::string(QUIB_SOURCE_DIR) + "/tests/game/golden/" + scenario.name + ".trace";
    // Setting the variable to anything, even an empty text, rewrites the file. The temporary
    // stream closes at the end of the statement, so the read below sees the whole trace.
    if (std::getenv("QUIB_UPDATE_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << trace;
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(trace, golden.str()) << scenario.name;
  }
}

TEST(Playback, StopsJustBeforeTheFinishingTick) {
  GameWorld world;
  world.level.trudgelCount = 1;
  world.level.objects = {};
  auto live = world.make();
  test::placeTrudgel(*live, 300, 150, Action::Faller);
  live->totalTrudgels = 1;
  test::runTicks(*live, 100);
  ASSERT_TRUE(live->finished);
  const Replay replay = live->recording(0, 0);
  EXPECT_EQ(replay.frames, 5);  // removed in the fifth tick, finished at the start of the sixth

  auto again = world.make();
  test::placeTrudgel(*again, 300, 150, Action::Faller);
  again->play(replay);
  EXPECT_FALSE(again->finished);
  EXPECT_EQ(again->tickCount, 5);
  again->tick();
  EXPECT_TRUE(again->finished);

  // playToEnd adds that tick as step 5, but not to a replay that runs on past the end.
  for (const int frames : {5, 10}) {
    Replay run = replay;
    run.frames = frames;
    auto game = world.make();
    test::placeTrudgel(*game, 300, 150, Action::Faller);
    std::vector<int> steps;
    game->playToEnd(run, [&](int step, bool) { steps.push_back(step); });
    EXPECT_TRUE(game->finished) << frames;
    // The finishing tick is reported as step 5 but does not raise tickCount, which stays at 5.
    EXPECT_EQ(game->tickCount, 5) << frames;
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5})) << frames;
  }
}

TEST(Playback, SameTickEventsInOrderAndStaleEventsStopInput) {
  GameWorld world;
  auto game = world.make();
  fillTerrain(*game, 0, 100, 1600, 60);
  test::placeTrudgel(*game, 300, 100);
  std::vector<std::pair<int, bool>> steps;
  Replay replay{0,
                0,
                6,
                {{1, 'R', 1, 0, 0},
                 {1, 'P', 0, 0, 0},
                 {1, 'R', 0, 0, 0},
                 {3, 'N', 0, 0, 0},
                 {2, 'R', -1, 0, 0},
                 {4, 'P', 0, 0, 0}}};
  game->play(replay, [&](int step, bool paused) { steps.emplace_back(step, paused); });
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_TRUE(steps[1].second);
  EXPECT_FALSE(steps[4].second);  // behind the stale event at tick 2
  EXPECT_TRUE(game->nuking);
  EXPECT_EQ(game->releaseRateChange, 0);
  // Both rate changes are logged ahead of the pause, although the replay names the pause between
  // them: a pause takes effect only when the step is run.
  EXPECT_EQ(game->events,
            (std::vector<ReplayEvent>{{1, 'R', 1, 0, 0}, {1, 'R', 0, 0, 0}, {1, 'P', 0, 0, 0}, {3, 'N', 0, 0, 0}}));
}

// A replay may name any release-rate change: only its direction counts.
TEST(Playback, ReleaseRateChangesOfAnySizeCountAsOneStep) {
  GameWorld world;
  // The lowest int is written as a difference because 2147483648 does not fit an int, and the list
  // needs a single type.
  for (const int change : {2147483647, -2147483647 - 1}) {
    auto game = world.make();
    const int before = game->releaseRate;
    game->play(Replay{0, 0, 40, {{1, 'R', change, 0, 0}}});
    const int direction = change > 0 ? 1 : -1;
    EXPECT_EQ(game->releaseRateChange, direction);
    EXPECT_EQ(game->events, (std::vector<ReplayEvent>{{1, 'R', direction, 0, 0}}));
    EXPECT_EQ(game->releaseRate == before, direction < 0) << "the level's own rate is the floor";
  }
}

// A feed sought to a step goes on as the straight feed would from there, also
// past an event stamped out of order, which holds back every later one.
TEST(Playback, SeekingGoesOnAsTheStraightFeed) {
  GameWorld world;
  const auto start = world.make();
  fillTerrain(*start, 0, 100, 1600, 60);
  test::placeTrudgel(*start, 300, 100);
  const Replay replay{0,
                      0,
                      9,
                      {{1, 'R', 1, 0, 0},
                       {3, 'P', 0, 0, 0},
                       {5, 'C', 300, 95, 0},
                       {5, 'A', 0, 0, 0},
                       {4, 'N', 0, 0, 0},
                       {7, 'R', -1, 0, 0}}};
  Game whole = *start;
  whole.play(replay);
  auto straight = std::make_unique<Game>(*start);
  ReplayFeed feed(replay);
  // The last round seeks to step 9, the end, where nothing may be left to do.
  for (int at = 0; at <= replay.frames; ++at) {
    Game copy = *straight;  // the straight run's state at this step
    ReplayFeed sought(replay);
    sought.seek(at);
    while (!sought.done(copy)) sought.step(copy);
    EXPECT_EQ(copy.events, whole.events) << "sought to " << at;
    EXPECT_EQ(copy.tickCount, whole.tickCount) << "sought to " << at;
    // The straight run moves on only after the copy was taken, so the copy holds the state before
    // step at.
    if (!feed.done(*straight)) feed.step(*straight);
  }
  EXPECT_FALSE(straight->nuking);
  // Four unpaused ticks bring the trudgel to x 304 by step 5, with a box from 296 to 308, so the
  // cursor at 300 still hits it.
  EXPECT_TRUE(straight->trudgels[0].isClimber);
}

}  // namespace
}  // namespace quib
