/*
 * Checks the app-open ad's path between the game and Java: the height told at initialize(), the
 * load report, the node's place in the running scene and its removal on close. Calls to Java are
 * recorded and its replies wait until answer() runs, so a test can look at the state before and
 * after a reply. show() needs both a node from initialize() and the static loaded flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/actions/ActionInterval.h"
#include "platform/AdScreen.h"
#include "tests/platform/HostedTest.h"

namespace {

class AdScreenTest : public platformtest::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    // The flag is static and would carry over from one test to the next.
    AdScreenNode::msIsLoadComplete = false;
  }
  void TearDown() override {
    AdScreenNode::msIsLoadComplete = false;
    screen().initialize();
    HostedTest::TearDown();
  }

  static AdScreen& screen() { return AdScreen::getInstance(); }
  static AdScreenNode* node() { return screen().getNode(); }
};

TEST_F(AdScreenTest, TellsJavaTheVisibleHeightInWholeUnitsAndStaysHidden) {
  struct Case {
    float frameWidth, frameHeight, designWidth, designHeight;
    int told;
  };
  // The second row shows that the design height counts and not the frame's 2400; the last two show
  // the fraction cut off, not rounded, as 999.9 gives 999.
  const std::vector<Case> cases = {
      {750, 1334, 750, 1334, 1334},
      {1080, 2400, 750, 1334, 1334},
      {750, 1000.75f, 750, 1000.75f, 1000},
      {600, 999.9f, 600, 999.9f, 999},
  };
  for (const Case& c : cases) {
    resetEngine();
    // Leaves only this case's call in the record, which is compared as a whole.
    javaHost().clearCalls();
    useFrameSize(c.frameWidth, c.frameHeight, c.designWidth, c.designHeight);
    screen().initialize();
    ASSERT_NE(node(), nullptr);
    EXPECT_FALSE(node()->isVisible());
    EXPECT_EQ(calls("initAdScreen"), std::vector<std::string>{"initAdScreen(" + std::to_string(c.told) + ")"});
    EXPECT_EQ(ads().getAdScreenHeight(), c.told);
  }
}

TEST_F(AdScreenTest, ShowsOnlyOnceLoadedAndNeverTwiceAtATime) {
  engine::Scene* first = runScene();
  ads().setAdScreenStaysOpen(true);
  screen().initialize();

  screen().show();
  EXPECT_EQ(node()->getParent(), nullptr) << "nothing has loaded yet";
  EXPECT_TRUE(calls("showAdScreen").empty());

  screen().load();
  EXPECT_TRUE(node()->isVisible());
  EXPECT_FALSE(AdScreenNode::canShow()) << "the report comes on the main thread";
  answer();
  ASSERT_TRUE(AdScreenNode::canShow());

  screen().show();
  screen().show();
  EXPECT_EQ(node()->getParent(), first);
  EXPECT_EQ(node()->getLocalZOrder(), AdScreen::Z_ORDER);
  EXPECT_EQ(calls("showAdScreen").size(), 1u) << "a second return before the close adds nothing";

  // Not cleaned up when closed: what runs on the node goes on.
  node()->runAction(engine::DelayTime::create(100));
  ads().closeAdScreen();
  answer();
  EXPECT_EQ(node()->getParent(), nullptr);
  EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);

  // The next return shows it on whatever scene runs then.
  engine::Scene* second = engine::Scene::create();
  director()->replaceScene(second);
  // Lets the scene change take effect before show() looks for the running scene.
  step();
  screen().show();
  EXPECT_EQ(node()->getParent(), second);
  EXPECT_EQ(calls("showAdScreen").size(), 2u);
  EXPECT_TRUE(AdScreenNode::canShow()) << "loaded stays set for the rest of the run";
}

TEST_F(AdScreenTest, ClosedByTheSimulatedAdAtOnceByDefault) {
  engine::Scene* scene = runScene();
  screen().initialize();
  screen().load();
  answer();
  screen().show();
  EXPECT_EQ(node()->getParent(), scene);
  answer();
  EXPECT_EQ(node()->getParent(), nullptr);
  EXPECT_EQ(ads().getAdScreenShowCount(), 1);
}

TEST_F(AdScreenTest, WithoutJavaAppOpenAdsNothingHappens) {
  runScene();
  javaHost().unregisterStaticMethod(host::kMainActivity, "initAdScreen", "(I)V");
  screen().initialize();
  EXPECT_EQ(node(), nullptr);
  // With the loaded flag set, only the missing node can hold show() back.
  AdScreenNode::msIsLoadComplete = true;
  screen().load();
  screen().show();
  screen().jniCallbackClose();
  EXPECT_TRUE(calls("loadAdScreen").empty());
  EXPECT_TRUE(calls("showAdScreen").empty());
  EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(AdScreenTest, ALoadWithoutItsJavaMethodKeepsTheNodeHidden) {
  // initAdScreen is still registered, so the node exists; only the load call fails to reach Java.
  javaHost().unregisterStaticMethod(host::kMainActivity, "loadAdScreen", "()V");
  screen().initialize();
  screen().load();
  EXPECT_FALSE(node()->isVisible());
}

}  // namespace
