// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/solver.h"

#include <algorithm>
#include <random>

namespace quib::kit {

namespace {

// Long enough for any time limit; the game ends itself well before.
constexpr int kTickLimit = 20000;

// A rule's bookkeeping during one play.
struct RuleState {
  // Counts clicks that took effect, not different trudgels: with `again`, one trudgel can add to
  // it several times.
  int given = 0;
  // Index of the trudgel that got the rule's first skill. While it is -1 it equals no index, so a
  // rule that refers here through `same` matches nobody.
  int firstTarget = -1;
  std::vector<bool> targets;  // by trudgel index
};

// A rule with its searched spans fixed.
struct FixedRule {
  // Points into the script's own rule list, so the script must outlive this and its list must not
  // change during a play.
  const SolveRule* rule = nullptr;
  std::optional<int> x;
  int tick = 0;
};

// Hands out the values in the order searchedSpans lists the spans: rule by rule, x before tick.
// The two functions must change together, or values land on the wrong spans. With x=10..20 tick=5
// in rule 1 and tick=0..100 in rule 2, the values {15, 50} set x to 15 and the second tick to 50.
std::vector<FixedRule> fixRules(const SolveScript& script, const std::vector<int>& values) {
  std::vector<FixedRule> fixed;
  size_t next = 0;
  // A fixed span uses up no value. A searched one falls back to its low end when the values run
  // out.
  auto take = [&](const Span& span) { return span.searched() && next < values.size() ? values[next++] : span.low; };
  for (const SolveRule& rule : script.rules) {
    FixedRule f{&rule, std::nullopt, 0};
    if (rule.x) f.x = take(*rule.x);
    f.tick = take(rule.tick);
    fixed.push_back(f);
  }
  return fixed;
}

std::vector<Span> searchedSpans(const SolveScript& script) {
  std::vector<Span> spans;
  for (const SolveRule& rule : script.rules) {
    if (rule.x && rule.x->searched()) spans.push_back(*rule.x);
    if (rule.tick.searched()) spans.push_back(rule.tick);
  }
  return spans;
}

bool actionAllowed(const SolveRule& rule, Action action) {
  // An `on` list replaces the defaults below altogether, for these three skills too.
  if (!rule.on.empty()) return std::find(rule.on.begin(), rule.on.end(), action) != rule.on.end();
  switch (rule.skill) {
    case Skill::Climber:
    case Skill::Floater:
    case Skill::Bomber:
      return true;
    default:
      // The remaining skills go to walkers unless the rule says otherwise.
      return action == Action::Walker;
  }
}

// Where the trudgel stands when it reaches column x walking its way: the rule
// matches for the few ticks a walker needs to pass the column.
bool atColumn(const Trudgel& t, int x, int dir) {
  if (dir != 0 && (t.dir < 0) != (dir < 0)) return false;
  // The window is four columns long in the walking direction: for x = 100 it covers 100 to 103
  // going right and 100 down to 97 going left.
  return t.dir < 0 ? t.x <= x && t.x > x - 4 : t.x >= x && t.x < x + 4;
}

// Terrain at body height a few pixels ahead: the trudgel is about to turn or to bash.
bool wallAhead(const Game& game, const Trudgel& t) {
  const int dir = t.dir < 0 ? -1 : 1;
  // At x = 50 facing left this probes columns 47 down to 42, all in the row 8 above the trudgel's
  // y.
  for (int d = 3; d <= 8; ++d)
    if (game.hasPixel(t.x + dir * d, t.y - 8)) return true;
  return false;
}

bool matches(const Game& game, const FixedRule& f, const std::vector<RuleState>& states, const Trudgel& t, int index) {
  const SolveRule& rule = *f.rule;
  if (t.removed || !actionAllowed(rule, t.action)) return false;
  // `same` is 1-based and the states are 0-based, hence the minus one; 0 means the rule has no
  // such tie.
  if (rule.same != 0 && states[rule.same - 1].firstTarget != index) return false;
  if (t.y < rule.y.low || t.y > rule.y.high) return false;
  if (rule.wall && !wallAhead(game, t)) return false;
  return !f.x || atColumn(t, *f.x, rule.dir);
}

// Points the cursor at trudgel `index` and clicks the skill; the trudgel the
// game actually chose, or -1 when the click did nothing.
int click(Game& game, int index, Skill skill) {
  const Trudgel& t = game.trudgels[index];
  const int left = std::max(t.x - t.anim->footX, 0) + 6;
  const int top = std::max(t.y - t.anim->footY, 0) + 6;
  game.setCursor(left, top, true);
  // The second placement is tried only when the first did not leave the wanted trudgel hovered.
  if (game.hovered != index) game.setCursor(left, top, false);
  // The hovered trudgel can still be a different one, for instance in a crowd. Its index is
  // returned so that the caller books the skill to the one that was hovered.
  const int chosen = game.hovered != -1 ? game.hovered : index;
  return game.assignSkill(skill) ? chosen : -1;
}

// Runs the rules in script order before a game tick. States are updated at once, so a rule's first
// success can release a later rule that waits on it within the same call.
void applyRules(Game& game, const std::vector<FixedRule>& rules, std::vector<RuleState>& states,
                std::array<int, kSkillCount>& used) {
  for (size_t r = 0; r < rules.size(); ++r) {
    const FixedRule& f = rules[r];
    const SolveRule& rule = *f.rule;
    RuleState& state = states[r];
    if (game.tickCount < f.tick || (rule.count != 0 && state.given >= rule.count)) continue;
    if (rule.after != 0 && states[rule.after - 1].given == 0) continue;
    // Growing keeps the marks already set and adds unmarked places for trudgels that have joined
    // since.
    state.targets.resize(game.trudgels.size(), false);
    for (size_t i = 0; i < game.trudgels.size(); ++i) {
      // Checked again for each trudgel, because one pass can give several skills and reach the
      // limit midway.
      if (rule.count != 0 && state.given >= rule.count) break;
      const int index = static_cast<int>(i);
      if ((state.targets[i] && !rule.again) || !matches(game, f, states, game.trudgels[i], index)) continue;
      const int chosen = click(game, index, rule.skill);
      // A click without effect changes no bookkeeping, so the rule can try again on the next tick.
      if (chosen < 0) continue;
      state.targets.resize(game.trudgels.size(), false);
      state.targets[chosen] = true;
      if (state.given++ == 0) state.firstTarget = chosen;
      ++used[static_cast<int>(rule.skill)];
    }
  }
}

// One more saved outweighs the length as long as a replay stays under 100000 frames: 10 saved in
// 3000 frames scores 997000, 9 saved scores at most 900000. Among equal counts the shorter replay
// wins.
int score(const SolveOutcome& outcome) { return outcome.result.saved * 100000 - outcome.replay.frames; }

}  // namespace

SolveOutcome playScript(const LevelWorld& world, const SolveScript& script, const std::vector<int>& values) {
  const std::vector<FixedRule> rules = fixRules(script, values);
  std::vector<RuleState> states(rules.size());
  SolveOutcome outcome;
  const std::unique_ptr<Game> game = world.makeGame();
  game->setReleaseRateChange(script.releaseRateChange);
  while (!game->finished && game->tickCount < kTickLimit) {
    // Clicks come before the tick, so the game acts on them in that same step.
    applyRules(*game, rules, states, outcome.used);
    game->tick();
  }
  outcome.replay = game->recording(script.rating, script.number);
  outcome.result = game->result();
  outcome.tries = 1;
  return outcome;
}

SolveOutcome solve(const LevelWorld& world, const SolveScript& script) {
  const std::vector<Span> spans = searchedSpans(script);
  std::vector<int> values;
  // The first play takes the middle of each span, rounded toward zero: 100..111 starts at 105.
  for (const Span& span : spans) values.push_back((span.low + span.high) / 2);
  SolveOutcome best = playScript(world, script, values);
  std::vector<int> bestValues = values;
  // Seeded by the level so that a script always gives the same replay.
  std::mt19937 random(static_cast<unsigned>(script.rating * 100 + script.number));
  int tries = 1;
  // Without searched spans another play would only repeat the first, so the loop is skipped. The
  // first play has already run, even when the script asks for fewer tries.
  for (; tries < script.tries && !best.result.passed && !spans.empty(); ++tries) {
    values = bestValues;
    // About half the tries redraw every span to explore; the others start from the best values so
    // far and shift some of them.
    const bool fresh = random() % 2 == 0;
    for (size_t v = 0; v < spans.size(); ++v) {
      const Span& span = spans[v];
      if (fresh) {
        values[v] = std::uniform_int_distribution<int>(span.low, span.high)(random);
      } else if (random() % spans.size() == 0) {
        // A shift reaches an eighth of the span's width, but at least 1: 0..80 moves by up to 10,
        // 5..8 by up to 1. Each span has about a one in spans.size() chance of a shift, so on
        // average one is changed per try.
        const int reach = std::max(1, (span.high - span.low) / 8);
        values[v] =
            std::clamp(values[v] + std::uniform_int_distribution<int>(-reach, reach)(random), span.low, span.high);
      }
    }
    SolveOutcome outcome = playScript(world, script, values);
    if (score(outcome) > score(best)) {
      best = std::move(outcome);
      bestValues = values;
    }
  }
  best.tries = tries;
  return best;
}

}  // namespace quib::kit
