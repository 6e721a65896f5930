#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "support/AssetChecks.h"
#include <cstdlib>

#include "ui/AlertScrollDialog.h"
#include "ui/BuyButton.h"
#include "ui/DialogConductor.h"
#include "ui/LevelNowParts.h"
#include "ui/LevelUpParts.h"
#include "ui/LoadingNode.h"
#include "ui/PageDialog.h"
#include "ui/ShaderManager.h"
#include "ui/UiTest.h"

namespace {

// Whole screens drawn by the renderer: every piece draws, and nothing they ask for is missing.
class UiScreenTest : public uitest::UiTest {
 protected:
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
  loading->gainProgress();
  step();
  EXPECT_EQ(render().quads, 3) << "and half the bar";
  testsupport::expectNoMissingAssets();
}

TEST_F(UiScreenTest, ALevelUpPageOfAPageDialog) {
  runScreen();
  ShaderManager::getInstance().initialize();
  std::vector<engine::Node*> pages = {engine::Node::create(), engine::Node::create()};
  PageDialog* dialog = PageDialog::create(
      pages, engine::Size(600, 420),
      [](int, engine::Node* page, const engine::Size&) {
        LevelNowParts* now = LevelNowParts::create("Luck");
        now->setInfo(3, 12, 15);
        now->setPosition(150, 300);
        page->addChild(now);
        LevelUpParts* up = LevelUpParts::create(nullptr);
        up->setInfo({{ItemDefine::COIN, "0", 12000, 500}, {ItemDefine::GOODS_TICKET, "0", 2, 3}});
        up->setPosition(420, 300);
        page->addChild(up);
        BuyButton* coins = BuyButton::create({ItemDefine::createItemReward(ItemDefine::COIN, 12000), "", false});
        coins->setPosition(160, 80);
        page->addChild(coins);
        BuyButton* medals = BuyButton::create({ItemDefine::createItemReward(ItemDefine::MEDAL, 30), "", false});
        medals->setEnable(false);
        medals->setPosition(440, 80);
        page->addChild(medals);
      },
      nullptr);
  DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_NONE);
  step(30);
  const engine::Renderer::Stats& stats = render();
  EXPECT_GE(stats.clips, 1) << "the pages are clipped";
  // Level marks and digit, the arrow, the next value with its sign, two icons and the level-up button, two
  // buy buttons with their icons, and the next-page button (the frames are stand-in boxes).
  EXPECT_EQ(stats.quads, 3 + 1 + 3 + 2 + 1 + 4 + 1);
  EXPECT_GE(stats.texts, 3 + 4 + 2);
  if (const char* out = std::getenv("WUMBLETON_SCREEN_OUT")) frame_->saveToFile(std::string(out) + "/level-page.png");
  testsupport::expectNoMissingAssets();
}

}  // namespace
