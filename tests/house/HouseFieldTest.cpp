// The field and its two characters in the running house: walk targets, the first draw steps, counters
// frozen by dialogs, dragging and dropping the second character, and the parade of favourite servants.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/HouseUserData.h"
#include "data/UserManager.h"
#include "engine/2d/Sprite.h"
#include "scene/house/HouseAlbum.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseField.h"
#include "scene/house/HouseKemboNode.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseSpecialMotionNode.h"
#include "scene/house/HouseTibboNode.h"
#include "scene/house/ServantHouseNode.h"
#include "support/HouseTest.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"

namespace {

using house::HouseKemboNode;
using house::HouseTibboNode;

// Works on the field of the running house once its entry dialogs are gone. The characters are
// driven in two ways: by calling their updates directly, which allows exact step counts, or by
// touches and frames, which go through the whole scene. The classes derived from it build a field
// or a character of their own over copied parameters.
class HouseFieldTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
  }
  void TearDown() override {
    // Effects taken off at the next tick go before the engine is reset.
    frame(2);
    HouseTest::TearDown();
  }
  house::HouseField* field() { return controller()->getField(); }
  static void raiseToLevelTwo() { UserManager::getInstance()->gainItem(ItemDefine::ItemInfo{ItemDefine::FRIENDLY, "0", 0, 10}); }
};

// A target too far away is pulled in to the maximum and one too near is pushed out to the minimum,
// along the same line. From (100, 300), a distance of 600 leads to (460, 780); with a maximum of
// 500 it becomes (400, 700).
TEST_F(HouseFieldTest, TargetsArePulledInOrPushedOut) {
  const engine::Vec2 from(100, 300);
  struct Case {
    float distance, min, max, expected;
  };
  for (const Case& c : {Case{600, 150, 500, 500}, Case{600, 150, 300, 300}, Case{100, 150, 500, 150},
                        Case{100, 150, 300, 150}, Case{250, 150, 300, 250}}) {
    // (0.6, 0.8) has length 1, so the distance of the case is the real distance. Its ratio of 0.75
    // is what the direction check compares.
    const engine::Vec2 to = from + engine::Vec2(0.6f, 0.8f) * c.distance;
    const engine::Vec2 fitted = HouseKemboNode::fitTarget(from, to, c.min, c.max);
    EXPECT_NEAR(fitted.distance(from), c.expected, 0.01) << c.distance << " " << c.max;
    EXPECT_NEAR((fitted - from).x / (fitted - from).y, 0.75, 1e-4);  // along the same direction
  }
}

TEST_F(HouseFieldTest, NeitherCharacterWalksBeforeItsFirstDrawStep) {
  HouseKemboNode* kembo = field()->getKembo();
  HouseTibboNode* tibbo = field()->getTibbo();
  EXPECT_EQ(kembo->getPosition(), engine::Vec2(609, 799));
  EXPECT_EQ(tibbo->getPosition(), engine::Vec2(350, 550));
  for (int seed = 1; seed <= 20; ++seed) {
    // Twenty seeds, so that a draw made too early could hardly stay hidden behind a lucky number.
    engine::Random::seed(seed);
    // Entering WAIT again starts the waiting over, so each seed gets its full count of steps.
    kembo->changeState(HouseKemboNode::WAIT);
    tibbo->changeState(HouseTibboNode::WAIT);
    // One step short of the first draw: 7199 of 7200 here, and 239 of 240 for the second
    // character.
    for (int i = 0; i < 7199; ++i) kembo->update();
    for (int i = 0; i < 239; ++i) tibbo->update();
    EXPECT_EQ(kembo->getState(), HouseKemboNode::WAIT);
    EXPECT_EQ(tibbo->getState(), HouseTibboNode::WAIT);
  }
  // Afterwards a draw every 30 steps sets them off sooner or later.
  for (int i = 0; i < 30 * 200 && kembo->getState() == HouseKemboNode::WAIT; ++i) kembo->update();
  // The loop allows 6000 steps, which is 200 draws, so it ends even if the character never leaves
  // WAIT; this check would then fail.
  EXPECT_EQ(kembo->getState(), HouseKemboNode::WALK);
  EXPECT_EQ(kembo->getLocalZOrder(), HouseKemboNode::kZWalk);
  // Setting off moves the character 50 px to the left, from 609 to 559, and the length of the walk
  // is measured from there.
  EXPECT_EQ(kembo->getPosition(), engine::Vec2(559, 799));
  const float leg = kembo->getTarget().distance(kembo->getPosition());
  // The limits are 150 and 500 px; the extra tenth allows for float rounding.
  EXPECT_GE(leg, 149.9f);
  EXPECT_LE(leg, 500.1f);
}

