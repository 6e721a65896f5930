// The spend confirmation: where each type's count comes from, the count after the spend (red below zero),
// the layout in whole units, and the answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "platform/MsgManager.h"
#include "shop/ItemUseDialog.h"
#include "shop/UserDialogTest.h"
#include "support/AssetChecks.h"
#include "ui/DialogConductor.h"

namespace {

using engine::RefPtr;

// Compares red, green and blue exactly and leaves alpha out. A label in some third colour fails
// both this and isBlack, so checking the two together pins the exact colour.
bool isRed(const engine::Label* label) {
  const engine::Color4B c = label->getTextColor();
  return c.r == 255 && c.g == 0 && c.b == 0;
}
bool isBlack(const engine::Label* label) {
  const engine::Color4B c = label->getTextColor();
  return c.r == 0 && c.g == 0 && c.b == 0;
}

// Gives the count row known texts. "Have" has four characters and "->" has two, which at font size
// 32 makes 64 and 32 units, the widths the layout test adds up.
class ItemUseDialogTest : public shoptest::UserDialogTest {
 protected:
  // The base set-up runs first, then the two texts are put in place. They have to be there before
  // a dialog is created, because the expected positions depend on their lengths.
  void SetUp() override {
    UserDialogTest::SetUp();
    MsgManager::getInstance().setMsgMap({{"current_have", Msg{"current_have", "Have"}},
                                         {"arrow_right", Msg{"arrow_right", "->"}}});
  }
  // The message map sits in a singleton, so it would carry over into the next test. It is emptied
  // before the base tears down, the reverse of the order in SetUp.
  void TearDown() override {
    MsgManager::getInstance().setMsgMap({});
    UserDialogTest::TearDown();
  }
};

// Creates one dialog per row of a table and compares its numbers, texts, colours and icon. The
// stored counts differ from one another, so a count read from the wrong source shows up as a wrong
// number.
TEST_F(ItemUseDialogTest, EachTypeCountsFromItsOwnSource) {
  storeCount(ItemDefine::COIN, 250);
  storeCount(ItemDefine::MEDAL, 40);
  // The paid medals are held apart from the 40 stored just above. The medal row expects the sum:
  // 40 + 60 = 100 before the spend and 100 - 30 = 70 after it.
  users().user.paidMedal = 60;
  sql("insert or replace into badge_user (id, qty) values ('3', 7);");
  // Makes sure that badge 4 has no row whatever the fixture put there. The missing row has to
  // count as 0, so spending one gives -1.
  sql("delete from badge_user where id = '4';");

  // `make` puts off creating the dialog until the loop reaches its row, so each one is built from
  // the stored counts in its own pass. `what` names the row in a failure message.
  struct Case {
    const char* what;
    std::function<ItemUseDialog*()> make;
    std::int64_t now;
    std::int64_t after;
    const char* icon;  // empty for none
    float iconScale;
  };
  const auto none = [] {};
  // With five arguments the count owned comes before the count to spend; with four there is just
  // the count to spend. Coins pass 999 as owned, yet 250 - 300 = -50 is expected; had the argument
  // been used, the result would be 699. For the ticket the argument does count: 9 - 3 = 6. Without
  // it the count starts from -1, so spending 1 gives -2.
  const std::vector<Case> cases = {
      {"coins: the manager's count, not the one given",
       [&] { return ItemUseDialog::create("m", ItemDefine::COIN, 999, 300, none); }, 250, -50,
       "image/common/icon/coin_s.png", 1},
      {"medals: paid and free", [&] { return ItemUseDialog::create("m", ItemDefine::MEDAL, 30, none); }, 100, 70,
       "image/common/icon/medal_s.png", 1},
      {"a badge: its row", [&] { return ItemUseDialog::createBadge("m", "3", 2, none); }, 7, 5,
       "image/common/icon/batch_03_s.png", 1},
      {"a badge without row", [&] { return ItemUseDialog::createBadge("m", "4", 1, none); }, 0, -1,
       "image/common/icon/batch_04_s.png", 1},
      {"food: the count given, its picture at a third",
       [&] { return ItemUseDialog::create("m", ItemDefine::FOOD, "2", 4, 1, none); }, 4, 3,
       "image/common/food/item_food_02.png", 1.0f / 3},
      {"another type: the count given, no icon",
       [&] { return ItemUseDialog::create("m", ItemDefine::GOODS_TICKET, 9, 3, none); }, 9, 6, "", 1},
      {"another type without a count", [&] { return ItemUseDialog::create("m", ItemDefine::GOODS_TICKET, 1, none); },
       -1, -2, "", 1},
  };
  for (const Case& c : cases) {
    // The reference keeps the dialog alive for this pass, since it is never shown and so has no
    // parent to hold it.
    RefPtr<ItemUseDialog> dialog = c.make();
    ASSERT_NE(dialog.get(), nullptr) << c.what;
    EXPECT_EQ(dialog->getNowNum(), c.now) << c.what;
    EXPECT_EQ(dialog->getAfterNum(), c.after) << c.what;
    // Plain std::to_string matches the label here because the table's counts stay below 1,000;
    // from there on the label has commas.
    EXPECT_EQ(dialog->getNowLabel()->getString(), std::to_string(c.now)) << c.what;
    EXPECT_EQ(dialog->getAfterLabel()->getString(), std::to_string(c.after)) << c.what;
    // Red has to go with a negative result and black with the rest. Testing both ways also catches
    // a label that is red when the balance suffices. The count before the spend stays black in
    // each row.
    EXPECT_EQ(isRed(dialog->getAfterLabel()), c.after < 0) << c.what;
    EXPECT_EQ(isBlack(dialog->getAfterLabel()), c.after >= 0) << c.what;
    EXPECT_TRUE(isBlack(dialog->getNowLabel())) << c.what;
    if (*c.icon) {
      ASSERT_NE(dialog->getIcon(), nullptr) << c.what;
      EXPECT_EQ(uitest::texturePath(dialog->getIcon()), c.icon) << c.what;
      // Compared with a float tolerance because a third has no exact float value.
      EXPECT_FLOAT_EQ(dialog->getIcon()->getScale(), c.iconScale) << c.what;
    } else {
      EXPECT_EQ(dialog->getIcon(), nullptr) << c.what;
      // With no icon in front of it the amount starts at x 0; with the coin icon it would start at
      // 44.
      EXPECT_FLOAT_EQ(dialog->getUseLabel()->getPositionX(), 0) << c.what;
    }
  }
  EXPECT_EQ(users().getItem(ItemDefine::COIN).qty, 250) << "the dialog spends nothing";
  testsupport::expectNoMissingAssets();
}

TEST_F(ItemUseDialogTest, ThreeHundredCoinsWithTwoHundredFiftyOwnedShowMinusFiftyInRed) {
  storeCount(ItemDefine::COIN, 250);
  // A null callback will do here, as nobody answers this dialog.
  RefPtr<ItemUseDialog> dialog = ItemUseDialog::create("Use 300 coins?", ItemDefine::COIN, 300, nullptr);
  EXPECT_EQ(dialog->getAfterLabel()->getString(), "-50");
  EXPECT_TRUE(isRed(dialog->getAfterLabel()));

  // Narrow characters advance by half the font size, lines are 1.25 × the font size high.
  // Message: 14 × 20 wide, 50 high, its centre at 25.
  EXPECT_FLOAT_EQ(dialog->getMsgLabel()->getPositionY(), 25);
  EXPECT_FLOAT_EQ(dialog->getMsgLabel()->getFontSize(), 40);
  EXPECT_EQ(dialog->getMsgLabel()->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
  // Amount: the 44-wide icon at (0, -1), "300" (48 wide) from x 44; the row from -(92 + 10) / 2; its height
  // spans the icon (44).
  EXPECT_EQ(dialog->getIcon()->getPosition(), engine::Vec2(0, -1));
  // The amount follows the icon without a gap. Three digits at font size 32 take 3 × 16 = 48, so
  // the row ends at 44 + 48 = 92.
  EXPECT_FLOAT_EQ(dialog->getUseLabel()->getPositionX(), 44);
  EXPECT_EQ(dialog->getUseLabel()->getAnchorPoint(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(dialog->getUseLabel()->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
  EXPECT_FLOAT_EQ(dialog->getUseLabel()->getFontSize(), 32);
  // The 10 units after the last part count towards the row's width, so x is -(92 + 10) / 2 = -51
  // and not -46.
  EXPECT_EQ(dialog->getUseRow()->getPosition(), engine::Vec2(-51, -72));  // 0 - (50 + 44 / 2)
  // Counts: "Have" 64, "250" 48, "->" 32, "-50" 48, 10 after each: x 0, 74, 132, 174; right end 222.
  const std::vector<float> xs = {0, 74, 132, 174};
  // An assertion, not an expectation: the loop below indexes the children and would read past the
  // end if there were fewer than four.
  ASSERT_EQ(dialog->getHaveRow()->getChildren().size(), 4u);
  for (size_t i = 0; i < xs.size(); ++i) {
    EXPECT_FLOAT_EQ(dialog->getHaveRow()->getChildren()[i]->getPositionX(), xs[i]) << "part " << i;
  }
  // Here too the trailing 10 is part of the width: -(222 + 10) / 2 = -116.
  EXPECT_EQ(dialog->getHaveRow()->getPosition(), engine::Vec2(-116, -186));  // -72 - 44 - (50 + 40 / 2)

  // The content is the message's height + 50 + the amount row + 50 + the count row: with a four-line
  // message 200 + 50 + 44 + 50 + 40 = 384, above the frame's minimum, so the frame is 384 + 125 high.
  RefPtr<ItemUseDialog> tall = ItemUseDialog::create("a\nb\nc\nd", ItemDefine::COIN, 300, nullptr);
  // Four lines of 50 make the message 200 high. Its lower edge stays at y 0 and it grows upwards,
  // so its centre moves from 25 to 100 while the rows below keep their distance.
  EXPECT_FLOAT_EQ(tall->getMsgLabel()->getPositionY(), 100);
  EXPECT_FLOAT_EQ(tall->getFrameCenter()->getContentSize().height, 384 + 125);
  testsupport::expectNoMissingAssets();
}

// Uses an odd row height, the case in which halving would leave a fraction. The 40-high icon one
// unit below the centre and the 40-high label together cover 41 units.
TEST_F(ItemUseDialogTest, RowHeightsAndCentresAreWholeUnits) {
  // The food picture (120) at a third is 40 wide and high at (0, -1): the row spans -21..20, 41 high.
  RefPtr<ItemUseDialog> dialog = ItemUseDialog::create("Feed?", ItemDefine::FOOD, "1", 3, 1, nullptr);
  EXPECT_FLOAT_EQ(dialog->getUseLabel()->getPositionX(), 40);
  // Half of 41 is taken as 20, the fraction dropped, so y is -70 and not -70.5. Across, the
  // 40-wide icon and one 16-wide digit make 56.
  EXPECT_EQ(dialog->getUseRow()->getPosition(), engine::Vec2(-33, -70));  // -(56 + 10) / 2; -(50 + 41 / 2)
  EXPECT_FLOAT_EQ(dialog->getHaveRow()->getPositionY(), -181);            // -70 - 41 - (50 + 20)
}

// The number is large enough for two commas, and the spend of 1,000 changes a digit in the middle
// group: 1,234,567 - 1,000 = 1,233,567.
TEST_F(ItemUseDialogTest, NumbersCarryThousandsCommas) {
  storeCount(ItemDefine::COIN, 1234567);
  RefPtr<ItemUseDialog> dialog = ItemUseDialog::create("Use?", ItemDefine::COIN, 1000, nullptr);
  EXPECT_EQ(dialog->getUseLabel()->getString(), "1,000");
  EXPECT_EQ(dialog->getNowLabel()->getString(), "1,234,567");
  EXPECT_EQ(dialog->getAfterLabel()->getString(), "1,233,567");
}

// Goes through the three ways to leave the dialog, with a new dialog for each. They must all
// remove it, but just one may run the callback.
TEST_F(ItemUseDialogTest, YesRunsTheCallbackAndClosesNoAndTheBackKeyOnlyClose) {
  storeCount(ItemDefine::COIN, 500);
  enum class Answer { YES, NO, BACK_KEY };
  for (Answer answer : {Answer::YES, Answer::NO, Answer::BACK_KEY}) {
    // Declared before the dialog because the callback holds a reference to it; locals are
    // destroyed in reverse order, so the counter outlives the dialog.
    int yes = 0;
    RefPtr<ItemUseDialog> dialog = ItemUseDialog::create("Use?", ItemDefine::COIN, 100, [&] { ++yes; });
    DialogConductor::getInstance().showWithBackKey(dialog.get(), screen_, 4000, AudioManager::SE_NONE);
    // The dialog has to come to rest before its button position is read and tapped.
    settle();
    // The content is taller than the frame's minimum, so the buttons sit lower than an alert's.
    const float buttonsY = dialog->getBtnNode()->getPositionY();
    switch (answer) {
      case Answer::YES: tap(475, buttonsY); break;
      case Answer::NO: tap(275, buttonsY); break;
      case Answer::BACK_KEY: pressBack(); break;
    }
    step(12);
    settle();
    EXPECT_EQ(yes, answer == Answer::YES ? 1 : 0);
    // The RefPtr still holds the dialog after its removal, which is what makes asking for its
    // parent possible here.
    EXPECT_EQ(dialog->getParent(), nullptr) << "removed once hidden";
    // Holds for the yes answer as well: the callback given here merely counts, so 500 coins
    // remain.
    EXPECT_EQ(users().getItem(ItemDefine::COIN).qty, 500) << "the caller spends, not the dialog";
  }
}

}  // namespace
