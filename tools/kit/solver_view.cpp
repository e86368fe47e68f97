// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/solver_view.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "data/files.h"
#include "data/levelpack.h"
#include "game/level_world.h"
#include "kit/autosolve.h"

namespace quib::kit {

namespace {

// Searches levels without a script and sets each win against the level's intended solution.
// searchLevel does one level: it asks isTutorial first, then builds the world, runs autosolve and
// lets spoils judge the win. printSolverViews pairs figures and views by index, so both lists must
// be in the same order. The two helpers here reduce per-skill counts to the sum and the number of
// different skills, which spoils compares.
int total(const std::array<int, kSkillCount>& used) { return std::accumulate(used.begin(), used.end(), 0); }

int kinds(const std::array<int, kSkillCount>& used) {
  return static_cast<int>(std::count_if(used.begin(), used.end(), [](int n) { return n > 0; }));
}

}  // namespace

bool isTutorial(const std::string& levelsDir, int rating, int number) {
  // The number goes in unchanged and padded to two digits: rating 2, number 7 reads "2-07.txt".
  // The printed table shows the same level as 8.
  const std::string path =
      joinPath(levelsDir, std::to_string(rating) + "-" + (number < 10 ? "0" : "") + std::to_string(number) + ".txt");
  if (!fileExists(path)) return false;
  const Bytes text = readFile(path);
  std::istringstream lines(std::string(text.begin(), text.end()));
  std::string line;
  while (std::getline(lines, line)) {
    // getline leaves the carriage return of a CRLF file on the line, which would defeat the exact
    // comparison below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "tutorial") return true;
  }
  return false;
}

bool spoils(const std::array<int, kSkillCount>& win, const std::array<int, kSkillCount>& intended) {
  // With no intended skills there is nothing to undercut, yet a win without skills would meet the
  // test below as 0 <= 0.
  if (total(intended) == 0) return false;
  // Two thirds in whole numbers, without rounding: against 9 intended skills a win with 6 spoils
  // (18 <= 18), while one with 7 does not (21 > 18) unless it uses fewer kinds.
  return 3 * total(win) <= 2 * total(intended) || kinds(win) < kinds(intended);
}

SolverView searchLevel(const std::string& dataDir, const std::string& levelsDir, const LevelFigures& figures,
                       const SolverViewOptions& options) {
  SolverView view;
  view.tutorial = isTutorial(levelsDir, figures.rating, figures.number);
  // Leaves before the level is loaded or searched; the other members keep their defaults.
  if (view.tutorial) return view;
  const LevelWorld world(dataDir, figures.rating, figures.number);
  SearchOptions search;
  search.seconds = options.seconds;
  search.jobs = options.jobs;
  const AutosolveOutcome outcome = autosolve(world, figures.rating, figures.number, search);
  view.solved = outcome.search.found;
  view.seconds = outcome.search.progress.seconds;
  view.states = outcome.search.progress.states;
  view.used = outcome.search.used;
  // An intended solution counts only if its replay exists and passes; without one, no win can
  // spoil it.
  view.spoils = view.solved && figures.hasReplay && figures.passed && spoils(view.used, figures.used);
  return view;
}

void printSolverViews(const std::vector<LevelFigures>& levels, const std::vector<SolverView>& views) {
  std::printf("\nthe search's view:\n%-10s %-8s %7s %10s  %s\n", "level", "result", "seconds", "states",
              "skills of its win / intended / given");
  int solved = 0;
  int spoiled = 0;
  int searched = 0;
  for (size_t i = 0; i < levels.size() && i < views.size(); ++i) {
    const LevelFigures& f = levels[i];
    const SolverView& v = views[i];
    const std::string name = std::string(ratingName(f.rating)) + " " + std::to_string(f.number + 1);
    if (v.tutorial) {
      std::printf("%-10s tutorial, passed over\n", name.c_str());
      continue;
    }
    // Comes after the tutorial check, so the "of %d searched" figure leaves tutorials out.
    ++searched;
    solved += v.solved ? 1 : 0;
    spoiled += v.spoils ? 1 : 0;
    std::printf("%-10s %-8s %7.1f %10llu  %s / %s / %s%s\n", name.c_str(), v.solved ? "solved" : "unsolved", v.seconds,
                v.states, v.solved ? skillsText(v.used).c_str() : "-", skillsText(f.used).c_str(),
                skillsText(f.given).c_str(), v.spoils ? "  SPOILS" : "");
  }
  std::printf("  levels the search solved %d of %d searched\n", solved, searched);
  std::printf("  levels whose intended solution a win spoils %d\n", spoiled);
}

}  // namespace quib::kit