TEST_F(HouseFieldTest, AnOpenDialogFreezesBothSpontaneousCounters) {
  frame(10);
  const int kembo = field()->getKemboSpecialCount();
  const int tibbo = field()->getTibboSpecialCount();
  EXPECT_GT(kembo, 0);
  DialogConductor::getInstance().showSimpleAlert("wait");
  // Many more frames than the first ten, so a counter that still ran would clearly have moved.
  frame(120);
  EXPECT_EQ(field()->getKemboSpecialCount(), kembo);
  EXPECT_EQ(field()->getTibboSpecialCount(), tibbo);
  // Closes the dialog, after which the counters go on from where they stood.
  settle();
  frame(10);
  EXPECT_GT(field()->getKemboSpecialCount(), kembo);
  EXPECT_GT(field()->getTibboSpecialCount(), tibbo);
}

// Leaving the field ends the drag at the last place inside it and locks the character until the
// finger is lifted. Without the lock, the same touch would pick it up again on its way back.
TEST_F(HouseFieldTest, DraggingOutOfTheFieldDropsAndIgnoresTheRestOfTheTouch) {
  HouseTibboNode* tibbo = field()->getTibbo();
  touchBegan(350, 550);
  touchMoved(350, 600);
  frame();
  EXPECT_TRUE(tibbo->isDragging());
  EXPECT_TRUE(tibbo->getMotionNode(HouseTibboNode::MOTION_LIFTUP)->isVisible());
  EXPECT_EQ(tibbo->getPosition(), engine::Vec2(350, 600));
  touchMoved(350, 200);  // below the field
  EXPECT_FALSE(tibbo->isDragging());
  EXPECT_TRUE(tibbo->isDropLocked());
  // The move to y = 200 is not taken over; the character stays where the previous move had put it.
  EXPECT_EQ(tibbo->getPosition(), engine::Vec2(350, 600));
  EXPECT_TRUE(tibbo->getMotionNode(HouseTibboNode::MOTION_WAIT)->isVisible());
  // This point is inside the field again, yet the locked character does not follow.
  touchMoved(350, 400);
  EXPECT_EQ(tibbo->getPosition(), engine::Vec2(350, 600));
  touchEnded(350, 400);
  EXPECT_FALSE(tibbo->isDropLocked());
}

// The drop is judged at a point above the finger: 785 + 85 = 870 is what has to meet the first
// character.
TEST_F(HouseFieldTest, ADropJustAboveTheFirstCharacterStartsTheJointMotion) {
  raiseToLevelTwo();
  HouseTibboNode* tibbo = field()->getTibbo();
  touchBegan(350, 550);
  // A move in between starts the drag before the character is taken to its target.
  touchMoved(400, 600);
  touchMoved(609, 785);  // 85 px above lies inside the first character's touch box
  touchEnded(609, 785);
  EXPECT_TRUE(param().isKemboPlaying);
  EXPECT_TRUE(param().isTibboPlaying);
  EXPECT_EQ(param().houseMotionUserMap.count("17"), 1u) << "the joint default motion is unlocked";
  // The flags are set with the drop, but the two characters are hidden only by the next step.
  frame();
  EXPECT_FALSE(tibbo->isVisible());
  EXPECT_FALSE(field()->getKembo()->isVisible());
}

// Run at level two, so that the distance alone, and not the level, keeps the joint motion from
// starting.
TEST_F(HouseFieldTest, AFarDropDoesNothing) {
  raiseToLevelTwo();
  touchBegan(350, 550);
  touchMoved(400, 600);
  touchMoved(300, 500);
  touchEnded(300, 500);
  EXPECT_FALSE(param().isKemboPlaying);
  EXPECT_FALSE(param().isTibboPlaying);
}

