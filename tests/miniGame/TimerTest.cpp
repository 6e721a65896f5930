/*
 * Covers the countdown twice: inside a started game, where the label and the time-limit event are
 * watched, and on a timer alone in a scene, where set(), start(), reset() and pause() are driven
 * by hand. Time moves in quarter-second steps to reach exact remaining times quickly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/2d/Label.h"
#include "scene/miniGame/MGEvents.h"
#include "scene/miniGame/MGUITimer.h"
#include "tests/miniGame/MiniGameTest.h"

namespace {

using MiniGame::EventTimeLimit;
using minigametest::EventCounter;

class TimerTest : public minigametest::MiniGameTest {
 protected:
  // 0.25 has an exact binary form, so repeated subtraction from 30 lands on 15.5, 1.0 and 0.25
  // without rounding error.
  static constexpr float kQuarter = 0.25f;

  std::string shown() const { return view()->getTimer()->getLabel()->getString(); }
  int stepToRemaining(float remaining) {
    // 200 steps make 50 s, more than the 120 steps that 30 s take.
    return stepUntil([this, remaining] { return timer()->getRemainingTime() <= remaining; }, 200, kQuarter);
  }
};

TEST_F(TimerTest, CountsDownFrom30InWholeSecondsRoundedUpAndRaisesTheTimeLimitOnce) {
  EventCounter<EventTimeLimit> timeLimit;
  startGame();
  EXPECT_EQ(shown(), "") << "empty until the timer's first step";
  EXPECT_FLOAT_EQ(timer()->getInitialTime(), 30.0f);

  ASSERT_GT(stepUntil([this] { return !shown().empty(); }, 10, kQuarter), 0);
  EXPECT_FLOAT_EQ(timer()->getRemainingTime(), 29.75f);
  EXPECT_EQ(shown(), "30");

  struct Case {
    float remaining;
    const char* label;
  };
  // Rounding up keeps 1 on the label down to 0.25 s; 0 appears only when the time is used up.
  for (const Case& c : {Case{15.5f, "16"}, Case{1.0f, "1"}, Case{0.25f, "1"}}) {
    ASSERT_GT(stepToRemaining(c.remaining), 0) << c.remaining;
    EXPECT_FLOAT_EQ(timer()->getRemainingTime(), c.remaining);
    EXPECT_EQ(shown(), c.label) << c.remaining;
    EXPECT_EQ(timeLimit.count, 0) << c.remaining;
  }

  step(1, kQuarter);
  EXPECT_FLOAT_EQ(timer()->getRemainingTime(), 0.0f);
  EXPECT_EQ(shown(), "0");
  EXPECT_EQ(timeLimit.count, 1);

  // Within the notice's 2 s the timer stays stopped.
  step(4, kQuarter);
  EXPECT_FLOAT_EQ(timer()->getRemainingTime(), 0.0f);
  EXPECT_EQ(shown(), "0");
  EXPECT_EQ(timeLimit.count, 1);
}

TEST_F(TimerTest, ResetRestoresTheInitialTimeStopsAndReports) {
  runScene();
  MiniGame::MGTimer* alone = MiniGame::MGTimer::create();
  director()->getRunningScene()->addChild(alone);
  float reported = -1;
  alone->set(10);
  alone->setUpdateFunc([&reported](float remaining) { reported = remaining; });

  alone->start();
  EXPECT_TRUE(alone->getIsStart());
  step(4, kQuarter);
  // Four steps of 0.25 s take 1 s off the 10.
  EXPECT_FLOAT_EQ(alone->getRemainingTime(), 9.0f);
  EXPECT_FLOAT_EQ(alone->getDeltaTime(), kQuarter);

  alone->reset();
  // No step ran since reset(), so this report comes from reset() itself.
  EXPECT_FLOAT_EQ(reported, 10.0f);
  step(4, kQuarter);
  EXPECT_FLOAT_EQ(alone->getRemainingTime(), 10.0f) << "the update is stopped";

  // Started once, a later start only resumes a paused node.
  alone->pause();
  alone->start();
  EXPECT_FALSE(alone->isPaused());
  step(4, kQuarter);
  EXPECT_FLOAT_EQ(alone->getRemainingTime(), 10.0f) << "start does not schedule again";
}

}  // namespace
