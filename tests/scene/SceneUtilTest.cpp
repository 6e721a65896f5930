/*
 * Steps the engine frame by frame to check which screen counts as the running base scene and when
 * a scene replacement takes effect. A request only becomes visible after a step, so the tests make
 * the request, step, and then look at the director. While a fade runs, the transition is itself
 * the running scene, which shapes most of the expected values. Table-driven tests reset the engine
 * before each case so that no scene carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Layer.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Transition.h"
#include "engine/math/Color.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/title/SceneTitle.h"
#include "support/EngineTest.h"
#include "tests/scene/SceneProbe.h"

namespace {

using engine::Color3B;
using engine::Scene;
using engine::TransitionFade;
using scenetest::SceneProbe;

class SceneUtilTest : public testsupport::EngineTest {
 protected:
  // The frame (counted from 1 after the request) at which `done` first holds; 0 if not within `limit`.
  static int framesUntil(const std::function<bool()>& done, int limit = 200) {
    // The condition is looked at after each step, so one that holds from the start is reported as
    // frame 1. That leaves 0 free to mean that the limit was reached.
    for (int frame = 1; frame <= limit; ++frame) {
      step();
      if (done()) return frame;
    }
    return 0;
  }
};

TEST_F(SceneUtilTest, TheRunningBaseSceneIsTheFirstBaseSceneChild) {
  EXPECT_EQ(SceneUtil::getRunningBaseScene(), nullptr) << "no running scene";

  struct Case {
    const char* what;
    std::function<BaseScene*(Scene*)> fill;  // builds the children, returns the expected one
  };
  const std::vector<Case> cases = {
      {"nothing in it", [](Scene*) -> BaseScene* { return nullptr; }},
      {"only other nodes",
       [](Scene* scene) -> BaseScene* {
         scene->addChild(engine::Node::create());
         scene->addChild(engine::Layer::create());
         return nullptr;
       }},
      {"after other nodes",
       [](Scene* scene) -> BaseScene* {
         scene->addChild(engine::Node::create());
         scene->addChild(engine::Layer::create());
         SceneProbe* first = SceneProbe::create();
         scene->addChild(first);
         scene->addChild(SceneProbe::create());
         return first;
       }},
      {"first in child order, not in arrival",
       [](Scene* scene) -> BaseScene* {
         // The probe added first gets order 5 and the second -1, so the second comes first among
         // the children. A lookup by arrival would return the wrong one.
         scene->addChild(SceneProbe::create(), 5);
         SceneProbe* lower = SceneProbe::create();
         scene->addChild(lower, -1);
         return lower;
       }},
      {"only one level down",
       [](Scene* scene) -> BaseScene* {
         // The lookup covers the scene's direct children only, so a base scene inside a holder
         // node is not found.
         auto* holder = engine::Node::create();
         holder->addChild(SceneProbe::create());
         scene->addChild(holder);
         return nullptr;
       }},
  };
  for (const Case& c : cases) {
    resetEngine();
    Scene* scene = runScene();
    BaseScene* expected = c.fill(scene);
    EXPECT_EQ(SceneUtil::getRunningBaseScene(), expected) << c.what;
  }
}

TEST_F(SceneUtilTest, ReplaceFadesThroughTheColourIn08sAndCallsBackAfter04s) {
  runScene(SceneProbe::createScene());
  Scene* next = SceneProbe::createScene();
  int called = 0;
  SceneUtil::replaceScene(next, [&called] { ++called; }, Color3B::WHITE);
  EXPECT_EQ(called, 0);

  step();
  auto* fade = dynamic_cast<TransitionFade*>(director()->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.8f);
  EXPECT_EQ(fade->getFadeColor(), Color3B::WHITE);
  EXPECT_EQ(fade->getInScene(), next);
  EXPECT_EQ(SceneUtil::getRunningBaseScene(), nullptr) << "the fade itself is running";

  // Frames counted from the request; the new scene enters in the first.
  int callbackFrame = 0;
  int handOverFrame = 0;
  // The step above was frame 1, so counting goes on from 2. The loop ends at the hand-over; if
  // that has not come by frame 100, the counter stays 0 and the expectation below fails.
  for (int frame = 2; frame <= 100 && !handOverFrame; ++frame) {
    step();
    if (called && !callbackFrame) callbackFrame = frame;
    if (director()->getRunningScene() == next) handOverFrame = frame;
  }
  // At 60 frames a second 0.4 s is 24 frames and 0.8 s is 48. Both count from the new scene's
  // entry in frame 1, which gives 25 and 49.
  EXPECT_EQ(callbackFrame, 1 + 24) << "0.4 s after the new scene entered";
  EXPECT_EQ(handOverFrame, 1 + 48) << "after 0.8 s of fade";
  EXPECT_EQ(called, 1);
  EXPECT_EQ(SceneUtil::getRunningBaseScene(), next->getChildren().front());
}

TEST_F(SceneUtilTest, WithoutACallbackTheDelayStillRuns) {
  struct Case {
    const char* what;
    std::function<void(Scene*)> replace;
  };
  const std::vector<Case> cases = {
      {"colour only", [](Scene* s) { SceneUtil::replaceScene(s, Color3B::BLACK); }},
      {"empty callback", [](Scene* s) { SceneUtil::replaceScene(s, std::function<void()>(), Color3B::BLACK); }},
  };
  for (const Case& c : cases) {
    resetEngine();
    runScene();
    Scene* next = SceneProbe::createScene();
    c.replace(next);
    // The delay is an action on the new scene itself and is there as soon as the request is made,
    // before the scene has entered.
    EXPECT_EQ(next->getNumberOfRunningActions(), 1u) << c.what;
    // This step lets the new scene enter. The delay runs from there, so the 24 frames are counted
    // after it.
    step();
    const int done = framesUntil([next] { return next->getNumberOfRunningActions() == 0; });
    EXPECT_EQ(done, 24) << c.what;
  }
}

TEST_F(SceneUtilTest, ReplaceToTitleFadesThroughBlackToANewTitle) {
  runScene(SceneProbe::createScene());
  SceneUtil::replaceToTitle();
  step();
  auto* fade = dynamic_cast<TransitionFade*>(director()->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->getFadeColor(), Color3B::BLACK);
  // The lookup gives null as long as the transition is running, so the fade has to be over before
  // the title can be found.
  step(60);
  EXPECT_NE(dynamic_cast<title::SceneTitle*>(SceneUtil::getRunningBaseScene()), nullptr);
}

TEST_F(SceneUtilTest, ReplacingWithNoSceneChangesNothing) {
  Scene* running = runScene();
  // The callback fails the test if it runs. The 60 steps go well past the 24 frames after which a
  // normal replacement would call it.
  SceneUtil::replaceScene(nullptr, [] { FAIL() << "no callback without a scene"; }, Color3B::BLACK);
  step(60);
  EXPECT_EQ(director()->getRunningScene(), running);
}

}  // namespace
