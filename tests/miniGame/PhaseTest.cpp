/*
 * Plays the mini game frame by frame through its phases: spawning squares at drawn intervals,
 * pausing and resuming, running out of time and handing over to the result. The tests watch the
 * main phase's spawn time, the count-down, the character pool and the raised events, and turn
 * seconds into frames at 60 a second. Bounds are often set one frame either side of the expected
 * moment, so an added or dropped step shifts the later checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/2d/Transition.h"
#include "engine/ui/Button.h"
#include "scene/SceneUtil.h"
#include "scene/miniGame/MGCharaBase.h"
#include "scene/miniGame/MGEvents.h"
#include "scene/miniGame/MGMoveSimple01.h"
#include "scene/miniGame/MGUIPause.h"
#include "scene/miniGame/MGUITimeLimit.h"
#include "scene/result/ResultScene.h"
#include "scene/title/SceneTitle.h"
#include "tests/miniGame/MiniGameTest.h"

namespace {

using namespace MiniGame;
using minigametest::EventCounter;

class PhaseTest : public minigametest::MiniGameTest {
 protected:
  size_t crossing() const { return view()->getCharaView()->getChildrenCount(); }
  MGUIPause* menu() const { return view()->getPause(); }
  // Notices a spawn only by the view gaining a child, so it misses one that falls in the same
  // frame as a departure and never ends early when the pool is empty.
  int stepUntilSpawn() {
    const size_t before = crossing();
    return stepUntil([this, before] { return crossing() > before; });
  }
  // Frames until the phase's spawn time starts over (a spawn, or a spawn that found no one free).
  int stepUntilSpawnTimeRestarts() {
    // A restart is a drop from above zero to exactly zero. Times of 0, 0, 0.5, 0 report only the
    // last, so the zeros before the clock starts do not count.
    float last = mainPhase()->getTime();
    return stepUntil([this, &last] {
      const float now = mainPhase()->getTime();
      const bool restarted = last > 0 && now == 0;
      last = now;
      return restarted;
    });
  }
  // A failed ASSERT leaves only this helper; the calling test carries on.
  void pauseTheGame() {
    tapNode(view()->getBtnPause());
    step();
    ASSERT_TRUE(menu()->isVisible());
  }
};

TEST_F(PhaseTest, TheFirstSpawnComesAfterTheDrawnIntervalOfRunningTimeAndEachSpawnDrawsAgain) {
  startGame();
  // Read before stepping, because the spawn replaces it with the next draw. An interval of 3 s
  // would give about 182 frames: 180 of running time and the two of the start.
  const float first = stage()->getNextInterval();
  EXPECT_GE(first, 3.0f);
  EXPECT_LE(first, 5.0f);

  const int frames = stepUntilSpawn();
  ASSERT_GT(frames, 0);
  // The first frame moves to play and the second reads the timer's time of the first, which had none.
  EXPECT_NEAR((frames - 2) * kFrame, first, kFrame);
  EXPECT_FLOAT_EQ(mainPhase()->getTime(), 0.0f);
  const float second = stage()->getNextInterval();
  EXPECT_NE(second, first);

  // No start-up frames to take off here, since the timer is already running.
  const int next = stepUntilSpawnTimeRestarts();
  EXPECT_NEAR(next * kFrame, second, kFrame);
  EXPECT_EQ(pool()->getFree().back(), pool()->getAll()[0]) << "the first square is back";
  EXPECT_EQ(pool()->getInUse(), std::vector<MGCharaBase*>{pool()->getAll()[1]});
}

TEST_F(PhaseTest, PausingKeepsTheCountDownTheSpawnTimeAndACrossingWhereTheyAreUntilResumed) {
  EventCounter<EventPauseResume> resumed([this] { EXPECT_FALSE(menu()->isVisible()) << "hidden by the resume"; });
  startGame();
  ASSERT_GT(stepUntilSpawn(), 0);
  // Half a second moves the square off its start and lifts the spawn time above zero, so the
  // comparisons below mean something.
  step(30);
  MGCharaBase* chara = pool()->getInUse().front();

  pauseTheGame();
  const float remaining = timer()->getRemainingTime();
  const float spawnTime = mainPhase()->getTime();
  const engine::Vec2 where = chara->getPosition();
  EXPECT_GT(spawnTime, 0.0f);
  step(120);
  EXPECT_FLOAT_EQ(timer()->getRemainingTime(), remaining);
  EXPECT_FLOAT_EQ(mainPhase()->getTime(), spawnTime);
  EXPECT_EQ(chara->getPosition(), where);
  EXPECT_EQ(menu()->getOpacity(), 255) << "faded in";

  tapNode(menu()->getResumeButton());
  // The fade-out takes 12 frames: 11 stop just short of its end, and the 2 after that go one past
  // it.
  step(11);
  EXPECT_EQ(resumed.count, 0) << "only once the 0.2 s fade-out is over";
  EXPECT_TRUE(menu()->isVisible());
  step(2);
  EXPECT_EQ(resumed.count, 1);
  EXPECT_FALSE(menu()->isVisible());

  // Half a second of play takes a count of 26 to about 25.5, inside both bounds. A count begun
  // again at 30 would read about 29.5 and fail the first.
  step(30);
  EXPECT_LT(timer()->getRemainingTime(), remaining);
  EXPECT_GT(timer()->getRemainingTime(), remaining - 1.0f) << "continues, not from 30";
  EXPECT_GT(mainPhase()->getTime(), spawnTime);
  EXPECT_NE(chara->getPosition(), where);
}

TEST_F(PhaseTest, WhilePausedOnlyTheMenuButtonsReactAndRestartChangesNothing) {
  EventCounter<EventPause> paused;
  EventCounter<EventRestart> restarts;
  startGame();
  step(60);
  pauseTheGame();
  EXPECT_EQ(paused.count, 1);
  step(20);
  const float remaining = timer()->getRemainingTime();

  tapNode(view()->getBtnPause());
  tap(100, 100);
  tap(375, 1000);
  tapNode(menu()->getRestartButton());
  step(60);
  EXPECT_EQ(paused.count, 1) << "the pause button under the menu is not reached";
  EXPECT_EQ(restarts.count, 1);
  EXPECT_TRUE(menu()->isVisible());
  EXPECT_FLOAT_EQ(timer()->getRemainingTime(), remaining);

  tapNode(menu()->getBackTitleButton());
  step(60);
  EXPECT_NE(dynamic_cast<title::SceneTitle*>(SceneUtil::getRunningBaseScene()), nullptr);
}

TEST_F(PhaseTest, TheResultFollows2sAfterTheTimeRanOutThroughBlackAndTheNoticeTakesEveryTouch) {
  EventCounter<EventPause> paused;
  startGame();
  EventCounter<EventTimeLimit> timeUp;
  // The default limit of 3600 frames is 60 s, twice the count-down.
  ASSERT_GT(stepUntil([&timeUp] { return timeUp.count > 0; }), 0);
  EXPECT_TRUE(view()->getTimeLimit()->isVisible());
  // Put on by hand, so the movement check does not depend on a square being in mid-crossing when
  // the time runs out.
  MGCharaBase* square = pool()->getChara(std::make_shared<MGMoveSimple01>());
  ASSERT_NE(square, nullptr);
  view()->getCharaView()->addChara(square);
  const engine::Vec2 start = square->getPosition();

  step(30);
  EXPECT_NE(square->getPosition(), start) << "the squares keep moving";
  tapNode(view()->getBtnPause());
  tap(375, 667);
  EXPECT_EQ(paused.count, 0);
  EXPECT_FALSE(menu()->isVisible());

  // With the 30 frames above this makes 119, one short of 2 s; the next two end at 121.
  step(89);
  EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()), nullptr) << "not before 2 s";
  step(2);
  auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->getFadeColor(), engine::Color3B::BLACK);

  const int frames = stepUntil([] { return dynamic_cast<Result::ResultScene*>(SceneUtil::getRunningBaseScene()); });
  // The fade lasts 48 frames, and one had passed when the steps above ended.
  EXPECT_EQ(frames, 48 - 1) << "after the 0.8 s fade";
}

TEST_F(PhaseTest, ASpawnWithNoFreeCharacterAddsNothingAndDrawsAnewInterval) {
  startGame();
  // Takes characters until the pool returns null. They are never added to the view, so none
  // crosses and comes back free.
  while (pool()->getChara(std::make_shared<MGMoveSimple01>())) {
  }
  const float interval = stage()->getNextInterval();
  const int frames = stepUntilSpawnTimeRestarts();
  ASSERT_GT(frames, 0);
  EXPECT_NEAR((frames - 2) * kFrame, interval, kFrame);
  EXPECT_EQ(crossing(), 0u);
  EXPECT_NE(stage()->getNextInterval(), interval);
  // Six seconds outlast the longest interval of 5 s, so at least one more spawn falls due and must
  // also add nothing.
  step(60 * 6);
  EXPECT_EQ(crossing(), 0u);
}

}  // namespace
