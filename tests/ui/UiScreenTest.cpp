/*
 * Draws two whole screens, a scrolling alert over a confirmation and the loading screen, and
 * checks the renderer's counts of clips, texts and quads. Each test builds its screen, steps some
 * frames, calls render() and ends by checking that no asset was missing.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "support/AssetChecks.h"
#include "ui/AlertScrollDialog.h"
#include "ui/DialogConductor.h"
#include "ui/LoadingNode.h"
#include "ui/UiTest.h"

namespace {

// Whole screens drawn by the renderer: every piece draws, and nothing they ask for is missing.
class UiScreenTest : public uitest::UiTest {
 protected:
  // The result refers into frame_, so it is valid only until the next render() replaces that
  // renderer.
  const engine::Renderer::Stats& render() {
    frame_ = std::make_unique<engine::Renderer>(750, 1334);
    frame_->renderRunningScene();
    return frame_->getStats();
  }
  std::unique_ptr<engine::Renderer> frame_;
};

TEST_F(UiScreenTest, AScrollingAlertOverAConfirmation) {
  runScreen();
  DialogConductor::getInstance().showSimpleConfirm("Buy this?", [] {});
  AlertScrollDialog* rates = AlertScrollDialog::create();
  for (int i = 0; i < 30; ++i) rates->addMsg("item " + std::to_string(i) + ": 3.33%");
  rates->make();
  DialogConductor::getInstance().showTopWithBackKey(rates, AudioManager::SE_NONE);
  step(30);
  const engine::Renderer::Stats& stats = render();
  EXPECT_GE(stats.clips, 1) << "the list is clipped to its view";
  EXPECT_GE(stats.texts, 30 + 2);
  EXPECT_EQ(stats.quads, 3) << "the three buttons (the frames are stand-in boxes)";
  testsupport::expectNoMissingAssets();
}

TEST_F(UiScreenTest, TheLoadingScreen) {
  LoadingNode* loading = LoadingNode::create();
  runScreen()->addChild(loading);
  step(10);
  EXPECT_EQ(render().quads, 2) << "background and gauge frame; the bar is empty";
  loading->setCompleteInfo(2, nullptr);
  // One of two steps fills the bar to 1/2, and only a bar with some length adds the third quad.
  loading->gainProgress();
  step();
  EXPECT_EQ(render().quads, 3) << "and half the bar";
  testsupport::expectNoMissingAssets();
}

}  // namespace
