// The tutorial's steps as a new player meets them: character dialogs and alerts, touch steps whose hole
// lets one tap through to the element below, accents that block every touch for 3 s, and the back key off
// exactly while the mask is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/2d/DrawNode.h"
#include "platform/DeviceKeyManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/SceneUtil.h"
#include "scene/house/CharacterDialog.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseShelf.h"
#include "scene/house/HouseShelfUi.h"
#include "scene/house/SceneHouse.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemUseDialog.h"
#include "support/HouseTest.h"
#include "ui/AlertDialog.h"
#include "ui/TouchLayer.h"

namespace {

TutorialConductor& tutorial() { return TutorialConductor::getInstance(); }

int backLocks() { return DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).disableCount; }

class TutorialStepsTest : public housetest::HouseTest {
 protected:
  TutorialStepsTest() { withTutorials_ = true; }

  // Closes the entry's alerts up to the first character dialog.
  void closeUpToTutorial() {
    for (int i = 0; i < 10 && !topCharacterDialog(); ++i) {
      if (openDialogs().empty()) break;
      closeTopDialog();
    }
  }
  static CharacterDialog* topCharacterDialog() {
    std::vector<Dialog*> dialogs = openDialogs();
    return dialogs.empty() ? nullptr : dynamic_cast<CharacterDialog*>(dialogs.back());
  }
  static std::string topMsg() {
    std::vector<Dialog*> dialogs = openDialogs();
    auto* alert = dialogs.empty() ? nullptr : dynamic_cast<AlertDialog*>(dialogs.back());
    return alert ? alert->getMsg() : "";
  }
  static std::string msg(const std::string& id) { return MsgManager::getInstance().getMsg(id); }
  static bool flag(const char* type) {
    return UserDefaultManager::getInstance().getBool(UserDefaultManager::TUTORIAL_FINISHED, type);
  }
  void tapAt(float x, float y) {
    tap(x, y);
    frame(12);
  }
  static house::HouseShelf* shelf() { return controller()->getShelf(); }
  // The first meal's tutorials counted as done, so the entry starts none.
  void settleFed() {
    UserDefaultManager::getInstance().setBool(UserDefaultManager::TUTORIAL_FINISHED, "2", true);
    settle();
    ASSERT_FALSE(tutorial().isMaskShown());
  }
};

TEST_F(TutorialStepsTest, TouchTargetsAreWorkedOutFromTheShape) {
  settle();
  struct Circle {
    int x, y, r;
    engine::Rect target;
  };
  // Side trunc(2 r 0.85), from (x - side/2, y - side/2).
  for (const Circle& c : {Circle{655, 195, 90, {579, 119, 153, 153}}, Circle{475, 527, 62, {423, 475, 105, 105}},
                          Circle{194, 179, 55, {148, 133, 93, 93}}, Circle{576, 1233, 95, {496, 1153, 161, 161}}}) {
    tutorial().showTouchCircle(c.x, c.y, c.r);
    EXPECT_EQ(tutorial().getTargetRect().origin, c.target.origin) << c.r;
    EXPECT_EQ(tutorial().getTargetRect().size, c.target.size) << c.r;
    EXPECT_EQ(tutorial().getHoleNode()->getPosition(), engine::Vec2(c.x, c.y));
  }
  struct Square {
    int x, y, w, h;
    engine::Rect target;
  };
  // From (x - w/2 + 5, y - h/2 + 5), sized (w - 5, h - 5), halves in whole units.
  for (const Square& s : {Square{125, 275, 173, 56, {44, 252, 168, 51}}, Square{375, 1208, 680, 230, {40, 1098, 675, 225}},
                          Square{590, 1130, 178, 65, {506, 1103, 173, 60}}}) {
    tutorial().showTouchSquare(s.x, s.y, s.w, s.h);
    EXPECT_EQ(tutorial().getTargetRect().origin, s.target.origin) << s.w;
    EXPECT_EQ(tutorial().getTargetRect().size, s.target.size) << s.w;
  }
  EXPECT_EQ(tutorial().getMaskNode()->getParent(), SceneUtil::getRunningBaseScene());
  EXPECT_EQ(tutorial().getMaskNode()->getLocalZOrder(), TutorialConductor::kMaskZOrder);
  // However often a step adds the mask, the back key is locked once.
  EXPECT_EQ(backLocks(), 1);
  tapAt(590, 1130);
  EXPECT_FALSE(tutorial().isMaskShown());
  EXPECT_EQ(backLocks(), 0);
}

