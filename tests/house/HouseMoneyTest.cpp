// The coin and medal counters: a rise counts up over a second of steps with one coin sound, a loss and the
// first write are silent, the number is fitted to its panel, and reaching 50 coins starts its tutorial once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/2d/Label.h"
#include "scene/house/HouseMoney.h"
#include "support/AssetChecks.h"
#include "support/LogCapture.h"
#include "tests/house/HudTest.h"
#include "util/StringUtil.h"

namespace {

using house::HouseMoney;

// Checks the counters against amounts stored through the fixture. A test stores counts, builds the
// money object, stores new counts, then asks for a write with updateCoin() or updateMoney() and
// steps update() by hand, comparing label text and sound tallies along the way. Construction
// already performs the first write, so the starting amounts have to be stored before makeMoney()
// is called.
class HouseMoneyTest : public hudtest::HudTest {
 protected:
  // The object is given the address of the fixture's param_, so it must be destroyed before the
  // fixture; the tests keep it in a local pointer, which sees to that.
  std::unique_ptr<HouseMoney> makeMoney() {
    return std::make_unique<HouseMoney>(&param_, HouseMoney::Data{}, HouseMoney::Events{});
  }
  // The thousands commas have to go first, because std::stoll stops at the first character that is
  // not a digit: "1,120" would read as 1.
  static std::int64_t shown(engine::Label* label) {
    std::string text = label->getString();
    StringUtil::erase(text, ',');
    return std::stoll(text);
  }
  static size_t coinSounds() { return sePlays(AudioManager::SE_COIN_GAIN); }
};

TEST_F(HouseMoneyTest, TheFirstWriteShowsTheCountsAtOnceAndSilently) {
  store(ItemDefine::COIN, 120);
  store(ItemDefine::MEDAL, 30);
  auto money = makeMoney();
  EXPECT_EQ(money->getCoinLabel()->getString(), "120");
  EXPECT_EQ(money->getMedalLabel()->getString(), "30");
  EXPECT_EQ(money->getShownCoins(), 120);
  EXPECT_EQ(allSePlays(), 0u);
  // A step with no count running must leave the text as it is.
  money->update();
  EXPECT_EQ(money->getCoinLabel()->getString(), "120");
  testsupport::expectNoMissingAssets();
}

TEST_F(HouseMoneyTest, ARiseCountsUpOverSixtyStepsWithOneCoinSound) {
  store(ItemDefine::COIN, 120);
  auto money = makeMoney();
  store(ItemDefine::COIN, 1120);
  money->updateCoin(true);
  EXPECT_EQ(coinSounds(), 1u);
  // Asking for the rise moves nothing yet; the number starts from the old count and changes in
  // update().
  EXPECT_EQ(money->getCoinLabel()->getString(), "120");

  std::int64_t previous = 120;
  for (int n = 1; n <= HouseMoney::kCountSteps; ++n) {
    money->update();
    const std::int64_t value = shown(money->getCoinLabel());
    EXPECT_GE(value, previous) << "step " << n;
    // The target may appear at the last step and no sooner, so a count that ends early fails here.
    if (n < HouseMoney::kCountSteps) {
      EXPECT_LT(value, 1120) << "step " << n;
    }
    previous = value;
  }
  EXPECT_EQ(money->getCoinLabel()->getString(), "1,120");
  EXPECT_EQ(coinSounds(), 1u);

  // The same count again changes nothing and sounds nothing.
  money->updateCoin(true);
  money->update();
  EXPECT_EQ(money->getCoinLabel()->getString(), "1,120");
  EXPECT_EQ(coinSounds(), 1u);
}

TEST_F(HouseMoneyTest, TheCountEasesOutAlongItsCurve) {
  // An easing-out curve is past the middle at half time.
  store(ItemDefine::COIN, 0);
  auto money = makeMoney();
  store(ItemDefine::COIN, 6000);
  money->updateCoin(true);
  for (int n = 0; n < HouseMoney::kCountSteps / 2; ++n) money->update();
  // Cubic easing out covers 1 - 0.5^3 = 0.875 of the way at half time, so about 5250 of 6000. The
  // literals 30 and 60 match the loop as long as kCountSteps is 60.
  const double expected = Easing::calc(Easing::CUBIC_OUT, 30, 0, 6000, 60);
  EXPECT_EQ(shown(money->getCoinLabel()), static_cast<std::int64_t>(expected));
  EXPECT_GT(shown(money->getCoinLabel()), 3000);
}

TEST_F(HouseMoneyTest, ALossAndMedalChangesCountSilently) {
  store(ItemDefine::COIN, 500);
  store(ItemDefine::MEDAL, 10);
  auto money = makeMoney();
  store(ItemDefine::COIN, 20);
  store(ItemDefine::MEDAL, 110);
  // One call covers both counters: coins fall from 500 to 20 while medals rise from 10 to 110. The
  // medal rise is silent too, so the sound belongs to coins.
  money->updateMoney();
  for (int n = 0; n < HouseMoney::kCountSteps; ++n) money->update();
  EXPECT_EQ(money->getCoinLabel()->getString(), "20");
  EXPECT_EQ(money->getMedalLabel()->getString(), "110");
  EXPECT_EQ(allSePlays(), 0u);
}

TEST_F(HouseMoneyTest, AWithoutAnimationWriteIsImmediate) {
  store(ItemDefine::COIN, 5);
  auto money = makeMoney();
  store(ItemDefine::COIN, 40);
  money->updateCoin(false);
  EXPECT_EQ(money->getCoinLabel()->getString(), "40");
  // No step has been run, so the easing must be at its end already.
  EXPECT_TRUE(money->getCoinEasing().isEnd());
  // A rise is heard however it is written.
  EXPECT_EQ(coinSounds(), 1u);
}

TEST_F(HouseMoneyTest, AWideNumberIsScaledIntoItsPanel) {
  store(ItemDefine::COIN, 1234567);
  auto money = makeMoney();
  engine::Label* label = money->getCoinLabel();
  EXPECT_EQ(label->getString(), "1,234,567");
  // The expected scale is worked out from the width cut to whole units, so the cast is part of the
  // comparison. The font decides whether the number is too wide, hence both branches.
  const float width = static_cast<float>(static_cast<int>(label->getContentSize().width));
  if (width > HouseMoney::kMaxLabelWidth) {
    EXPECT_FLOAT_EQ(label->getScale(), HouseMoney::kMaxLabelWidth / width);
  } else {
    EXPECT_FLOAT_EQ(label->getScale(), 1);
  }
  EXPECT_LE(width * label->getScale(), HouseMoney::kMaxLabelWidth + 0.01f);

  // A short number must bring the scale back to 1 and not keep the one set for the wide number.
  store(ItemDefine::COIN, 7);
  money->updateCoin(false);
  EXPECT_FLOAT_EQ(label->getScale(), 1);
}

TEST_F(HouseMoneyTest, FiftyCoinsStartTheCoinTutorialOnce) {
  LogCapture log;
  store(ItemDefine::COIN, 49);
  auto money = makeMoney();
  EXPECT_FALSE(settings().getBool(UserDefaultManager::COIN_TUTORIAL_DONE));
  store(ItemDefine::COIN, 50);
  money->updateCoin(true);
  EXPECT_TRUE(settings().getBool(UserDefaultManager::COIN_TUTORIAL_DONE));
  EXPECT_TRUE(log.contains("tutorial 14"));
  // Going from 50 to 80 is another rise above the threshold; it must add no log line at all.
  const size_t lines = log.count();
  store(ItemDefine::COIN, 80);
  money->updateCoin(true);
  EXPECT_EQ(log.count(), lines);
}

TEST_F(HouseMoneyTest, ThePanelsAndLabelsStandWhereTheRoomNeedsThem) {
  auto money = makeMoney();
  engine::Label* coin = money->getCoinLabel();
  EXPECT_EQ(coin->getParent(), root_);
  EXPECT_EQ(coin->getLocalZOrder(), 18);
  EXPECT_EQ(coin->getPosition(), engine::Vec2(385, 1283));
  // The anchor is at the right edge, so x = 385 is where the digits end and longer numbers grow to
  // the left.
  EXPECT_EQ(coin->getAnchorPoint(), engine::Vec2(1, 0.5f));
  EXPECT_EQ(money->getMedalLabel()->getPosition(), engine::Vec2(385, 1220));
}

}  // namespace
