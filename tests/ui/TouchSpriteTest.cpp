/*
 * Exercises picture buttons: their press feedback, hit area, disabled picture, flipping and the
 * ways to create them. The fixture starts a scene first, since place() adds a button to the
 * running scene, at (375, 667) unless told otherwise. Its click handler raises one counter shared
 * by the placed buttons, so the count tells whether any of them reacted. Tests of the hit
 * behaviour switch the press feedback off, which makes a click run within the tap instead of after
 * a delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "support/AssetChecks.h"
#include "ui/TouchSprite.h"
#include "ui/UiTest.h"

namespace {

using engine::Size;
using engine::Sprite;
using engine::Vec2;
using uitest::texturePath;

constexpr const char* kOk = "image/common/button/btn_ok.png";        // 180 x 80
constexpr const char* kClose = "image/common/button/btn_close.png";  // 180 x 80

class TouchSpriteTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    runScene();
  }
  TouchSprite* place(TouchSprite* sprite, const Vec2& at = Vec2(375, 667)) {
    sprite->setPosition(at);
    sprite->setClickEvent([this] { ++clicks_; });
    director()->getRunningScene()->addChild(sprite);
    return sprite;
  }

  int clicks_ = 0;
};

TEST_F(TouchSpriteTest, PressFeedbackIsOnAndShrinksByAFixedStep) {
  TouchSprite* button = place(TouchSprite::create(kOk));
  // Feedback is on from creation, without a setPushAction call.
  EXPECT_TRUE(button->isPushAction());
  button->setScale(0.5f);
  touchBegan(375, 667);
  step(4);
  EXPECT_NEAR(button->getScale(), 0.35f, 1e-5);
  touchEnded(375, 667);
  // Long enough for both the bounce and the delayed click.
  step(12);
  EXPECT_NEAR(button->getScale(), 0.5f, 1e-5);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(sePlays(AudioManager::SE_BTN), 1u);
}

TEST_F(TouchSpriteTest, TheHitAreaIsThePictureScaledWithTheNode) {
  // The picture is 180 x 80, so at scale 1 the area reaches 90 sideways and 40 up or down from the
  // centre: (89, 39) hits and 91 misses. Scale 2 moves the side edge to 180, and scale 0.5 moves
  // it to 45, so 46 misses.
  struct Case {
    float scale;
    Vec2 at;
    bool hit;
  };
  const std::vector<Case> cases = {
      {1, {375 + 89, 667 + 39}, true}, {1, {375 + 91, 667}, false}, {1, {375, 667 - 41}, false},
      {2, {375 + 179, 667}, true},     {2, {375 + 181, 667}, false}, {0.5f, {375 + 46, 667}, false},
  };
  for (const Case& c : cases) {
    resetEngine();
    runScene();
    clicks_ = 0;
    TouchSprite* button = place(TouchSprite::create(kOk));
    button->setPushAction(false);
    button->setScale(c.scale);
    tap(c.at.x, c.at.y);
    EXPECT_EQ(clicks_, c.hit ? 1 : 0) << "scale " << c.scale << " at " << c.at.x << ", " << c.at.y;
  }
}

TEST_F(TouchSpriteTest, DisablingShowsTheDisabledPictureAndStillSwallows) {
  TouchSprite* below = place(TouchSprite::create(kClose));
  below->setPushAction(false);
  // Placed later at the same point, so it lies above the first button.
  TouchSprite* button = place(TouchSprite::create(kOk, kClose, true));
  button->setPushAction(false);
  EXPECT_EQ(texturePath(button->getNormalSprite()), kOk);
  EXPECT_EQ(texturePath(button->getDisabledSprite()), kClose);
  EXPECT_FALSE(button->getDisabledSprite()->isVisible());
  EXPECT_EQ(button->getSpriteSize(), Size(180, 80));

  button->setEnable(false);
  EXPECT_FALSE(button->getNormalSprite()->isVisible());
  EXPECT_TRUE(button->getDisabledSprite()->isVisible());
  tap(375, 667);
  EXPECT_EQ(clicks_, 0) << "neither the disabled button nor the one below";
  button->setEnable(true);
  EXPECT_TRUE(button->getNormalSprite()->isVisible());
  EXPECT_FALSE(button->getDisabledSprite()->isVisible());
  tap(375, 667);
  // One click, not two: the enabled button keeps the tap from the one below.
  EXPECT_EQ(clicks_, 1);
  testsupport::expectNoMissingAssets();
}

TEST_F(TouchSpriteTest, FormsWithoutADisabledPicture) {
  TouchSprite* plain = TouchSprite::create(kOk, true);
  // A disabled sprite exists even without a picture for it, as a child with no texture, so the
  // getter does not return null here.
  EXPECT_EQ(plain->getDisabledSprite()->getTexture(), nullptr);
  EXPECT_EQ(plain->getDisabledSprite()->getParent(), plain);
  Sprite* normal = Sprite::create(kOk);
  TouchSprite* fromSprites = TouchSprite::create(normal, nullptr);
  // The sprite passed in becomes the button's own picture; no copy is made.
  EXPECT_EQ(fromSprites->getNormalSprite(), normal);
  EXPECT_NE(fromSprites->getDisabledSprite(), nullptr);
  Sprite* disabled = Sprite::create(kClose);
  TouchSprite* both = TouchSprite::create(Sprite::create(kOk), disabled, true);
  EXPECT_EQ(both->getDisabledSprite(), disabled);
  EXPECT_FALSE(disabled->isVisible());
  EXPECT_EQ(TouchSprite::create(nullptr, nullptr), nullptr) << "no picture, no button";
}

TEST_F(TouchSpriteTest, FlippingFlipsBothPictures) {
  // C++ prefers turning a const char* into a bool over building a std::string, so a call with two
  // plain paths could end up at a form that takes a swallow flag.
  TouchSprite* button = TouchSprite::create(kOk, kClose);  // a literal disabled path, not a swallow flag
  EXPECT_EQ(texturePath(button->getDisabledSprite()), kClose);
  button->setFlippedX(true);
  EXPECT_TRUE(button->getNormalSprite()->isFlippedX());
  EXPECT_TRUE(button->getDisabledSprite()->isFlippedX());
  button->setFlippedX(false);
  EXPECT_FALSE(button->getNormalSprite()->isFlippedX());
}

TEST_F(TouchSpriteTest, AMissingPictureGivesAnEmptyButtonAndIsRecorded) {
  TouchSprite* button = TouchSprite::create("image/none/missing.png");
  ASSERT_NE(button, nullptr);
  // A picture that cannot be found gives a button without an area, not a null pointer.
  EXPECT_EQ(button->getSpriteSize(), Size(0, 0));
  const auto& missing = engine::TextureCache::getInstance()->getMissingPaths();
  EXPECT_NE(std::find(missing.begin(), missing.end(), "image/none/missing.png"), missing.end());
  // The cache is shared, so this intended miss is wiped before other tests look at the missing
  // paths.
  engine::TextureCache::getInstance()->clearMissingPaths();
}

}  // namespace
