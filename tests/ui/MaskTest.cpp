/*
 * Checks the two full-screen masks that MaskManager keeps, a transparent one and a black one, each
 * with its own count of shows. A mask hangs on the running scene while its count is above zero,
 * and there it takes the touches meant for what lies below. The manager is a singleton that
 * outlives a test, so the fixture initializes it before and after each one. Some tests also reset
 * the engine between cases, and then initialize the manager again before using a mask.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/LayerColor.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Transition.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "platform/DeviceKeyManager.h"
#include "support/EngineTest.h"
#include "ui/Mask.h"
#include "ui/MaskManager.h"

namespace {

using engine::Node;
using engine::Scene;

// A node that takes (and swallows) every touch that reaches it, counting them.
Node* makeTapTarget(int* taps) {
  // The node has no size and its listener does no hit test, so it takes touches anywhere on the
  // screen and even while its scene is invisible. The counter is kept by pointer and must live as
  // long as the node can be touched.
  Node* node = Node::create();
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [taps](engine::Touch*, engine::Event*) {
    ++*taps;
    // Returning true claims the touch. With swallowing on, listeners behind this one are not
    // offered it.
    return true;
  };
  // Scene graph priority ties the order of listeners to the drawing order, so the z-order given to
  // addChild decides which target is asked first.
  node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  return node;
}

class MaskTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    masks().initialize();
  }
  void TearDown() override {
    // The masks are put back to their starting state while the engine is still up, before the base
    // class takes it down.
    masks().initialize();
    EngineTest::TearDown();
  }

  static MaskManager& masks() { return MaskManager::getInstance(); }
  // The mask is asked for anew on each use, so no test holds on to one across an initialize().
  static Mask* skelton() { return masks().getSkeltonMask(); }
};

TEST_F(MaskTest, CountsPairEveryShowWithOneHideAndNeverGoBelowZero) {
  enum Op { SHOW, HIDE, CLEAR };
  struct Step {
    Op op;
    int count;      // after the step
    bool attached;  // on the running scene after the step
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // The rule in all rows is that the mask is attached exactly while the count is above zero. A
  // hide at 0 stays at 0 and does not go to -1, so the next show counts 1 and attaches the mask
  // again.
  const std::vector<Case> cases = {
      {"show, show, hide, hide", {{SHOW, 1, true}, {SHOW, 2, true}, {HIDE, 1, true}, {HIDE, 0, false}}},
      {"three overlapping operations",
       {{SHOW, 1, true}, {SHOW, 2, true}, {SHOW, 3, true}, {HIDE, 2, true}, {HIDE, 1, true}, {HIDE, 0, false}}},
      {"a hide without a show changes nothing", {{HIDE, 0, false}, {HIDE, 0, false}, {SHOW, 1, true}}},
      {"an extra hide after the last one", {{SHOW, 1, true}, {HIDE, 0, false}, {HIDE, 0, false}, {SHOW, 1, true}}},
      {"shown again after it went", {{SHOW, 1, true}, {HIDE, 0, false}, {SHOW, 1, true}, {HIDE, 0, false}}},
      {"clear takes it down whatever the count",
       {{SHOW, 1, true}, {SHOW, 2, true}, {CLEAR, 0, false}, {HIDE, 0, false}, {SHOW, 1, true}}},
  };
  for (const Case& c : cases) {
    // Each case starts from a new engine, a manager at zero and a new scene, in that order,
    // because a show needs the scene to be running.
    resetEngine();
    masks().initialize();
    Scene* scene = runScene();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      if (s.op == SHOW) masks().showSkeltonMask();
      if (s.op == HIDE) masks().hideSkeltonMask();
      if (s.op == CLEAR) masks().clearAllMask();
      SCOPED_TRACE(std::string(c.what) + ", step " + std::to_string(i + 1));
      EXPECT_EQ(masks().getSkeltonMaskCount(), s.count);
      // While attached, the parent must be the running scene itself, not just some node.
      EXPECT_EQ(skelton()->getParent(), s.attached ? scene : nullptr);
      if (s.attached) {
        EXPECT_EQ(skelton()->getLocalZOrder(), MaskManager::MASK_Z_ORDER);
      }
    }
    EXPECT_EQ(masks().getMaskCount(), 0) << c.what << ": the black mask is counted apart";
    EXPECT_EQ(masks().getBlackMask()->getParent(), nullptr) << c.what;
  }
}

TEST_F(MaskTest, TheBlackMaskHasItsOwnCount) {
  Scene* scene = runScene();
  masks().showMask();
  masks().showSkeltonMask();
  masks().hideSkeltonMask();
  EXPECT_EQ(masks().getBlackMask()->getParent(), scene);
  EXPECT_EQ(skelton()->getParent(), nullptr);
  masks().hideMask();
  // One hide more than there were shows: the black mask's count must stop at zero too.
  masks().hideMask();
  EXPECT_EQ(masks().getMaskCount(), 0);
  EXPECT_EQ(masks().getBlackMask()->getParent(), nullptr);
}

TEST_F(MaskTest, ColoursAndCoverOfBothMasks) {
  struct Case {
    const char* what;
    float frameWidth, frameHeight;
  };
  // Design 750 x 1334 with no borders: a wider frame crops the height and moves the visible origin.
  const std::vector<Case> cases = {{"the design frame", 750, 1334}, {"a tall phone", 1080, 2400},
                                   {"a tablet", 1536, 2048}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The frame size has to be set before initialize(), where the masks get their place and cover
    // from it.
    resetEngine();
    useFrameSize(c.frameWidth, c.frameHeight);
    masks().initialize();
    const engine::Size visible = director()->getVisibleSize();
    const engine::Vec2 origin = director()->getVisibleOrigin();
    // The visible part lies in the middle of the design area, so adding the cropped strip on both
    // sides gives the whole area back. On the tablet 1000 are visible from y 167 on, and 1000 + 2
    // * 167 = 1334.
    const engine::Size frame(visible.width + 2 * origin.x, visible.height + 2 * origin.y);
    for (Mask* mask : {skelton(), masks().getBlackMask()}) {
      // The mask is centred on the visible part, which on the tablet is 167 + 500 = 667.
      EXPECT_FLOAT_EQ(mask->getPositionX(), origin.x + visible.width / 2);
      EXPECT_FLOAT_EQ(mask->getPositionY(), origin.y + visible.height / 2);
      engine::LayerColor* layer = mask->getLayer();
      ASSERT_NE(layer, nullptr);
      // The cover is twice the area each way, here 1500 x 2668, so it reaches well past the edges.
      EXPECT_FLOAT_EQ(layer->getContentSize().width, 2 * frame.width);
      EXPECT_FLOAT_EQ(layer->getContentSize().height, 2 * frame.height);
      // Centred on the mask: its box runs from minus half the cover to plus half.
      const engine::Rect box = layer->getBoundingBox();
      EXPECT_FLOAT_EQ(box.getMidX(), 0);
      EXPECT_FLOAT_EQ(box.getMidY(), 0);
    }
    // The touch mask has an alpha of 0: it blocks touches without being seen. The black one dims
    // the scene with an alpha of 200.
    const engine::Color4B clear = skelton()->getLayer()->getDisplayedColor4B();
    EXPECT_EQ(std::vector<int>({clear.r, clear.g, clear.b, clear.a}), std::vector<int>({255, 255, 255, 0}));
    const engine::Color4B black = masks().getBlackMask()->getLayer()->getDisplayedColor4B();
    EXPECT_EQ(std::vector<int>({black.r, black.g, black.b, black.a}), std::vector<int>({0, 0, 0, 200}));
  }
}

TEST_F(MaskTest, SwallowsEveryTapWhileVisible) {
  Scene* scene = runScene();
  int below = 0;
  int dialog = 0;
  scene->addChild(makeTapTarget(&below), 0);
  // The touch mask must beat even this target, which lies far in front of the one at 0.
  scene->addChild(makeTapTarget(&dialog), 4000);  // where dialogs go

  struct Case {
    const char* what;
    std::function<void()> arrange;
    int dialogTaps;  // the front-most target gets the tap when the mask lets it through
  };
  // The cases build on each other: each arrange step starts from what the one before left, so
  // their order must stay. Hiding the scene lets taps through because the mask looks at its
  // parents' visibility as well as its own, while the tap target looks at neither.
  const std::vector<Case> cases = {
      {"no mask", [] {}, 1},
      {"mask up", [] { masks().showSkeltonMask(); }, 0},
      {"mask made invisible by its owner", [] { skelton()->setVisible(false); }, 1},
      {"visible again", [] { skelton()->setVisible(true); }, 0},
      {"the scene holding it is invisible", [scene] { scene->setVisible(false); }, 1},
      {"the scene visible again", [scene] { scene->setVisible(true); }, 0},
      {"mask hidden", [] { masks().hideSkeltonMask(); }, 1},
  };
  for (const Case& c : cases) {
    c.arrange();
    dialog = 0;
    // The middle and two opposite corners, so each case makes three taps.
    for (const engine::Vec2& at : {engine::Vec2(375, 667), engine::Vec2(1, 1), engine::Vec2(749, 1333)}) {
      tap(at.x, at.y);
    }
    step();
    EXPECT_EQ(dialog, 3 * c.dialogTaps) << c.what;
  }
  // This counter is not reset between the cases, so it covers all their taps.
  EXPECT_EQ(below, 0) << "the dialog target swallows what passes the mask";
}

TEST_F(MaskTest, GoesOnTheSceneRunningAtTheShow) {
  Scene* first = runScene();
  Scene* second = Scene::create();
  // While the fade runs, the running scene is the transition itself, neither the old scene nor the
  // new one.
  director()->replaceScene(engine::TransitionFade::create(0.8f, second));
  step();
  ASSERT_TRUE(director()->isTransitionRunning());
  Scene* transition = director()->getRunningScene();
  ASSERT_NE(transition, first);

  masks().showSkeltonMask();
  EXPECT_EQ(skelton()->getParent(), transition);
  masks().hideSkeltonMask();
  EXPECT_EQ(skelton()->getParent(), nullptr);

  // 60 frames outlast the 0.8 s of the fade, after which the second scene is the running one.
  step(60);
  ASSERT_EQ(director()->getRunningScene(), second);
  masks().showSkeltonMask();
  EXPECT_EQ(skelton()->getParent(), second);
}

TEST_F(MaskTest, ShowsNothingWithoutARunningSceneYetStaysBalanced) {
  // No scene has been run yet. The show is counted although there is nothing to hang the mask on,
  // so that its hide still finds a partner.
  masks().showSkeltonMask();
  EXPECT_EQ(skelton()->getParent(), nullptr);
  EXPECT_EQ(masks().getSkeltonMaskCount(), 1);
  masks().hideSkeltonMask();
  EXPECT_EQ(masks().getSkeltonMaskCount(), 0);
  // The count is back at zero, so this show is a first one again and attaches the mask.
  Scene* scene = runScene();
  masks().showSkeltonMask();
  EXPECT_EQ(skelton()->getParent(), scene);
}

TEST_F(MaskTest, AShowNeverMovesAMaskThatHasAParent) {
  runScene();
  Node* holder = Node::create();
  director()->getRunningScene()->addChild(holder);
  // The mask is given a parent by hand. The show that follows must only count and leave the mask
  // where it is.
  holder->addChild(skelton());
  masks().showSkeltonMask();
  EXPECT_EQ(skelton()->getParent(), holder);
  EXPECT_EQ(masks().getSkeltonMaskCount(), 1);
}

}  // namespace

namespace {

// How many times the back key is disabled at present. Tests compare it with its earlier value, so
// they do not depend on what else has disabled the key.
int backDisabled() { return DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).disableCount; }

// Closing a screen under a running operation would leave its mask up for good.
TEST_F(MaskTest, TheBackKeyIsOffWhileTheTouchMaskIsUp) {
  runScene();
  const int before = backDisabled();
  // Two shows disable the key once, and only the hide that brings the count to zero enables it
  // again: the key follows the mask being up, not the number of shows.
  masks().showSkeltonMask();
  masks().showSkeltonMask();
  EXPECT_EQ(backDisabled(), before + 1);
  masks().hideSkeltonMask();
  EXPECT_EQ(backDisabled(), before + 1);
  masks().hideSkeltonMask();
  EXPECT_EQ(backDisabled(), before);
  masks().hideSkeltonMask();  // unmatched: changes nothing
  EXPECT_EQ(backDisabled(), before);

  masks().showMask();  // the black mask leaves the key alone
  EXPECT_EQ(backDisabled(), before);
  masks().hideMask();

  // Both ways of dropping the mask without a matching hide must give the key back as well, or it
  // would stay disabled after the mask is gone.
  for (auto release : {std::function<void()>([] { masks().clearAllMask(); }),
                       std::function<void()>([] { masks().initialize(); })}) {
    masks().showSkeltonMask();
    EXPECT_EQ(backDisabled(), before + 1);
    release();
    EXPECT_EQ(backDisabled(), before);
  }
}

}  // namespace
