// The reward dialog: its create forms and buttons, one line and one picture per item by type, the row of
// pictures centred, and what changeMsg and changeImage do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "engine/base/RefPtr.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "scene/house/ServantHouseNode.h"
#include "shop/ItemRewardDialog.h"
#include "support/AssetChecks.h"
#include "support/LogCapture.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"
#include "ui/UiTest.h"

namespace {

using engine::RefPtr;
using Item = ItemDefine::ItemInfo;

// Moves the extra id to the end and makes it optional, as only the servant motions here need it.
// It is the motion number: "4", 1, 2 means one of motion 2 of servant 4.
Item item(ItemDefine::eITEM_TYPE type, const std::string& id, std::int64_t qty, int extraId = 0) {
  return ItemDefine::createItemReward(type, id, extraId, qty);
}

// Gives the dialog its own texts and a few master records, so the expected lines are known in
// full. Most tests only create a dialog and read its label and pictures; those that press buttons
// put it on the screen with show().
class ItemRewardDialogTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen_ = runScreen();
    MsgData::MsgMap texts;
    // The record number in a text id is padded by kind: two digits for food, goods and badges,
    // three for golden items, servants and items, none for albums. A wrong width would miss the
    // text.
    for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
             {"item_reward", "%s x%lld"},
             {"item_reward_servant", "%s came"},
             {"item_reward_servant_motion", "%s learnt"},
             {"item_reward_servant_motion_get", "%s did %s"},
             {"item_reward_special_motion", "special"},
             {"item_reward_album", "photo %s"},
             {"item_type_name_000", "Coins"},
             {"item_type_name_001", "Medals"},
             {"item_type_name_002", "Affection"},
             {"golden_name_001", "Lamp"},
             {"food_name_03", "Cake"},
             {"goods_name_02", "Ball"},
             {"servant_name_004", "Fox"},
             {"servant_motion_004_02", "Jump"},
             {"album_7", "Beach"},
             {"badge_name_05", "Star"},
             {"badge_name_00", "Plain"},
             {"item_name_002", "Ticket"},
         }) {
      texts[id] = Msg{id, text};
    }
    MsgManager::getInstance().setMsgMap(texts);
    MasterCacheManager& master = *MasterCacheManager::getInstance();
    // The master cache is shared between tests, so it is emptied before the few records are put
    // in.
    master.clear();
    Food food;
    food.id = "3";
    master.foodVlist = {food};
    Goods goods;
    goods.id = "2";
    master.goodsVlist = {goods};
    Golden golden;
    golden.id = "1";
    master.goldenVlist = {golden};
    ServantHouse servant;
    servant.id = "4";
    // Servant 4 has motions 1 and 2 only, which leaves 3 as a motion it does not have.
    for (int no : {1, 2}) {
      ServantHouseMotion motion;
      motion.motion_no = no;
      servant.motion_list.push_back(motion);
    }
    master.servantHouseMap["4"] = servant;
  }
  void TearDown() override {
    // Texts and records live in shared managers and would reach the next test if they were not
    // emptied here.
    MsgManager::getInstance().setMsgMap({});
    MasterCacheManager::getInstance()->clear();
    UiTest::TearDown();
  }

  // Buttons, the back key and the opening sound need the dialog under the conductor, so tests that
  // use them call this first and let the opening finish.
  void show(ItemRewardDialog* dialog) {
    DialogConductor::getInstance().showWithBackKey(dialog, screen_, 28, AudioManager::SE_REWARD_GET);
    settle();
  }
  // The pictures' x in the content area, left to right.
  static std::vector<float> pictureXs(ItemRewardDialog* dialog) {
    std::vector<float> xs;
    engine::Node* holder = dialog->getPictureHolder();
    // A picture's place is the holder's position plus its own, so the result is the same however
    // the row is split between the two.
    for (engine::Node* child : holder->getChildren()) xs.push_back(holder->getPositionX() + child->getPositionX());
    return xs;
  }
  static engine::Node* picture(ItemRewardDialog* dialog, size_t i) {
    // Pictures stand in the order of the items. An index beyond the row throws and so fails the
    // test.
    return dialog->getPictureHolder()->getChildren().at(i);
  }

  // A tap on the button at this offset of the dialog's button row, then the click's delay.
  static void tapButton(Dialog* dialog, float dx) {
    // The offset picks the button: 0 is the single one of an alert, 100 is yes and -100 is no.
    const engine::Vec2 at = dialog->getBtnNode()->convertToWorldSpace(engine::Vec2(dx, 0));
    tap(at.x, at.y);
    step(12);
  }

  BaseScene* screen_ = nullptr;
};

