// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/freedata/level_expander.h"

#include <optional>
#include <stdexcept>

#include "kit/freedata/course.h"
#include "kit/freedata/level_builder.h"
#include "kit/freedata/scenery.h"

namespace quib {
namespace {

// The tails of a level's lists from given sizes on.
struct Mark {
  size_t objects, pieces, steel;

  explicit Mark(const Level& level)
      : objects(level.objects.size()), pieces(level.terrainPieces.size()), steel(level.steelAreas.size()) {}

  // Copies what was appended since the mark: with 3 objects at the mark and 5 now, those at 3 and
  // 4. The lists of `from` must not have shrunk below the mark, or the start would lie past the
  // end.
  void copyTail(const Level& from, Level& to) const {
    to.objects.insert(to.objects.end(), from.objects.begin() + static_cast<ptrdiff_t>(objects), from.objects.end());
    to.terrainPieces.insert(to.terrainPieces.end(), from.terrainPieces.begin() + static_cast<ptrdiff_t>(pieces),
                            from.terrainPieces.end());
    to.steelAreas.insert(to.steelAreas.end(), from.steelAreas.begin() + static_cast<ptrdiff_t>(steel),
                         from.steelAreas.end());
  }
};

// Keeps state from line to line: every shape and walk draws into one builder, and each call hands
// over just what its own line put there.
class Expander {
 public:
  void operator()(const Shorthand& s, const LevelRecord& soFar, Level& added) {
    // Puts nothing into the level; the route is only remembered, so it must come before the
    // scenery line that is to respect it.
    if (s.word == "keep-clear") {
      routes_.push_back({s.args[0], s.args[1], s.args[2]});
      return;
    }
    if (s.word == "scenery") {
      // Scenery grows on a copy of the level so far, not on builder_, which knows only shapes and
      // walks.
      Level level = soFar.level();
      const Mark mark(level);
      addScenery(level, s.args[0], routes_);
      mark.copyTail(level, added);
      return;
    }
    const Mark mark(builder_.level());
    // entrance, exit and trap exist in both sets: a shape takes its x and y from the line, a walk
    // leaves the place to the course.
    if (s.walk) {
      walk(s);
    } else {
      shape(s);
    }
    mark.copyTail(builder_.level(), added);
  }

 private:
  void shape(const Shorthand& s) {
    const std::vector<int>& a = s.args;
    const std::string& w = s.word;
    if (w == "floor") {
      builder_.floor(a[0], a[1], a[2]);
    } else if (w == "block") {
      builder_.block(a[0], a[1], a[2], a[3]);
    } else if (w == "carve") {
      builder_.carve(a[0], a[1], a[2], a[3]);
    } else if (w == "shelf") {
      builder_.shelf(a[0], a[1], a[2], a[3]);
    } else if (w == "steel-plate") {
      builder_.steel(a[0], a[1], a[2], a[3]);
    } else if (w == "ramp") {
      // The two flags are tested in opposite ways: 0 in the third argument gives true, in the
      // fourth 1 does.
      builder_.ramp(a[0], a[1], a[2] == 0, a[3] == 1);
    } else if (w == "entrance") {
      builder_.entrance(a[0], a[1]);
    } else if (w == "exit") {
      builder_.exit(a[0], a[1]);
    } else if (w == "water") {
      builder_.water(a[0], a[1], a[2]);
    } else if (w == "fire") {
      builder_.fire(a[0], a[1]);
    } else if (w == "trap") {
      builder_.trap(a[0], a[1], a[2] == 1);
    } else if (w == "one-way") {
      builder_.oneWay(a[0], a[1], a[2] == 1);
    } else if (w == "course") {
      // A third argument of 1 walks left, anything else right. A second course line replaces the
      // first, and its pieces land in builder_, where the mark finds them.
      course_.emplace(builder_, a[0], a[1], a[2] == 1 ? -1 : 1);
    } else {
      throw std::logic_error("no expansion for " + w);
    }
  }

  void walk(const Shorthand& s) {
    if (!course_) throw std::logic_error("walk before any course");  // the reader refuses that
    Course& c = *course_;
    const std::vector<int>& a = s.args;
    const std::string& w = s.word;
    if (w == "run") {
      c.run(a[0]);
    } else if (w == "gap") {
      c.gap(a[0]);
    } else if (w == "pit") {
      if (a.size() == 1) {
        c.pit(a[0]);
      } else {
        c.pit(a[0], a[1]);
      }
    } else if (w == "pool") {
      c.pool(a[0]);
    } else if (w == "fire-pit") {
      c.firePit(a[0]);
    } else if (w == "wall") {
      c.wall(a[0], a[1]);
    } else if (w == "steel-wall") {
      c.steelWall(a[0], a[1]);
    } else if (w == "one-way-wall") {
      c.oneWay(a[0], a[1], a[2] == 1);
    } else if (w == "trap") {
      c.trap(a[0] == 1);
    } else if (w == "steel-floor") {
      c.steelFloor(a[0]);
    } else if (w == "step") {
      c.step(a[0]);
    } else if (w == "entrance") {
      if (a.empty()) {
        c.entrance();
      } else if (a.size() == 1) {
        c.entrance(a[0]);
      } else {
        c.entrance(a[0], a[1]);
      }
    } else {
      // This branch tests no word, so a new walk word needs its own branch above or it becomes an
      // exit.
      c.exit();
    }
  }

  LevelBuilder builder_{"", 0};
  std::optional<Course> course_;
  std::vector<SceneryRoute> routes_;
};

}  // namespace

ShorthandExpander levelExpander() {
  // Copies of the lambda share one Expander through the pointer, so course and routes survive if
  // the callable is copied.
  return [expander = std::make_shared<Expander>()](const Shorthand& s, const LevelRecord& soFar, Level& added) {
    (*expander)(s, soFar, added);
  };
}

}  // namespace quib