TEST_F(HouseFieldTest, TapsDoNothingAtLevelOneAndUnlockTheFirstDefaultMotionAtLevelTwo) {
  tap(609, 799);
  frame();
  EXPECT_FALSE(param().isKemboPlaying);
  // A tap without effect must not unlock the motion either.
  EXPECT_EQ(param().houseMotionUserMap.count("15"), 0u);

  raiseToLevelTwo();
  tap(609, 799);
  frame();
  EXPECT_TRUE(param().isKemboPlaying);
  ASSERT_EQ(param().houseMotionUserMap.count("15"), 1u);
  // The unlocked motion is marked as new, and that is what lights the mark on the album.
  EXPECT_TRUE(param().houseMotionUserMap.at("15").is_new);
  EXPECT_TRUE(controller()->getAlbum()->getNewMark()->isVisible());
  // Drawn 50 px left of the waiting character.
  FlashNode* motion = field()->getSpecialMotion()->getMotionNode(HouseDefine::MOTION_KEMBO_TAP_DEFAULT, "15", false);
  EXPECT_EQ(motion->getPosition(), engine::Vec2(559, 799));
}

// A field of its own over a copy of the house's state, with the TV on.
class TvFieldTest : public HouseFieldTest {
 protected:
  void SetUp() override {
    HouseFieldTest::SetUp();
    raiseToLevelTwo();
    HouseUserData::insertHouseMotion("13", false, 0, 0);
    // Copied only after the level and motion 13 are in place. The copied map does not know the new
    // row yet, so the motions are loaded again.
    own_ = param();
    own_.loadHouseMotions();
    house::HouseField::Events events;
    events.isShowingTv = [] { return true; };
    events.onEndFoodMotion = [this](const std::string& id, std::int64_t points) {
      endedFood_ = id;
      endedPoints_ = points;
    };
    // The field keeps a pointer to the copy, so the copy has to live longer than the field.
    field_ = std::make_unique<house::HouseField>(&own_, house::HouseField::Data(), events);
  }
  void TearDown() override {
    // The field goes first, while the engine its nodes belong to is still running.
    field_.reset();
    HouseFieldTest::TearDown();
  }
  house::HouseParam own_;
  std::unique_ptr<house::HouseField> field_;
  std::string endedFood_;
  std::int64_t endedPoints_ = 0;
};

// Food takes precedence over the TV: the TV motion ends, the second character goes to its place
// and waits, and the first is sent home from where it sat.
TEST_F(TvFieldTest, FoodStopsTheTvFirstAndSendsTheCharactersBack) {
  field_->doTvAction();
  ASSERT_TRUE(own_.isTvPlaying);
  // The points do not fit into 32 bits, so a narrower type anywhere on the way to the text or the
  // callback would show up.
  field_->doFoodAction("1", 1234567890123);
  EXPECT_FALSE(own_.isTvPlaying);
  EXPECT_TRUE(own_.isFoodGoodsPlaying);
  EXPECT_EQ(field_->getTibbo()->getPosition(), engine::Vec2(184, 735));
  EXPECT_EQ(field_->getTibbo()->getState(), HouseTibboNode::WAIT);
  EXPECT_EQ(field_->getKembo()->getPosition(), engine::Vec2(210, 790));
  EXPECT_EQ(field_->getKembo()->getState(), HouseKemboNode::GO_HOME);
  ASSERT_EQ(field_->getSpecialMotion()->getPlayingMap().size(), 1u);
  EXPECT_EQ(field_->getSpecialMotion()->getPlayingMap().begin()->second.pointText, "1234567890123");
  // Ending the motion by hand triggers the callback with the same id and the full points.
  field_->getSpecialMotion()->endMotion(HouseDefine::MOTION_FOOD, "1", false);
  EXPECT_EQ(endedFood_, "1");
  EXPECT_EQ(endedPoints_, 1234567890123);
}

TEST_F(TvFieldTest, ATapOnTheTvMotionStopsItAndPlaysTheFirstCharactersTapMotion) {
  field_->doTvAction();
  ASSERT_TRUE(own_.isTvPlaying);
  frame();
  tap(210, 797);
  frame();
  EXPECT_FALSE(own_.isTvPlaying);
  EXPECT_TRUE(own_.isKemboPlaying);
  // A single entry means that the tap motion has replaced the TV motion and does not play beside
  // it.
  ASSERT_EQ(field_->getSpecialMotion()->getPlayingMap().size(), 1u);
  EXPECT_EQ(field_->getSpecialMotion()->getPlayingMap().begin()->second.position, engine::Vec2(210, 790));
}

