/*
 * Drives the director frame by frame and checks what happens to scenes, views, touches and queued
 * work. Tests make a request such as replaceScene, call step() to run frames, then read the
 * director's state or the journal, where journaled scenes write entries like "in:onEnter". A scene
 * replacement is carried out late in a frame, so the checks on its result come after a step().
 * Frame counts in the fade tests follow from 60 frames a second: a fade of 0.5 seconds takes 30.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/LayerColor.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Transition.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/app/GLView.h"
#include "engine/app/Scheduler.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/TouchInput.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

namespace {

using namespace engine;
using testsupport::EngineTest;
using testsupport::Journal;
using testsupport::JournaledScene;

class DirectorTest : public EngineTest {
 protected:
  // The journaled scenes of a test write here through its address. Tests clear it between phases,
  // so that later searches and counts see only new entries.
  Journal journal;

  // The entries of one scene, in order.
  std::vector<std::string> of(const std::string& name) const {
    // The match is anchored at position 0 and includes the colon, so "in" picks "in:onEnter" but
    // would not pick "inner:onEnter".
    std::vector<std::string> out;
    for (const auto& entry : journal) {
      if (entry.rfind(name + ":", 0) == 0) out.push_back(entry);
    }
    return out;
  }

  size_t indexOf(const std::string& entry) const {
    // A missing entry gives journal.size(). Comparing for equality with the size therefore asserts
    // that something has not happened, and a less-than check against the size asserts that it has.
    return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
  }
};

TEST_F(DirectorTest, NoBorderFitsTheDesignIntoTheFrame) {
  struct Case {
    float frameW, frameH;
    Size visible;
    Vec2 origin;
  };
  // The larger of the two axis ratios becomes the scale, and the design is cropped evenly on the
  // other axis. For 2048x1536 the ratios are 2.7307 and 1.1514, so the visible height is 1536 /
  // 2.7307 = 562.5 and the origin is (1334 - 562.5) / 2 = 385.75. For 1080x1920 the width wins
  // narrowly, 1.44 against 1.4393, which hides only a third of a unit at the bottom and at the
  // top.
  const std::vector<Case> cases = {
      {1080, 1920, {750, 1333.3334f}, {0, 0.33333f}},
      {750, 1200, {750, 1200}, {0, 67}},
      {750, 1334, {750, 1334}, {0, 0}},
      {1536, 2048, {750, 1000}, {0, 167}},
      {2048, 1536, {750, 562.5f}, {0, 385.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
    useFrameSize(c.frameW, c.frameH);
    EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 1e-3);
    EXPECT_NEAR(director()->getVisibleSize().height, c.visible.height, 1e-3);
    EXPECT_NEAR(director()->getVisibleOrigin().x, c.origin.x, 1e-3);
    EXPECT_NEAR(director()->getVisibleOrigin().y, c.origin.y, 1e-3);
    EXPECT_EQ(director()->getWinSize(), Size(750, 1334)) << "the window is always the design size";
  }
}

TEST_F(DirectorTest, OtherPoliciesShowTheWholeDesign) {
  auto* view = GLView::createWithFrameSize("v", Size(1080, 1920));
  view->setDesignResolutionSize(750, 1334, ResolutionPolicy::SHOW_ALL);
  EXPECT_EQ(view->getVisibleSize(), Size(750, 1334));
  // SHOW_ALL takes the smaller ratio, here the height's, so that nothing is cropped. EXACT_FIT
  // below scales each axis by its own ratio.
  EXPECT_NEAR(view->getScaleX(), 1920.0f / 1334.0f, 1e-5);
  view->setDesignResolutionSize(750, 1334, ResolutionPolicy::EXACT_FIT);
  EXPECT_NEAR(view->getScaleX(), 1.44f, 1e-5);
  EXPECT_NEAR(view->getScaleY(), 1920.0f / 1334.0f, 1e-5);
}

TEST_F(DirectorTest, TheDirectorHoldsOneNamedView) {
  EXPECT_EQ(director()->getOpenGLView(), nullptr);
  // Without a view the visible size falls back to the design size.
  EXPECT_EQ(director()->getVisibleSize(), Size(750, 1334));
  auto* view = GLView::create("Wumbleton");
  director()->setOpenGLView(view);
  step();  // the pool lets go; the director keeps it
  EXPECT_EQ(director()->getOpenGLView(), view);
  EXPECT_EQ(view->getViewName(), "Wumbleton");
  EXPECT_EQ(view->getReferenceCount(), 1u);
  director()->setOpenGLView(view);
  // Counting the view twice here would keep it alive after the director lets go of it.
  EXPECT_EQ(view->getReferenceCount(), 1u) << "setting the same view again changes nothing";
}

TEST_F(DirectorTest, ReplaceSceneWaitsForTheSceneChangePoint) {
  director()->runWithScene(JournaledScene::create("first", &journal));
  EXPECT_EQ(journal, (Journal{"first:onEnter", "first:onEnterTransitionDidFinish"}));
  step();  // the pool lets go: the director holds the only reference
  journal.clear();

  // Both scenes start out owned by the autorelease pool, so they stay valid until the frame ends
  // even if the director drops its request for one.
  auto* second = JournaledScene::create("second", &journal);
  auto* third = JournaledScene::create("third", &journal);
  director()->replaceScene(second);
  EXPECT_TRUE(journal.empty()) << "never inside the caller";
  director()->replaceScene(third);  // replaces the pending request
  step();
  // The old scene is taken down completely, destruction included, before the new one enters. The
  // second scene never enters: it has no entry but its destruction, which comes last because the
  // pool is drained after the scene change.
  EXPECT_EQ(journal, (Journal{"first:onExitTransitionDidStart", "first:onExit", "first:cleanup", "first:destroyed",
                              "third:onEnter", "third:onEnterTransitionDidFinish", "second:destroyed"}))
      << "the replaced request is dropped with the pool";
  EXPECT_EQ(director()->getRunningScene(), third);
}

TEST_F(DirectorTest, FrameRunsItsPhasesInOrder) {
  std::vector<std::string> log;
  Scene* scene = runScene();
  auto* node = Node::create();
  scene->addChild(node);
  // Each callback logs its own phase, so the log shows the order in which one frame runs them,
  // whatever the order of registration: the posted task is queued last but runs first.
  director()->getScheduler()->scheduleUpdate(node, [&](float) { log.push_back("update"); });
  node->runAction(CallFunc::create([&] {
    log.push_back("action");
    // The request is made from inside an action, so the new scene can enter within the same frame
    // only if the scene change point comes after the actions.
    director()->replaceScene(JournaledScene::create("next", &journal));
  }));
  MainThreadQueue::getInstance().post([&] { log.push_back("posted"); });
  // The pool holds the only reference to the probe, so its destructor marks the moment the pool is
  // drained.
  struct Probe : Ref {
    std::vector<std::string>* out;
    ~Probe() override { out->push_back("pool"); }
  };
  auto* probe = new Probe();
  probe->out = &log;
  probe->autorelease();
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"posted", "update", "action", "pool"}));
  EXPECT_EQ(journal.front(), "next:onEnter") << "the scene changed after the actions, before the pool";
}

TEST_F(DirectorTest, FadeTransitionOrdersTheHooksAndHandsOverAtTheEnd) {
  director()->runWithScene(JournaledScene::create("out", &journal));
  auto* in = JournaledScene::create("in", &journal);
  auto* outScene = director()->getRunningScene();
  outScene->scheduleUpdate();
  in->scheduleUpdate();
  int inActions = 0;
  // The sequence holds a single instant action, and nullptr ends its argument list. Repeated
  // forever, it counts the frames in which the incoming scene's actions run.
  in->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++inActions; }), nullptr)));
  journal.clear();

  director()->replaceScene(TransitionFade::create(0.8f, in, Color3B::WHITE));
  step();
  ASSERT_TRUE(director()->isTransitionRunning());
  EXPECT_EQ(of("in").front(), "in:onEnter") << "the incoming scene enters when the transition starts";
  // The outgoing scene is told about the transition immediately before the incoming one enters,
  // with no entry between the two.
  EXPECT_EQ(indexOf("out:onExitTransitionDidStart"), indexOf("in:onEnter") - 1);
  EXPECT_EQ(indexOf("out:onExit"), journal.size()) << "the outgoing scene stays until the end";

  journal.clear();
  step(46);  // 47 frames of the 48 the fade takes
  EXPECT_TRUE(director()->isTransitionRunning());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "out:update"), 46) << "the outgoing scene keeps updating";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "in:update"), 46);
  EXPECT_GT(inActions, 40) << "the incoming scene runs its actions during the fade";
  EXPECT_EQ(indexOf("out:onExit"), journal.size());

  journal.clear();
  step(2);
  EXPECT_FALSE(director()->isTransitionRunning());
  EXPECT_EQ(director()->getRunningScene(), in);
  // These four checks form a chain that ends below journal.size(), so together they prove that
  // every entry is present as well as in order. The old scene must be gone before the new one
  // hears that the transition has finished.
  EXPECT_LT(indexOf("out:onExit"), indexOf("out:cleanup"));
  EXPECT_LT(indexOf("out:cleanup"), indexOf("out:destroyed"));
  EXPECT_LT(indexOf("out:destroyed"), indexOf("in:onEnterTransitionDidFinish"));
  EXPECT_LT(indexOf("in:onEnterTransitionDidFinish"), journal.size());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "in:onEnter"), 0) << "it entered only once";
}

TEST_F(DirectorTest, FadeTransitionFadesThroughItsColour) {
  // The one-second fade lasts 60 frames. The first half covers the outgoing scene with the colour
  // and the second half uncovers the incoming one.
  runScene();
  auto* in = Scene::create();
  director()->replaceScene(TransitionFade::create(1.0f, in, Color3B(10, 20, 30)));
  step();
  auto* fade = dynamic_cast<TransitionFade*>(director()->getRunningScene());
  ASSERT_NE(fade, nullptr);
  LayerColor* layer = fade->getFadeLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getColor(), Color3B(10, 20, 30));
  EXPECT_FALSE(in->isVisible());
  // At the midpoint the layer is fully opaque, which hides the swap of the visible scene.
  step(30);
  EXPECT_EQ(layer->getOpacity(), 255);
  EXPECT_TRUE(in->isVisible());
  EXPECT_FALSE(fade->getOutScene()->isVisible());
  step(15);
  // Fifteen frames later the fade is three quarters done, so the layer has lost half its opacity:
  // 255 / 2 is about 128.
  EXPECT_NEAR(layer->getOpacity(), 128, 1);
}

TEST_F(DirectorTest, NoTouchIsDispatchedDuringTheFade) {
  auto* in = Scene::create();
  runScene();
  int began = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    ++began;
    return true;
  };
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, in);
  // The clone carries the same callback but is not tied to a scene. It shows that touches are held
  // back for fixed-priority listeners too, not just for nodes of the incoming scene.
  auto* fixed = listener->clone();
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(fixed, -1);
  director()->replaceScene(TransitionFade::create(0.5f, in));
  step();
  tap(10, 10);
  EXPECT_TRUE(director()->isTransitionRunning());
  EXPECT_EQ(began, 0);
  step(30);
  ASSERT_EQ(director()->getRunningScene(), in);
  // With the clone gone, only the scene graph listener can raise the count, so one tap must give
  // exactly one call.
  director()->getEventDispatcher()->removeEventListener(fixed);
  tap(10, 10);
  EXPECT_EQ(began, 1);
}

TEST_F(DirectorTest, ATouchHeldAcrossAFadeIsForgotten) {
  runScene();
  std::vector<std::string> log;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) { log.push_back("began"); return true; };
  listener->onTouchEnded = [&](Touch*, Event*) { log.push_back("ended"); };
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  Touch* touch = touchBegan(5, 5);
  // Returning true from onTouchBegan claims the touch, which would normally bring its later events
  // to this listener.
  EXPECT_TRUE(listener->hasClaimed(touch));
  director()->replaceScene(TransitionFade::create(0.1f, Scene::create()));
  step();
  // The end of the touch is not delivered, but the claim must still be dropped here, or the
  // listener would hold on to a touch that no longer exists.
  touchEnded(5, 5);  // held back: the fade is running
  EXPECT_FALSE(listener->hasClaimed(touch)) << "no listener keeps a finished touch";
  step(10);
  // The fade of 0.1 seconds takes 6 frames and is over by now. Input flows again, yet these events
  // have no touch that began after the fade, so the log stays as it was.
  touchMoved(6, 6);
  touchEnded(6, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"began"}));
}

TEST_F(DirectorTest, RequestsDuringATransitionWaitForItsEnd) {
  runScene();
  auto* in = JournaledScene::create("in", &journal);
  director()->replaceScene(TransitionFade::create(0.5f, in));
  step();
  auto* later = JournaledScene::create("later", &journal);
  // This request must not cut the fade short. It stays pending until the incoming scene has
  // finished entering, and that scene then leaves through its normal exit hooks.
  director()->replaceScene(later);
  step(10);
  EXPECT_TRUE(director()->isTransitionRunning());
  step(30);
  EXPECT_EQ(director()->getRunningScene(), later);
  EXPECT_LT(indexOf("in:onEnterTransitionDidFinish"), indexOf("in:onExit"));
}

TEST_F(DirectorTest, StoppedAnimationMakesFramesDoNothing) {
  Scene* scene = runScene();
  int updates = 0;
  director()->getScheduler()->scheduleUpdate(scene, [&](float) { ++updates; });
  int posted = 0;
  director()->stopAnimation();
  // Work posted while stopped is kept, not dropped: it runs in the first frame after
  // startAnimation().
  MainThreadQueue::getInstance().post([&] { ++posted; });
  step(5);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(posted, 0);
  EXPECT_EQ(director()->getTotalFrames(), 0u);
  director()->startAnimation();
  step();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(posted, 1);
}

TEST_F(DirectorTest, EndExitsTheSceneAtTheEndOfTheFrame) {
  director()->runWithScene(JournaledScene::create("s", &journal));
  director()->end();
  // end() only marks the request, so the caller can finish its frame with the scene still in
  // place.
  EXPECT_FALSE(director()->isEnded());
  step();
  EXPECT_TRUE(director()->isEnded());
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_EQ(journal.back(), "s:destroyed");
  const auto frames = director()->getTotalFrames();
  step(3);
  // After the end further steps are not even counted as frames.
  EXPECT_EQ(director()->getTotalFrames(), frames);
}

TEST_F(DirectorTest, ResetLeavesNothingBehind) {
  useFrameSize(1080, 1920);
  director()->setAnimationInterval(1.0 / 30);
  director()->setContentScaleFactor(2);
  director()->runWithScene(JournaledScene::create("running", &journal));
  // The next steps leave the director in the middle of a 60-frame fade with another scene pending,
  // so reset() has three scenes to release: the outgoing, the incoming and the requested one.
  director()->replaceScene(TransitionFade::create(1, JournaledScene::create("in", &journal)));
  step(5);
  director()->replaceScene(JournaledScene::create("pending", &journal));
  auto* node = Node::create();
  director()->getRunningScene()->addChild(node);
  node->runAction(MoveBy::create(1, Vec2(1, 1)));
  node->scheduleUpdate();
  director()->getEventDispatcher()->addCustomEventListener("e", [](EventCustom*) {});
  touchBegan(1, 1);
  MainThreadQueue::getInstance().post([] {});
  director()->stopAnimation();

  director()->reset();
  for (const char* name : {"running", "in", "pending"}) {
    EXPECT_NE(std::find(journal.begin(), journal.end(), std::string(name) + ":destroyed"), journal.end()) << name;
  }
  // The incoming scene had already entered, so it must also exit before it is destroyed.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "in:onExit"), journal.end());
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_EQ(director()->getPendingScene(), nullptr);
  EXPECT_EQ(director()->getOpenGLView(), nullptr);
  EXPECT_EQ(director()->getVisibleSize(), Size(750, 1334));
  EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
  EXPECT_EQ(director()->getContentScaleFactor(), 1.0f);
  EXPECT_TRUE(director()->isAnimating());
  EXPECT_EQ(director()->getScheduler()->getUpdateCount(), 0u);
  EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u);
  EXPECT_EQ(director()->getTouchInput()->getActiveCount(), 0u);
  EXPECT_EQ(MainThreadQueue::getInstance().pending(), 0u);
  EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
  // Touches are held back during a fade, and a fade cut short by reset() must not leave input
  // switched off.
  EXPECT_TRUE(director()->getEventDispatcher()->isInputEnabled());
}

TEST_F(DirectorTest, ASceneStartedFromAnotherThreadRunsInTheNextFrame) {
  Scene* scene = nullptr;
  std::thread platform([&] {
    scene = JournaledScene::create("first", &journal);
    director()->runWithScene(scene);
  });
  // Joining first makes it safe to read the scene pointer and proves that the call has returned
  // without starting the scene. On the main thread the same call enters the scene at once; from
  // another thread it waits for the next frame.
  platform.join();
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  step();
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(journal, (Journal{"first:onEnter", "first:onEnterTransitionDidFinish"}));
}

}  // namespace
