#include <gtest/gtest.h>

#include <vector>

#include "ui/Easing.h"

namespace {

// Each curve at a quarter and at half of its frames, as a fraction of the way from start to end.
TEST(Easing, EveryCurveAtAQuarterAndAtHalfway) {
  struct Case {
    Easing::eFUNCTION type;
    double quarter, half;
  };
  const std::vector<Case> cases = {
      {Easing::LINEAR, 0.25, 0.5},
      {Easing::QUAD_IN, 0.0625, 0.25},
      {Easing::QUAD_OUT, 0.4375, 0.75},
      {Easing::QUAD_IN_OUT, 0.125, 0.5},
      {Easing::CUBIC_IN, 0.015625, 0.125},
      {Easing::CUBIC_OUT, 0.578125, 0.875},
      {Easing::CUBIC_IN_OUT, 0.0625, 0.5},
      {Easing::QUART_IN, 0.00390625, 0.0625},
      {Easing::QUART_OUT, 0.68359375, 0.9375},
      {Easing::QUART_IN_OUT, 0.03125, 0.5},
      {Easing::QUINT_IN, 0.0009765625, 0.03125},
      {Easing::QUINT_OUT, 0.7626953125, 0.96875},
      {Easing::QUINT_IN_OUT, 0.015625, 0.5},
      {Easing::SINE_IN, 0.0761205, 0.2928932},
      {Easing::SINE_OUT, 0.3826834, 0.7071068},
      {Easing::SINE_IN_OUT, 0.1464466, 0.5},
      {Easing::EXPO_IN, 0.0055243, 0.03125},
      {Easing::EXPO_OUT, 0.8232233, 0.96875},
      {Easing::EXPO_IN_OUT, 0.015625, 0.5},
      {Easing::CIRC_IN, 0.0317542, 0.1339746},
      {Easing::CIRC_OUT, 0.6614378, 0.8660254},
      {Easing::CIRC_IN_OUT, 0.0669873, 0.5},
  };
  ASSERT_EQ(cases.size(), 22u);
  for (const Case& c : cases) {
    // From 10 to 110 over 8 frames; and downwards, from 110 to 10.
    Easing up(c.type, 10.0, 110.0, 8);
    Easing down(c.type, 110, 10, 8);
    for (int i = 0; i < 2; ++i) {
      up.update();
      down.update();
    }
    EXPECT_NEAR(up.getValue(), 10 + 100 * c.quarter, 1e-5) << c.type;
    EXPECT_NEAR(down.getValue(), 110 - 100 * c.quarter, 1e-5) << c.type;
    for (int i = 0; i < 2; ++i) up.update();
    EXPECT_NEAR(up.getValue(), 10 + 100 * c.half, 1e-5) << c.type;
    EXPECT_DOUBLE_EQ(up.getProgress(), 0.5);
    for (int i = 0; i < 4; ++i) up.update();
    EXPECT_DOUBLE_EQ(up.getValue(), 110) << c.type;
  }
}

TEST(Easing, StartAndEndOfTheFrames) {
  // Frame 0 is the start on every curve but exponential-in, which keeps Penner's 1/1024 there.
  Easing expoIn(Easing::EXPO_IN, 0.0, 1024.0, 10);
  EXPECT_DOUBLE_EQ(expoIn.getValue(), 1.0);
  Easing cubic(Easing::CUBIC_OUT, 3.0, 0.0, 45);
  EXPECT_DOUBLE_EQ(cubic.getValue(), 3.0);
  // The end value is exact at the last frame and stays after it.
  Easing expoOut(Easing::EXPO_OUT, 7.0, -3.0, 45);
  for (int i = 0; i < 44; ++i) expoOut.update();
  EXPECT_NE(expoOut.getValue(), -3.0);
  EXPECT_FALSE(expoOut.isEnd());
  expoOut.update();
  EXPECT_DOUBLE_EQ(expoOut.getValue(), -3.0);
  EXPECT_DOUBLE_EQ(expoOut.getProgress(), 1.0);
  expoOut.update();
  EXPECT_DOUBLE_EQ(expoOut.getValue(), -3.0);
  EXPECT_DOUBLE_EQ(expoOut.getProgress(), 1.0) << "progress stops at 1";
}

TEST(Easing, ResetToEndAndOddInputs) {
  Easing tween(Easing::QUAD_IN, 0, 100, 10);
  tween.update();
  tween.toEnd();
  EXPECT_TRUE(tween.isEnd());
  EXPECT_DOUBLE_EQ(tween.getValue(), 100);
  tween.reset(50.0, 60.0, 4);
  EXPECT_EQ(tween.getType(), Easing::QUAD_IN) << "the short reset keeps the curve";
  EXPECT_EQ(tween.getFrame(), 0);
  EXPECT_DOUBLE_EQ(tween.getValue(), 50);
  tween.reset(Easing::LINEAR, 0.0, 8.0, 4);
  tween.update();
  EXPECT_DOUBLE_EQ(tween.getValue(), 2);

  // A tween of no frames is at its end at once.
  Easing none;
  EXPECT_DOUBLE_EQ(none.getValue(), 0);
  EXPECT_DOUBLE_EQ(none.getProgress(), 1.0);
  Easing zero(Easing::SINE_IN, 1.0, 9.0, 0);
  EXPECT_DOUBLE_EQ(zero.getValue(), 9.0);

  // A number that is no curve gives 0.
  Easing unknown(static_cast<Easing::eFUNCTION>(22), 10.0, 20.0, 4);
  unknown.update();
  EXPECT_DOUBLE_EQ(unknown.getValue(), 0);
  EXPECT_DOUBLE_EQ(Easing::calc(-1, 1, 10, 10, 4), 0);
}

}  // namespace
