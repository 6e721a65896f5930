/*
 * Pins down the arithmetic of the engine's value types: vectors, rectangles, affine transforms,
 * sizes and colours. The tests work on plain values with no engine fixture, and favour the
 * boundaries, such as zero vectors, touching edges, singular transforms and out-of-range colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace {

using namespace engine;

TEST(Vec2, LengthNormalizeDotAndDistance) {
  const Vec2 v(3, 4);
  EXPECT_FLOAT_EQ(v.length(), 5);
  EXPECT_FLOAT_EQ(v.getNormalized().length(), 1);
  EXPECT_FLOAT_EQ(v.getNormalized().x, 0.6f);
  EXPECT_FLOAT_EQ(v.dot(Vec2(-4, 3)), 0);
  EXPECT_FLOAT_EQ(v.distance(Vec2(0, 0)), 5);
  EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5);
  Vec2 zero;
  zero.normalize();
  EXPECT_EQ(zero, Vec2::ZERO) << "a zero vector stays zero instead of turning into NaN";
  EXPECT_EQ(Vec2(1, 2) + Vec2(3, 4) * 2, Vec2(7, 10));
}

// The far edges are at 10 + 30 = 40 and 20 + 40 = 60, so the corner (40, 60) is still inside while
// a hundredth beyond either limit is outside.
TEST(Rect, ContainsPointCountsItsEdges) {
  const Rect r(10, 20, 30, 40);
  struct Case {
    Vec2 p;
    bool inside;
  };
  for (const Case& c : std::vector<Case>{{{10, 20}, true},
                                         {{40, 60}, true},
                                         {{25, 40}, true},
                                         {{9.99f, 30}, false},
                                         {{25, 60.01f}, false},
                                         {{41, 61}, false}}) {
    EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
  }
}

TEST(Rect, IntersectsWhenOverlappingOrTouching) {
  const Rect r(0, 0, 10, 10);
  struct Case {
    Rect other;
    bool expected;
  };
  // Sharing an edge counts as intersecting: the rectangle starting at x = 10 touches the right
  // side. The last one spans y from -6 to -1 and so misses the bottom edge by 1.
  for (const Case& c : std::vector<Case>{{{5, 5, 10, 10}, true},
                                         {{10, 0, 5, 5}, true},
                                         {{2, 2, 1, 1}, true},
                                         {{-5, -5, 30, 30}, true},
                                         {{10.5f, 0, 5, 5}, false},
                                         {{0, -6, 5, 5}, false}}) {
    EXPECT_EQ(r.intersectsRect(c.other), c.expected);
    EXPECT_EQ(c.other.intersects(r), c.expected) << "symmetric";
  }
  // The union also covers the gap between the two: x runs from 0 to 25 and y from -5 to 10, which
  // gives 25 by 15.
  EXPECT_EQ(r.unionWithRect(Rect(20, -5, 5, 5)), Rect(0, -5, 25, 15));
}

TEST(AffineTransform, ComposesAppliesAndInverts) {
  const AffineTransform move = AffineTransform::translation(10, 0);
  const AffineTransform turn = AffineTransform::rotation(static_cast<float>(M_PI / 2));
  const AffineTransform both = move * turn;  // turn first, then move
  // The quarter turn takes (1, 0) to (0, 1), and the move then gives (10, 1). In the opposite
  // order the result would be (0, 11).
  const Vec2 p = both.apply(Vec2(1, 0));
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  const Vec2 back = both.inverted().apply(p);
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
  EXPECT_TRUE((AffineTransform::scale(2, 3) * AffineTransform::scale(0.5f, 1.0f / 3)).isIdentity());
  EXPECT_TRUE(AffineTransform::scale(0, 1).inverted().isIdentity()) << "a singular transform inverts to identity";
  // The turn maps (x, y) to (-y, x), so x spans -20 to 0 and y spans 0 to 10. The result is the
  // upright box around the turned corners, with width and height exchanged.
  const Rect box = turn.applyToRect(Rect(0, 0, 10, 20));
  EXPECT_NEAR(box.origin.x, -20, 1e-4);
  EXPECT_NEAR(box.size.width, 20, 1e-4);
  EXPECT_NEAR(box.size.height, 10, 1e-4);
}

TEST(Color, ConvertsBetweenForms) {
  // Half intensity is 0.5 * 255 = 127.5 and rounds up to 128; cutting off the fraction would give
  // 127.
  EXPECT_EQ(Color4B(Color4F(1, 0.5f, 0, 1)), Color4B(255, 128, 0, 255));
  EXPECT_EQ(Color4B(Color4F(2, -1, 0, 0.5f)), Color4B(255, 0, 0, 128)) << "out-of-range floats are clamped";
  const Color4F f(Color4B(51, 102, 255, 0));
  EXPECT_FLOAT_EQ(f.r, 0.2f);
  EXPECT_FLOAT_EQ(f.a, 0);
  // Converting back to three components drops the alpha of 7 and leaves the colour as it was.
  EXPECT_EQ(Color3B(Color4B(Color3B::ORANGE, 7)), Color3B::ORANGE);
  EXPECT_EQ(Size(2, 3) * 2, Size(4, 6));
  EXPECT_EQ(Vec2(Size(2, 3)), Vec2(2, 3));
}

}  // namespace
