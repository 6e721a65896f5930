/*
 * Exercises the buy button on a running screen: the text and icon it shows for a reward, how a
 * long price is shrunk, and what switching it off does to taps and colours. A BuyButton::Data is
 * built from a reward, an optional text and a no-icon flag; the button made from it is placed at
 * (375, 667), then read back or tapped at that same point. The fixture has to run the screen
 * first, since buttons are added to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "support/AssetChecks.h"
#include "ui/BuyButton.h"
#include "ui/ShaderManager.h"
#include "ui/TouchLayer.h"
#include "ui/UiTest.h"

namespace {

using Item = ItemDefine::ItemInfo;
using uitest::texturePath;

class BuyButtonTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ShaderManager::getInstance().initialize();
    screen_ = runScreen();
  }
  BuyButton* put(const BuyButton::Data& data) {
    BuyButton* button = BuyButton::create(data);
    button->setPosition(375, 667);
    screen_->addChild(button);
    return button;
  }
  // With an empty text the label shows the grouped amount, so 9999 gives 9,999. A given text
  // replaces the amount, which is why those cases pass a quantity of 0.
  static BuyButton::Data price(ItemDefine::eITEM_TYPE type, long long qty, const std::string& text = "",
                               bool noIcon = false) {
    return {ItemDefine::createItemReward(type, qty), text, noIcon};
  }

  BaseScene* screen_ = nullptr;
};

TEST_F(BuyButtonTest, IconAmountAndTheWiderButtonAboveFourDigits) {
  struct Case {
    const char* what;
    BuyButton::Data data;
    std::string text;
    std::string icon;
    float iconX;
    float labelX, labelY;
    float stretch;
  };
  // The layout switches between 9999 and 10000: the icon moves from -52 to -67 and both background
  // sprites stretch to 1.15. Prices go in with the half-width yen sign and come back with the
  // full-width one, at both places in the text that has two.
  const std::vector<Case> cases = {
      {"9999 coins", price(ItemDefine::COIN, 9999), "9,999", "image/common/icon/coin_s.png", -52, 22, 2, 1},
      {"10000 coins", price(ItemDefine::COIN, 10000), "10,000", "image/common/icon/coin_s.png", -67, 22, 2, 1.15f},
      {"medals", price(ItemDefine::MEDAL, 30), "30", "image/common/icon/medal_s.png", -52, 22, 2, 1},
      {"a price text", price(ItemDefine::MEDAL, 0, "¥120 (¥10 off)"), "￥120 (￥10 off)",
       "image/common/icon/medal_s.png", -52, 22, 2, 1},
      {"no icon", price(ItemDefine::MEDAL, 0, "¥480", true), "￥480", "", 0, 0, 0, 1},
      {"a large amount", price(ItemDefine::COIN, 1234567), "1,234,567", "image/common/icon/coin_s.png", -67, 22, 2,
       1.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuyButton* button = put(c.data);
    EXPECT_EQ(button->getLabel()->getString(), c.text);
    // The no-icon case still has an icon node to read: its texture path is empty and it rests at
    // 0.
    EXPECT_EQ(texturePath(button->getIcon()), c.icon);
    EXPECT_FLOAT_EQ(button->getIcon()->getPositionX(), c.iconX);
    EXPECT_FLOAT_EQ(button->getLabel()->getPositionX(), c.labelX);
    EXPECT_FLOAT_EQ(button->getLabel()->getPositionY(), c.labelY);
    EXPECT_FLOAT_EQ(button->getNormalSprite()->getScaleX(), c.stretch);
    EXPECT_FLOAT_EQ(button->getDisabledSprite()->getScaleX(), c.stretch);
    EXPECT_EQ(button->getTouchLayer()->getLayerSize().width, 230) << "the tap area keeps the picture's own size";
    EXPECT_FALSE(button->getDisabledSprite()->isVisible());
    EXPECT_EQ(button->getLabel()->getFontSize(), 32);
  }
  testsupport::expectNoMissingAssets();
}

TEST_F(BuyButtonTest, ALongPriceIsFittedOneFrameLater) {
  struct Case {
    const char* what;
    std::string text;
    float scale;  // 125 / width, at most 1
  };
  // 16 points a character at 32 pt, 32 for the full-width sign.
  const std::vector<Case> cases = {
      {"short", "¥99", 1},
      {"exactly fits", "12345678", 125.0f / 128},
      {"long", "¥1,200,000,000", 125.0f / (32 + 13 * 16)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuyButton* button = put(price(ItemDefine::MEDAL, 0, c.text, true));
    // The fitting happens in the next frame, so the scale is read on both sides of one step. The
    // long text is 32 + 13 * 16 = 240 points wide, giving about 0.52; the short one is 64 points
    // and stays at 1.
    EXPECT_FLOAT_EQ(button->getLabel()->getScale(), 1) << "not yet";
    step();
    EXPECT_FLOAT_EQ(button->getLabel()->getScale(), c.scale);
  }
}

TEST_F(BuyButtonTest, DisabledItTakesNoTapsAndGreysItsIcon) {
  BuyButton* button = put(price(ItemDefine::COIN, 500));
  int clicks = 0;
  button->setClickEvent([&clicks] { ++clicks; });
  ShaderManager& shaders = ShaderManager::getInstance();
  struct Step {
    bool enable;
    int clicksAfterTap;
    ShaderManager::eSHADER_TYPE shader;
  };
  // The click count runs on across the steps: the tap while disabled leaves it at 0, the one after
  // enabling brings it to 1.
  const std::vector<Step> steps = {{false, 0, ShaderManager::GRAY_SCALE}, {true, 1, ShaderManager::NORMAL}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.enable);
    button->setEnable(s.enable);
    EXPECT_EQ(button->getNormalSprite()->isVisible(), s.enable);
    EXPECT_EQ(button->getDisabledSprite()->isVisible(), !s.enable);
    EXPECT_EQ(button->getIcon()->getGLProgramState(), shaders.getProgramState(s.shader));
    tap(375, 667);
    step(12);
    EXPECT_EQ(clicks, s.clicksAfterTap);
  }
  // Two taps but one button sound, so the tap on the disabled button was silent too.
  EXPECT_EQ(sePlays(AudioManager::SE_BTN), 1u);
}

}  // namespace