TEST_F(ItemRewardDialogTest, EachTypeHasItsLineAndPicture) {
  struct Case {
    Item item;
    std::string line;
    std::string picture;  // empty: a node without picture
    float scale;
  };
  // Golden items, badges and tickets put the quantity on a second line, the other counted types on
  // the same one. A servant shows its first motion's picture and a servant motion the one named by
  // the extra id, both at 0.8 of their size. Affection has no picture file to compare.
  const std::vector<Case> cases = {
      {item(ItemDefine::COIN, "0", 1500), "Coins x1500", "image/common/item/coin.png", 1},
      {item(ItemDefine::MEDAL, "0", 3), "Medals x3", "image/common/item/medal.png", 1},
      {item(ItemDefine::FRIENDLY, "0", 20), "Affection x20", "", 1},
      {item(ItemDefine::GOLDEN, "1", 1), "Lamp\n x1", "image/common/golden/item_golden_001.png", 1},
      {item(ItemDefine::FOOD, "3", 2), "Cake x2", "image/common/food/item_food_03.png", 1},
      {item(ItemDefine::GOODS, "2", 1), "Ball x1", "image/common/goods/item_goods_02.png", 1},
      {item(ItemDefine::SERVANT, "4", 1), "Fox came", "image/album/other_disable/other_04_1.png", 0.8f},
      {item(ItemDefine::SERVANT_MOTION, "4", 1, 2), "Fox learnt", "image/album/other_disable/other_04_2.png", 0.8f},
      {item(ItemDefine::BADGE, "5", 1), "Star\n x1", "image/common/badge/batch_05.png", 1},
      {item(ItemDefine::GOODS_TICKET, "0", 4), "Ticket\n x4", "image/common/icon/goodsticket_s.png", 1},
  };
  for (const Case& c : cases) {
    // The dialog is not shown here, so the RefPtr is what holds on to it while it is examined.
    RefPtr<ItemRewardDialog> dialog = ItemRewardDialog::createAlert(c.item, nullptr, "");
    ASSERT_TRUE(dialog);
    // Each item's text ends in a line break, the last one too.
    EXPECT_EQ(dialog->getLabel()->getString(), c.line + "\n") << c.line;
    engine::Node* shown = picture(dialog.get(), 0);
    EXPECT_EQ(uitest::texturePath(shown), c.picture) << c.line;
    EXPECT_FLOAT_EQ(shown->getScale(), c.scale) << c.line;
  }
  // Comparing paths does not prove that the files exist, so missing assets are checked for
  // separately once all dialogs have been built.
  testsupport::expectNoMissingAssets();
}

TEST_F(ItemRewardDialogTest, AServantMotionJustObtainedShowsTheServantInThatMotion150Wide) {
  RefPtr<ItemRewardDialog> dialog =
      ItemRewardDialog::createAlert(item(ItemDefine::SERVANT_MOTION_GET, "4", 1, 2), nullptr, "");
  EXPECT_EQ(dialog->getLabel()->getString(), "Fox did Jump\n");
  // This type shows the servant's own node playing the motion given by the extra id, not a still
  // picture as in the table above.
  auto* servant = dynamic_cast<ServantHouseNode*>(picture(dialog.get(), 0));
  ASSERT_NE(servant, nullptr);
  EXPECT_EQ(servant->getServantId(), "4");
  EXPECT_EQ(servant->getMotionNo(), 2);
  EXPECT_FLOAT_EQ(servant->getFlashSize().width * servant->getScale(), 150);
  // A motion the servant does not have leaves the place empty.
  RefPtr<ItemRewardDialog> unknown =
      ItemRewardDialog::createAlert(item(ItemDefine::SERVANT_MOTION_GET, "4", 1, 3), nullptr, "");
  // The place itself stays in the row, as an empty node, when the motion is not found.
  EXPECT_EQ(picture(unknown.get(), 0)->getChildrenCount(), 0u);
}

