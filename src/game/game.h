// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/bitmap.h"
#include "data/graphicset.h"
#include "data/level.h"
#include "data/maindata.h"
#include "data/whole_ground.h"
#include "game/anims.h"
#include "game/replay.h"
#include "game/sound_cues.h"

namespace quib {

// Object map cell values (0..127 are trap object indices).
constexpr uint8_t CellNone = 128;
constexpr uint8_t CellExit = 129;
constexpr uint8_t CellTurnLeft = 130;
constexpr uint8_t CellTurnRight = 131;
constexpr uint8_t CellWater = 133;
constexpr uint8_t CellFire = 134;
constexpr uint8_t CellOneWayLeft = 135;
constexpr uint8_t CellOneWayRight = 136;
constexpr uint8_t CellSteel = 137;
constexpr uint8_t CellBlocker = 138;

constexpr int kMapColumns = 416;
constexpr int kMapRows = 47;

struct Trudgel {
  int x = 0;
  int y = 0;
  int dir = 1;
  Action action = Action::Walker;
  int frame = 0;
  bool animDone = false;
  int fallDistance = 0;
  int explosionTimer = 0;
  int floatPhase = 0;
  int bricks = 0;
  bool isClimber = false;
  bool isFloater = false;
  bool blocking = false;
  bool digStarting = false;
  bool removed = false;
  bool exploded = false;
  int explosionAge = 0;
  int particleFrame = 0;
  uint16_t priorActions = 0;
  uint8_t cellHere = CellNone;
  uint8_t cellAhead = CellNone;
  std::array<uint8_t, 9> savedCells{};
  const TrudgelAnim* anim = nullptr;
};

struct ObjectState {
  LevelObject placement;
  const ObjectInfo* info = nullptr;
  int frame = 0;
  bool triggered = false;
};

// The level's objects as a game starts with them: those the graphic set has,
// each at its first frame.
std::vector<ObjectState> startObjects(const Level& level, const GraphicSet& graphicSet);

// Draws the objects over `out` as the play field shows them, testing the
// terrain flags against `terrain`.
void drawObjects(Bitmap& out, const Bitmap& terrain, const std::vector<ObjectState>& objects);

struct GameResult {
  int total = 0;
  int saved = 0;
  int neededPercent = 0;
  int savedPercent = 0;
  bool passed = false;
  bool timeUp = false;
};

// One level being played, advanced tick by tick; a deterministic function of
// the level data and the input calls made between ticks.
class Game {
 public:
  Game(const Level& level, const GraphicSet& graphicSet, const SpecialSet* specialSet, const AnimSet& animSet,
       const MainData& mainData);

  void tick();
  void tickPaused();
  std::vector<int> takeSounds();
  GameResult result() const;

  // Player input.
  void setCursor(int x, int y, bool preferWalkers);
  void hitTest(int& chosen, int& freeIndex, int& count);
  bool assignSkill(Skill skill);
  void setReleaseRateChange(int change);
  void nuke();

  // Drawing of the whole play field (1600 by 160 palette indices).
  void render(Bitmap& out) const;
  static const int8_t* particles();

  // Input log and playback.
  void record(char type, int a, int b, int c);
  Replay recording(int rating, int number) const;
  void play(const Replay& replay);
  // Runs the replay as play() does, calling `afterStep(step, paused)` after each step.
  void play(const Replay& replay, const std::function<void(int, bool)>& afterStep);
  // Runs the replay and, if the game has not finished, the one tick that ends
  // a recorded level; `afterStep` sees that tick as step `frames`.
  void playToEnd(const Replay& replay, const std::function<void(int, bool)>& afterStep = nullptr);

  // Map and terrain access.
  uint8_t readMap(int x, int y) const;
  void writeMap(int x, int y, uint8_t value);
  bool hasPixel(int x, int y) const;
  bool hasPixelClipY(int x, int y, int minY) const;
  void removePixel(int x, int y);
  void applyMask(const Bitmap& mask, int x, int y);