// Builds a second character whose parade depends only on the ids a test names. Each servant in the
// parade has a pair of nodes, the first shown while waiting and the second while walking, and the
// tests read which of them are visible and where.
class ParadeTest : public HouseFieldTest {
 protected:
  HouseTibboNode* makeTibbo(const std::vector<std::string>& favourites) {
    house::HouseParam copy = param();
    copy.servantUserMap.clear();
    for (const std::string& id : favourites) copy.servantUserMap[id] = ServantUser{id, 1, true};
    copy.servantUserMap["3"] = ServantUser{"3", 1, false};  // not a favourite
    // Kept in a member because the character holds a pointer to it; the local copy would be gone
    // on return.
    param_ = copy;
    return HouseTibboNode::create(&param_, {}, {});
  }
  // Collects the places of the visible nodes in parade order, so comparing the lists checks the
  // order as well.
  static std::vector<engine::Vec2> shown(HouseTibboNode* tibbo, bool second) {
    std::vector<engine::Vec2> places;
    for (const auto& pair : tibbo->getParade()) {
      ServantHouseNode* node = second ? pair.second : pair.first;
      if (node->isVisible()) places.push_back(node->getPosition());
    }
    return places;
  }
  house::HouseParam param_;
};

// All seven favourites get their nodes, but only six are shown; the seventh finds no place.
TEST_F(ParadeTest, MoreFavouritesThanPlacesFillTheSixPlaces) {
  HouseTibboNode* tibbo = makeTibbo({"1", "2", "4", "5", "6", "7", "8"});
  ASSERT_EQ(tibbo->getParade().size(), 7u);
  tibbo->update();
  const std::vector<engine::Vec2> places = shown(tibbo, false);
  EXPECT_EQ(places, HouseTibboNode::getParadePlaces(7, 1));
  EXPECT_EQ(places.size(), 6u);
  EXPECT_TRUE(shown(tibbo, true).empty());
  EXPECT_EQ(tibbo->getParade()[0].first->getScale(), 0.3f);

  // The parade follows the flip of the wait motion, and only at the next update. Direction -1 then
  // gives the mirrored places.
  tibbo->getMotionNode(HouseTibboNode::MOTION_WAIT)->setFlippedX(true);
  tibbo->update();
  EXPECT_EQ(shown(tibbo, false), HouseTibboNode::getParadePlaces(7, -1));
  EXPECT_EQ(shown(tibbo, false)[0], engine::Vec2(-170, -85));
}

TEST_F(ParadeTest, FewerFavouritesFillTheFirstOfFivePlacesAndWalkInMotionTwo) {
  HouseTibboNode* tibbo = makeTibbo({"1", "2", "4"});
  tibbo->update();
  const std::vector<engine::Vec2> five = HouseTibboNode::getParadePlaces(3, 1);
  ASSERT_EQ(five.size(), 5u);
  // Three favourites still use the layout of five places and fill it from the front, leaving the
  // last two empty.
  EXPECT_EQ(shown(tibbo, false), std::vector<engine::Vec2>(five.begin(), five.begin() + 3));
  tibbo->changeState(HouseTibboNode::MOVE);
  tibbo->update();
  EXPECT_TRUE(shown(tibbo, false).empty());
  EXPECT_EQ(shown(tibbo, true).size(), 3u);
  EXPECT_EQ(tibbo->getParade()[0].second->getMotionNo(), 2);
}

// Servant 5 falls back to motion 1 for walking but still gets two separate nodes, so showing one
// never affects the other. Id 99 is skipped, which leaves one pair.
TEST_F(ParadeTest, AServantWithoutMotionTwoParadesInMotionOneAndAnUnknownOneIsLeftOut) {
  HouseTibboNode* tibbo = makeTibbo({"5", "99"});
  ASSERT_EQ(tibbo->getParade().size(), 1u);
  EXPECT_EQ(tibbo->getParade()[0].first->getMotionNo(), 1);
  EXPECT_EQ(tibbo->getParade()[0].second->getMotionNo(), 1);
  EXPECT_NE(tibbo->getParade()[0].first, tibbo->getParade()[0].second);
}

TEST_F(ParadeTest, NoParadeWhileDragging) {
  HouseTibboNode* own = makeTibbo({"1", "2"});
  // Added to the running scene so that real touches reach it, and placed away from the house's own
  // second character at (350, 550).
  param().rootNode->addChild(own, 30);
  own->setPosition(200, 400);
  touchBegan(200, 400);
  touchMoved(260, 460);
  // Updated by hand, since the parade's visibility is decided there and not by the touch itself.
  own->update();
  EXPECT_TRUE(own->isDragging());
  EXPECT_TRUE(shown(own, false).empty());
  touchEnded(260, 460);
  own->update();
  EXPECT_EQ(shown(own, false).size(), 2u);
  // The node points at this fixture's parameters, so it leaves the scene before they go.
  own->removeFromParent();
}

}  // namespace
