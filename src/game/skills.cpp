// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <initializer_list>
#include <span>

#include "game/game.h"
#include "game/rules.h"

namespace quib {

namespace {

// A trudgel in one of these actions, or that was in one before it began to
// fall or got its fuse, is busy (the shrug leaves no bit behind).
constexpr Action kBusyActions[] = {Action::Digger,  Action::Builder,   Action::Basher, Action::Miner,
                                   Action::Blocker, Action::Shrugging, Action::OhNo};
constexpr uint16_t kBusyHistory = rules::priorBits(kBusyActions);

// A trudgel in one of these actions, or with one in its history, takes no
// climber or floater ability.
constexpr Action kNoAbilityActions[] = {Action::Blocker, Action::Splatting, Action::Exploding};
constexpr uint16_t kNoAbilityHistory = rules::priorBits(kNoAbilityActions);

bool isOneOf(Action action, std::span<const Action> actions) {
  return std::find(actions.begin(), actions.end(), action) != actions.end();
}

bool isOneOf(Action action, std::initializer_list<Action> actions) {
  return isOneOf(action, std::span(actions.begin(), actions.size()));
}

// The target if it may take the skill, else the alternative if it may.
Trudgel* pickReceiver(Trudgel* target, Trudgel* alternative, std::initializer_list<Action> allowed) {
  if (isOneOf(target->action, allowed)) return target;
  if (alternative != nullptr && isOneOf(alternative->action, allowed)) return alternative;
  return nullptr;
}

}  // namespace

bool Game::isBusy(const Trudgel& t) const {
  return isOneOf(t.action, kBusyActions) || (t.priorActions & kBusyHistory) != 0;
}

Game::Selection Game::findSelection() const {
  Selection selection;
  int busyIndex = -1;
  for (size_t i = 0; i < trudgels.size(); ++i) {
    const Trudgel& t = trudgels[i];
    if (t.removed) continue;
    const int left = std::max(t.x - t.anim->footX, 0);
    const int top = std::max(t.y - t.anim->footY, 0);
    // Quirk: a box that starts below row 148 is cut at row 160.
    if (cursorX < left || cursorX > left + 12 || cursorY < top || cursorY > std::min(top, 148) + 12) continue;
    ++selection.count;
    if (isBusy(t))
      busyIndex = static_cast<int>(i);
    else
      selection.freeIndex = static_cast<int>(i);
  }
  if (preferWalkers)
    selection.chosen = selection.freeIndex;
  else
    selection.chosen = busyIndex != -1 ? busyIndex : selection.freeIndex;
  return selection;
}

void Game::applySelection(const Selection& selection) {
  hovered = selection.chosen;
  hoveredCount = selection.count;
  if (selection.chosen != -1) lastSelected = selection.chosen;
}

void Game::setCursor(int x, int y, bool prefer) {
  if (x != cursorX || y != cursorY || prefer != preferWalkers) record('C', x, y, prefer ? 1 : 0);
  cursorX = x;
  cursorY = y;
  preferWalkers = prefer;
  applySelection(findSelection());
}

void Game::hitTest(int& chosen, int& freeIndex, int& count) {
  const Selection selection = findSelection();
  chosen = selection.chosen;
  freeIndex = selection.freeIndex;
  count = selection.count;
  if (chosen != -1) lastSelected = chosen;
}

bool Game::assignSkill(Skill skill) {
  record('A', static_cast<int>(skill), 0, 0);
  const Selection selection = findSelection();
  if (selection.chosen != -1) lastSelected = selection.chosen;
  if (selection.count == 0) return false;
  // Quirk: with nobody free under a preferWalkers cursor the skill goes to the last trudgel selected, wherever
  // it is now, and even if it has gone.
  const int target = selection.chosen != -1 ? selection.chosen : lastSelected;
  if (target == -1) return false;
  Trudgel* alternative = selection.freeIndex != -1 ? &trudgels[selection.freeIndex] : nullptr;
  if (!assignTo(&trudgels[target], alternative, skill)) return false;
  cue(CueSkillGiven);
  return true;
}

void Game::setReleaseRateChange(int change) {
  // Only the direction counts; a replay may say anything.
  change = std::clamp(change, -1, 1);
  if (change != releaseRateChange) record('R', change, 0, 0);
  releaseRateChange = change;
}

void Game::nuke() {
  if (nuking) return;
  record('N', 0, 0, 0);
  nuking = true;
  nukeArming = true;
  totalTrudgels = releasedCount;  // Quirk: the result counts only those released, so each saved counts more
}

// Quirk: cellHere and cellAhead are the cells read at the trudgel's last
// object interaction, not fresh reads.
bool Game::assignTo(Trudgel* target, Trudgel* alternative, Skill skill) {
  const int index = static_cast<int>(skill);
  if (index < 0 || index >= kSkillCount || skills[index] <= 0) return false;
  Trudgel* receiver = nullptr;
  switch (skill) {
    case Skill::Climber:
    case Skill::Floater: {
      const bool climber = skill == Skill::Climber;
      if (climber ? target->isClimber : target->isFloater) return false;
      if ((target->priorActions & kNoAbilityHistory) != 0) return false;
      if (isOneOf(target->action, kNoAbilityActions)) return false;
      if (climber) {
        target->isClimber = true;
        // Quirk: only the action value; the shrug's animation plays on until the next change.
        if (target->action == Action::Shrugging) target->action = Action::Walker;
      } else {
        target->isFloater = true;
      }
      break;
    }
    case Skill::Bomber:
      if (target->explosionTimer != 0) return false;
      if (isOneOf(target->action, {Action::Splatting, Action::Frying, Action::OhNo, Action::Exploding})) return false;
      target->explosionTimer = rules::kFuseTicks;
      break;
    case Skill::Blocker:
      if (!isOneOf(target->action,
                   {Action::Walker, Action::Shrugging, Action::Builder, Action::Basher, Action::Miner, Action::Digger}))
        return false;
      if (overlapsBlockerField(*target)) return false;
      transition(*target, Action::Blocker, false);
      break;
    case Skill::Builder:
      if (target->y - target->anim->footY < -5) return false;  // Quirk: the target's height, whoever builds
      receiver = pickReceiver(target, alternative,
                              {Action::Walker, Action::Shrugging, Action::Basher, Action::Miner, Action::Digger});
      if (receiver == nullptr) return false;
      transition(*receiver, Action::Builder, false);
      break;
    case Skill::Basher:
      receiver = pickReceiver(target, alternative,
                              {Action::Walker, Action::Builder, Action::Miner, Action::Digger, Action::Shrugging});
      if (receiver == nullptr || rules::oneWayBlocks(receiver->cellAhead, receiver->dir)) return false;
      if (receiver->cellAhead == CellSteel) {
        cue(CueWarning);
        return false;
      }
      transition(*receiver, Action::Basher, false);
      break;
    case Skill::Miner:
      receiver = pickReceiver(target, alternative,
                              {Action::Walker, Action::Builder, Action::Basher, Action::Digger, Action::Shrugging});
      if (receiver == nullptr || receiver->cellHere == CellSteel) return false;
      if (rules::oneWayBlocks(receiver->cellAhead, receiver->dir)) return false;
      if (receiver->cellAhead == CellSteel) {
        cue(CueWarning);
        return false;
      }
      transition(*receiver, Action::Miner, false);
      break;
    case Skill::Digger:
      if (target->cellHere == CellSteel) return false;  // Quirk: the target's cell, whoever digs
      receiver = pickReceiver(target, alternative,
                              {Action::Walker, Action::Builder, Action::Basher, Action::Miner, Action::Shrugging});
      if (receiver == nullptr) return false;
      transition(*receiver, Action::Digger, false);
      break;
  }
  --skills[index];
  return true;
}

}  // namespace quib