TEST_F(ItemRewardDialogTest, SpecialMotionsAndPhotosAreFittedToTheirPlace) {
  RefPtr<ItemRewardDialog> dialog = ItemRewardDialog::createAlert(
      std::vector<Item>{item(ItemDefine::SPECIAL_MOTION, "3", 1), item(ItemDefine::ALBUM, "7", 1)}, nullptr, "");
  // The label has one line per item, in the order of the items, as have the pictures.
  EXPECT_EQ(dialog->getLabel()->getString(), "special\nphoto Beach\n");
  auto* flash = dynamic_cast<FlashNode*>(picture(dialog.get(), 0));
  ASSERT_NE(flash, nullptr);
  EXPECT_TRUE(flash->isStopped());
  // Width times scale is compared, so the check holds whatever size the asset has by itself.
  EXPECT_FLOAT_EQ(flash->getFlashSize().width * flash->getScale(), 190);
  engine::Node* photo = picture(dialog.get(), 1);
  EXPECT_EQ(uitest::texturePath(photo), "image/album/photo/album_image007.png");
  EXPECT_FLOAT_EQ(photo->getContentSize().width * photo->getScale(), 190);
}

TEST_F(ItemRewardDialogTest, UnknownRecordsShowTheIdWithoutPictureAndNonNumericIdsReadAsZero) {
  // The capture has to exist before the dialog is created, because the messages are logged during
  // creation.
  LogCapture log;
  RefPtr<ItemRewardDialog> dialog = ItemRewardDialog::createAlert(
      std::vector<Item>{item(ItemDefine::FOOD, "9", 2), item(ItemDefine::SERVANT, "8", 1),
                        item(ItemDefine::BADGE, "x", 1)},
      nullptr, "");
  // Without a record the id stands in for the name. An unknown servant also falls back to the
  // quantity line, so it reads "8 x1" and not "8 came". The id "x" becomes 0 and finds the text of
  // badge_name_00.
  EXPECT_EQ(dialog->getLabel()->getString(), "9 x2\n8 x1\nPlain\n x1\n");
  EXPECT_EQ(uitest::texturePath(picture(dialog.get(), 0)), "");
  EXPECT_EQ(picture(dialog.get(), 0)->getChildrenCount(), 0u);
  EXPECT_EQ(uitest::texturePath(picture(dialog.get(), 1)), "");
  EXPECT_TRUE(log.contains("id 9 has no master record"));
  EXPECT_TRUE(log.contains("id 8 has no master record"));
  // Badge 0 has no picture in the game: an empty place.
  EXPECT_EQ(uitest::texturePath(picture(dialog.get(), 2)), "");
}

TEST_F(ItemRewardDialogTest, TheRowOfPicturesIsCentred) {
  const Item coin = item(ItemDefine::COIN, "0", 1);
  struct Case {
    size_t count;
    std::vector<float> xs;
  };
  // Pictures stand 200 apart around 0, so the first is at -100 * (count - 1): 0 for one, -100 for
  // two, -200 for three.
  for (const Case& c : {Case{1, {0}}, Case{2, {-100, 100}}, Case{3, {-200, 0, 200}}}) {
    RefPtr<ItemRewardDialog> dialog =
        ItemRewardDialog::createAlert(std::vector<Item>(c.count, coin), nullptr, "");
    EXPECT_EQ(pictureXs(dialog.get()), c.xs) << c.count;
    EXPECT_FLOAT_EQ(dialog->getPictureHolder()->getPositionY(), 150);
  }
}

