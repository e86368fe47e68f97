// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The free levels' order from easy to hard inside each rating, as far as the
// game's fixed order table lets them move: a level with a ground of its own
// moves only among such positions of its rating, and a host moves together
// with the level that borrows its ground, as a pair, to another pair of
// positions whose host and borrower have the same two ratings.

#include <array>
#include <vector>

#include "data/levelpack.h"

namespace quib::kit {

constexpr int kPositions = kRatings * kLevelsPerRating;
// Fun's first ten levels are the only ones that may teach one thing.
constexpr int kTutorialPositions = 10;

// What makes a level hard: more clicks that matter, then a lower pass rate.
struct Hardness {
  bool tutorial = false;   // before every other level, whatever its figures
  int clicks = 0;          // skill clicks the solution cannot do without
  double precision = 100;  // pass rate in percent with every click off by up to 4 ticks
};

bool harder(const Hardness& a, const Hardness& b);

// A position is rating * 30 + number.
using Positions = std::array<Hardness, kPositions>;
// order[p] is the position whose level comes to position p.
using Order = std::array<int, kPositions>;

// Positions whose levels may trade places: each unit is one position, or a
// host's position then its borrower's; the units of a group have one shape.
using Unit = std::vector<int>;
std::vector<std::vector<Unit>> movableGroups();

// Pairs of levels of the rating, put in `order`, with the harder one first.
int inversions(const Positions& levels, const Order& order, int rating);
// Tutorials `order` puts outside Fun's first ten positions.
int strayTutorials(const Positions& levels, const Order& order);

// The order with the fewest inversions the search finds, no tutorial astray
// if that can be had; ties leave levels where they are.
Order bestOrder(const Positions& levels);

}  // namespace quib::kit
