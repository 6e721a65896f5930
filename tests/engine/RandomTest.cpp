/*
 * Seeds the engine's shared random generator and checks what it draws: a repeated seed replays the
 * same sequence, integer ranges reach both ends, and real ranges stay within theirs. Every test
 * seeds first, so a failure can be reproduced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/base/Random.h"

namespace {

using engine::Random;

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random::seed(77);
  std::vector<double> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::intRange(0, 1000) + Random::unit());
  Random::seed(77);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::intRange(0, 1000) + Random::unit(), first[i]);
}

TEST(Random, IntegerRangesIncludeBothEnds) {
  Random::seed(3);
  struct Case {
    int min, max;
  };
  for (const Case& c : std::vector<Case>{{3, 5}, {-2, 2}, {7, 7}, {5, 3}}) {
    std::set<int> seen;
    // A case has at most five values, so 500 draws are all but sure to meet each one. The swapped
    // pair {5, 3} must give 3, 4 and 5: |3 - 5| + 1 = 3 distinct values.
    for (int i = 0; i < 500; ++i) {
      const int v = engine::random(c.min, c.max);
      EXPECT_GE(v, std::min(c.min, c.max));
      EXPECT_LE(v, std::max(c.min, c.max));
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), std::abs(c.max - c.min) + 1) << c.min << ".." << c.max;
  }
  // The widest range must not overflow (UBSan would stop here).
  for (int i = 0; i < 100; ++i) Random::intRange(INT_MIN, INT_MAX);
}

TEST(Random, RealRangesStayInsideTheirBounds) {
  Random::seed(9);
  double lowest = 1, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    const float v = engine::random(3.0f, 5.0f);
    EXPECT_GE(v, 3.0f);
    EXPECT_LE(v, 5.0f);
    const double u = engine::rand_0_1();
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);
  }
  // About 20 of 2000 even draws fall in each outer hundredth.
  EXPECT_LT(lowest, 0.01);
  EXPECT_GT(highest, 0.99);
}

}  // namespace