TEST_F(TutorialStepsTest, ANewPlayerIsLedFromTheFirstDialogToTheFirstMeal) {
  closeUpToTutorial();
  ASSERT_NE(topCharacterDialog(), nullptr);
  EXPECT_EQ(topMsg(), msg("tutorial_first_game"));
  EXPECT_EQ(openDialogs().back()->getLocalZOrder(), TutorialConductor::kDialogZOrder);
  closeTopDialog();
  EXPECT_EQ(topMsg(), msg("tutorial_first_food"));
  closeTopDialog();
  ASSERT_TRUE(openDialogs().empty());

  // The hole over the care button: a tap elsewhere reaches nothing, and the back key is off.
  ASSERT_TRUE(tutorial().isMaskShown());
  EXPECT_EQ(backLocks(), 1);
  tapAt(375, 900);
  tapAt(194, 179);  // the album button
  EXPECT_TRUE(tutorial().isMaskShown());
  EXPECT_FALSE(shelf()->getPanel()->isVisible());
  EXPECT_NE(house(), nullptr) << "still in the house";

  // Inside: the step ends and the care button opens the shelf, whose tap starts tutorial 1.
  tapAt(655, 195);
  EXPECT_TRUE(shelf()->getPanel()->isVisible());
  ASSERT_TRUE(tutorial().isMaskShown()) << "tutorial 1 over the first card's button";
  EXPECT_EQ(tutorial().getTargetRect().origin, engine::Vec2(44, 252));
  EXPECT_EQ(backLocks(), 1);
  EXPECT_FALSE(flag("2"));

  // The first card's buy button: the purchase dialog, then tutorial 2 over its yes button.
  tapAt(125, 275);
  frame(30);
  auto* dialogs = openDialogs().empty() ? nullptr : dynamic_cast<ItemUseDialog*>(openDialogs().back());
  ASSERT_NE(dialogs, nullptr);
  ASSERT_TRUE(tutorial().isMaskShown());
  EXPECT_EQ(tutorial().getTargetRect().origin, engine::Vec2(423, 475));
  const std::int64_t coins = UserManager::getInstance()->getNowCount(ItemDefine::COIN);
  // Its 15 points reach level 2, whose rewards come with them.
  std::int64_t rewardCoins = 0;
  for (const ItemDefine::ItemInfo& reward : MasterCacheManager::getInstance()->findFriendlyReward(2)->reward_vlist) {
    if (reward.type == ItemDefine::COIN) rewardCoins += reward.qty;
  }
  tapAt(475, 527);
  frame(30);
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), coins - 10 + rewardCoins);
  EXPECT_EQ(HouseUserData::selectHouseActive(HOUSE_ACTIVE_FOOD).id, "1");
  EXPECT_TRUE(flag("2"));
  EXPECT_TRUE(tutorial().isEnd(TutorialConductor::TYPE_0)) << "shares the flag of 2";
  EXPECT_TRUE(tutorial().isEnd(TutorialConductor::TYPE_1));
  EXPECT_FALSE(tutorial().isMaskShown());
  EXPECT_EQ(backLocks(), 1) << "the skeleton mask spans the food motion";
}

TEST_F(TutorialStepsTest, AnAccentBlocksEveryTouchForThreeSecondsThenGoesOn) {
  settleFed();
  ASSERT_TRUE(tutorial().startTutorial(TutorialConductor::TYPE_6));
  frame(30);
  EXPECT_EQ(topMsg(), msg("tutorial_album_album"));
  closeTopDialog();
  ASSERT_TRUE(tutorial().isMaskShown());
  EXPECT_EQ(tutorial().getTargetRect().size, engine::Size(0, 0));
  EXPECT_EQ(backLocks(), 1);
  for (int second = 0; second < 2; ++second) {
    tapAt(375, 1208);  // inside the bright rectangle
    tapAt(655, 195);   // the care button
    frame(48);
  }
  EXPECT_TRUE(tutorial().isMaskShown());
  EXPECT_FALSE(shelf()->getPanel()->isVisible()) << "nothing got through";
  EXPECT_TRUE(openDialogs().empty());
  frame(60);
  EXPECT_FALSE(tutorial().isMaskShown());
  EXPECT_EQ(backLocks(), 0);
  frame(30);
  EXPECT_EQ(topMsg(), msg("tutorial_album_album_2"));
  closeTopDialog();
  EXPECT_TRUE(flag("6"));
  EXPECT_TRUE(tutorial().isEnd(TutorialConductor::TYPE_5)) << "shares the flag of 6";
}

TEST_F(TutorialStepsTest, TutorialEightShowsItsDialogsInOrder) {
  settleFed();
  ASSERT_TRUE(tutorial().startTutorial(TutorialConductor::TYPE_8));
  frame(30);
  std::vector<std::string> shown;
  for (int i = 0; i < 8 && !flag("8"); ++i) {
    if (tutorial().isMaskShown()) {
      frame(190);
      continue;
    }
    ASSERT_NE(topCharacterDialog(), nullptr);
    shown.push_back(topMsg());
    closeTopDialog();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{msg("tutorial_album_studio_detail_1_1"),
                                             msg("tutorial_album_studio_detail_1_2"),
                                             msg("tutorial_album_studio_detail_1_4"),
                                             msg("tutorial_album_studio_detail_1_3")}));
  EXPECT_TRUE(flag("8"));
  EXPECT_EQ(backLocks(), 0);
}

TEST_F(TutorialStepsTest, TheBackKeyClosesACharacterDialogAndTheChainGoesOn) {
  settleFed();
  ASSERT_TRUE(tutorial().startTutorial(TutorialConductor::TYPE_10));
  frame(30);
  EXPECT_EQ(topMsg(), msg("tutorial_house_summary_1_1"));
  pressBack();
  frame(30);
  EXPECT_EQ(topMsg(), msg("tutorial_house_summary_1_2"));
  EXPECT_EQ(dynamic_cast<CharacterDialog*>(openDialogs().back()), nullptr) << "a plain alert";
  pressBack();
  frame(30);
  EXPECT_EQ(topMsg(), msg("tutorial_house_summary_1_3"));
  pressBack();
  frame(30);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_TRUE(flag("10"));
}

TEST_F(TutorialStepsTest, AMaskLeavingWithItsSceneGivesTheBackKeyBack) {
  settle();
  ASSERT_TRUE(tutorial().isMaskShown());
  ASSERT_EQ(backLocks(), 1);
  rebuildHouse();
  // The new entry starts tutorial 0 again, since tutorial 2 has not finished; the old house's mask left
  // with it and gave its lock back.
  ASSERT_TRUE(tutorial().isMaskShown());
  EXPECT_EQ(backLocks(), 1);
  tapAt(655, 195);
  tapAt(125, 275);
  frame(30);
  tapAt(475, 527);
  frame(30);
  EXPECT_TRUE(flag("2"));
  EXPECT_FALSE(tutorial().isMaskShown());
}

}  // namespace
