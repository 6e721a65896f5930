// The splash: logo on white, its timings, and the hand-over to the title.
#include <gtest/gtest.h>

#include "engine/2d/LayerColor.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Transition.h"
#include "engine/render/AssetReport.h"
#include "support/LaunchTest.h"
#include "scene/splash/SceneSplash.h"
#include "scene/title/SceneTitle.h"
#include "ui/ConfirmDialog.h"
#include "ui/Dialog.h"

namespace launchtest {
namespace {

class SplashTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    launch();
    ASSERT_TRUE(frameUntil([] { return running<splash::SceneSplash>() != nullptr; }));
    splash_ = running<splash::SceneSplash>();
  }

  // The title inside the pending or running transition; null when there is none.
  static title::SceneTitle* titleInTransition() {
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getPendingScene());
    if (!fade) fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    if (!fade || !fade->getInScene() || fade->getInScene()->getChildren().empty()) return nullptr;
    return dynamic_cast<title::SceneTitle*>(fade->getInScene()->getChildren().front());
  }

  splash::SceneSplash* splash_ = nullptr;
};

TEST_F(SplashTest, LogoFadesInOnWhiteWaitsThenTheTitleFadesInThroughWhite) {
  engine::Sprite* logo = splash_->getLogo();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->getPosition(), engine::Vec2(375, 667));
  auto* white = dynamic_cast<engine::LayerColor*>(splash_->getChildren().front());
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->getDisplayedColor4B(), engine::Color4B(255, 255, 255, 255));
  EXPECT_EQ(white->getContentSize(), engine::Size(1500, 2668));
  EXPECT_EQ(white->getPosition(), engine::Vec2(375, 667));
  EXPECT_TRUE(engine::AssetReport::collect().empty()) << engine::AssetReport::collect().format();

  // Started at the end of a frame: the fade's 0.4 s are the next 24 frames.
  EXPECT_EQ(logo->getOpacity(), 0);
  frame(12);
  EXPECT_EQ(logo->getOpacity(), 128);
  frame(12);
  EXPECT_EQ(logo->getOpacity(), 255);

  // The title is made when the wait is over, 1.6 s (96 frames) after the splash appeared, not earlier.
  frame(96 - 24 - 1);
  EXPECT_EQ(titleInTransition(), nullptr);
  EXPECT_EQ(running<splash::SceneSplash>(), splash_);
  frame();
  title::SceneTitle* next = titleInTransition();
  ASSERT_NE(next, nullptr);
  auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getPendingScene()
                                                          ? director()->getPendingScene()
                                                          : director()->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->getFadeColor(), engine::Color3B::WHITE);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.8f);

  ASSERT_TRUE(frameUntil([] { return runningBase() != nullptr; }, 60));
  EXPECT_EQ(running<title::SceneTitle>(), next);
}

TEST_F(SplashTest, BackKeyOnTheSplashAsksBeforeQuitting) {
  pressBack();
  ASSERT_EQ(openDialogs().size(), 1u);
  auto* confirm = dynamic_cast<ConfirmDialog*>(openDialogs().front());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->getMsg(), AppDelegate::kQuitText);
  EXPECT_EQ(confirm->getParent(), splash_);
}

}  // namespace
}  // namespace launchtest