  // State, read by the frontend, the tools and the tests.
  Level level;
  const GraphicSet* graphicSet;
  const AnimSet* animSet;
  const MainData* mainData;
  Bitmap terrain;
  std::vector<uint8_t> objectMap;
  // Counted up by every change of a terrain pixel or a map cell, so that an
  // observer tells a change without comparing the whole of them.
  uint64_t terrainRevision = 0;
  uint64_t mapRevision = 0;
  std::vector<ObjectState> objects;
  std::array<int, 4> entrances{-1, -1, -1, -1};
  std::vector<Trudgel> trudgels;
  std::vector<int> sounds;  // effect numbers: SoundCue values and trap sounds
  std::array<int, 8> skills{};
  int releaseRate = 0;
  int releaseRateChange = 0;
  int totalTrudgels = 0;
  int releasedCount = 0;
  int outCount = 0;
  int savedCount = 0;
  int removedCount = 0;
  int releaseCountdown = 20;
  int introTicks = 0;
  int clockTicks = 0;
  int minutes = 0;
  int seconds = 0;
  bool hatchesOpen = false;
  bool nuking = false;
  bool nukeArming = false;
  int nukeIndex = 0;
  int rateStepPhase = 0;
  int finishCountdown = -1;
  bool finished = false;
  bool timeUp = false;
  int cursorX = -1000;
  int cursorY = -1000;
  bool preferWalkers = false;
  int hovered = -1;
  int hoveredCount = 0;
  int lastSelected = -1;
  std::vector<ReplayEvent> events;
  int tickCount = 0;

 private:
  // State and tick.
  void transition(Trudgel& t, Action action, bool turn);
  void setAnim(Trudgel& t);
  void turnAround(Trudgel& t);
  bool checkTopBoundary(Trudgel& t);
  void removeTrudgel(Trudgel& t);
  void cue(int effect);  // a SoundCue, or a trap's own sound
  void releaseTrudgel();
  void advanceIntro();
  void updateReleaseRate();
  void updateTrudgels();
  bool updateExplosionTimer(Trudgel& t);
  void updateNuke();
  void updateObjects();
  bool checkFinished();

  // Maps.
  void initObjectMap();
  void saveMap(Trudgel& t);
  void setBlockerField(Trudgel& t);
  void restoreMap(Trudgel& t);
  bool overlapsBlockerField(const Trudgel& t) const;

  // Movement.
  bool handle(Trudgel& t);
  void interactWithObjects(Trudgel& t);
  void advanceFrame(Trudgel& t);
  bool handleWalking(Trudgel& t);
  bool handleJumping(Trudgel& t);
  bool handleClimbing(Trudgel& t);
  bool handleHoisting(Trudgel& t);
  bool handleDrowning(Trudgel& t);
  bool handleFalling(Trudgel& t);
  bool handleFloating(Trudgel& t);

  // Tools.
  bool digRow(Trudgel& t, int row);
  bool handleDigging(Trudgel& t);
  bool handleBuilding(Trudgel& t);
  void layBrick(Trudgel& t);
  bool handleBashing(Trudgel& t);
  bool handleMining(Trudgel& t);
  bool handleBlocking(Trudgel& t);
  bool handleOhNoing(Trudgel& t);
  bool handleExploding(Trudgel& t);
  void stopAndWalkBack(Trudgel& t);
  const Bitmap* mask(MaskId id, int frame) const;

  // Skills and cursor.
  struct Selection {
    int chosen = -1;     // the selected trudgel
    int freeIndex = -1;  // the last free trudgel under the cursor
    int count = 0;       // trudgels under the cursor
  };
  Selection findSelection() const;
  void applySelection(const Selection& selection);
  bool isBusy(const Trudgel& t) const;
  bool assignTo(Trudgel* target, Trudgel* alternative, Skill skill);
};

}  // namespace quib