TEST_F(ItemRewardDialogTest, TheMessageComesFirstAndChangeMsgCanKeepIt) {
  const Item coin = item(ItemDefine::COIN, "0", 10);
  RefPtr<ItemRewardDialog> plain = ItemRewardDialog::createAlert(coin, nullptr, "");
  EXPECT_EQ(plain->getLabel()->getString(), "Coins x10\n");
  RefPtr<ItemRewardDialog> titled = ItemRewardDialog::createAlert(coin, nullptr, "Opening gift");
  // The message is set off from the item lines by an empty line.
  EXPECT_EQ(titled->getLabel()->getString(), "Opening gift\n\nCoins x10\n");
  EXPECT_EQ(titled->getLabel()->getPosition(), engine::Vec2(0, -140));

  // With true the item lines stay below the new message. With false the message replaces the whole
  // text, and no line break is added at its end.
  plain->changeMsg("Event!", true);
  EXPECT_EQ(plain->getLabel()->getString(), "Event!\n\nCoins x10\n");
  plain->changeMsg("Only this", false);
  EXPECT_EQ(plain->getLabel()->getString(), "Only this");

  engine::Node* a = engine::Node::create();
  engine::Node* b = engine::Node::create();
  plain->changeImage(std::vector<engine::Node*>{a, b});
  EXPECT_EQ(pictureXs(plain.get()), (std::vector<float>{-100, 100}));
  // The node given here is already in the row. It must come back alone in the middle, at 0, and
  // not at -100 where it stood as one of two.
  plain->changeImage(a);
  EXPECT_EQ(pictureXs(plain.get()), (std::vector<float>{0}));
}

TEST_F(ItemRewardDialogTest, TheAlertClosesWithItsButtonCallingCloseAsItStartsToHide) {
  int closed = 0;
  ItemRewardDialog* dialog =
      ItemRewardDialog::createAlert(std::vector<Item>{item(ItemDefine::COIN, "0", 10)}, [&closed] { ++closed; }, "");
  ASSERT_TRUE(dialog->isAlert());
  show(dialog);
  // The sound is the one handed to the conductor in show(), and it must be played once.
  EXPECT_EQ(sePlays(AudioManager::SE_REWARD_GET), 1u);
  tapButton(dialog, 0);
  // The callback has run after the click's delay, before the hiding is waited for. The same check
  // after settle() shows that the end of the hiding does not call it again.
  EXPECT_EQ(closed, 1);
  settle();
  EXPECT_TRUE(DialogConductor::getInstance().getDialogs().empty());
  EXPECT_EQ(closed, 1);
}

TEST_F(ItemRewardDialogTest, TheYesNoFormCallsYesAndHidesWithNo) {
  int closed = 0;
  int yes = 0;
  // The first argument, false, asks for the form with two buttons, which takes a callback for yes
  // besides the one for closing.
  ItemRewardDialog* dialog = ItemRewardDialog::create(
      false, {item(ItemDefine::COIN, "0", 10)}, [&closed] { ++closed; }, [&yes] { ++yes; }, "");
  ASSERT_FALSE(dialog->isAlert());
  show(dialog);
  // Yes only runs its callback. The dialog stays up and the close callback is not called, so
  // whoever handles yes has to hide it.
  tapButton(dialog, 100);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(DialogConductor::getInstance().getDialogs().size(), 1u);
  // No hides the dialog and runs the close callback once, without touching the count of yes.
  tapButton(dialog, -100);
  settle();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(yes, 1);
  EXPECT_TRUE(DialogConductor::getInstance().getDialogs().empty());
}

TEST_F(ItemRewardDialogTest, TheBackKeyClosesTheAlertLikeItsButton) {
  int closed = 0;
  show(ItemRewardDialog::createAlert(item(ItemDefine::MEDAL, "0", 100), [&closed] { ++closed; }, ""));
  // The key must take the same way as the button: the close callback runs once and the conductor
  // is left without dialogs.
  pressBack();
  settle();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(DialogConductor::getInstance().getDialogs().empty());
}

}  // namespace
