/*
 * Drives the two halves of a level-up panel, the current level with its next effect and the list
 * of needs with its button, and checks what they show. Each test builds a part on a running
 * screen, feeds it through setInfo, setNoInfo or setMax, and then reads child pictures, label
 * texts, visibility and positions. The fixture loads its own message texts first, because the
 * expected strings are formatted from them. Many tables reuse one part from case to case, so they
 * also check that nothing stays behind from the case before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "support/AssetChecks.h"
#include "ui/LevelNowParts.h"
#include "ui/LevelUpParts.h"
#include "ui/NumNode.h"
#include "ui/TouchSprite.h"
#include "ui/UiTest.h"

namespace {

using engine::Label;
using engine::Node;
using Need = LevelUpParts::NeedItem;

// The pictures of a number, as the last part of their paths, from its first child on.
std::vector<std::string> pictures(const NumNode* number) {
  // Only the file name is kept. A path without a slash would survive whole, since rfind then gives
  // npos and npos + 1 wraps to 0.
  std::vector<std::string> out;
  for (const Node* child : number->getChildren()) {
    const std::string full = uitest::texturePath(child);
    out.push_back(full.substr(full.rfind('/') + 1));
  }
  return out;
}

// The id is fixed at "0" because the cases differ only in item type and in the needed and owned
// amounts.
Need need(ItemDefine::eITEM_TYPE type, long long needed, long long owned) { return Need{type, "0", needed, owned}; }

// Supplies the message texts, a running screen to hold the parts, and the record of button clicks
// that makeUp() wires up.
class LevelPartsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The id of the ticket's name is asked from ItemDefine, so the text below is stored under the
    // same key that a lookup by item would use.
    const std::string ticket = ItemDefine::getItemNameMsgId(ItemDefine::GOODS_TICKET, "0", 0);
    // The texts are short on purpose, so that expected strings stay readable. "+%d%%" prints one
    // percent sign: 5 becomes "+5%".
    MsgManager::getInstance().setMsgMap({
        {"num_plus", Msg{"num_plus", "+%d"}},
        {"num_plus_percent", Msg{"num_plus_percent", "+%d%%"}},
        {"no_qty", Msg{"no_qty", "--"}},
        {"current_have_qty", Msg{"current_have_qty", "have %s"}},
        {"goods_no_have_s", Msg{"goods_no_have_s", "No %s yet"}},
        {"goods_level_max", Msg{"goods_level_max", "MAX"}},
        {ticket, Msg{ticket, "Ticket"}},
    });
    screen_ = runScreen();
  }
  void TearDown() override {
    // The message manager is a singleton, so the texts are emptied here to keep them out of the
    // next test.
    MsgManager::getInstance().setMsgMap({});
    UiTest::TearDown();
  }

  LevelUpParts* makeUp() {
    // The callback captures the fixture and stores the flag it is given, so one entry in clicks
    // stands for one click.
    LevelUpParts* parts = LevelUpParts::create([this](bool met) { clicks.push_back(met); });
    // Tests add the button's own y to this 667 to find where to tap.
    parts->setPosition(375, 667);
    screen_->addChild(parts);
    return parts;
  }

  BaseScene* screen_ = nullptr;
  // What the button reported, in click order: true when the needs were met.
  std::vector<bool> clicks;
};

TEST_F(LevelPartsTest, LevelNowShowsTheLevelTheEffectAndTheNextEffectUntilTheTop) {
  LevelNowParts* parts = LevelNowParts::create("Luck");
  screen_->addChild(parts);
  EXPECT_EQ(parts->getNameLabel()->getString(), "Luck");
  EXPECT_EQ(parts->getEffectLabel()->getString(), "+0");
  // Before any setInfo the level is 0. Children start at the rightmost picture, so the digit comes
  // first and the two pictures of the mark follow in reverse, reading 13, 14, 00 on screen.
  EXPECT_EQ(pictures(parts->getLevelNum()), (std::vector<std::string>{"num_timer_00.png", "num_timer_14.png",
                                                                      "num_timer_13.png"}))
      << "the level mark stands before the digits";
  // One call of setInfo and what must show after it. The steps share one part, so the order of the
  // table matters.
  struct Step {
    int level, effect, next;
    const char* effectText;
    bool nextShown;
    std::vector<std::string> nextPictures;  // from the last digit back to the plus sign
  };
  // A next effect of -1 stands for the top level: the arrow and number are hidden, and the number
  // still holds the +15 of the step before. A next effect of 0 is a real value and shows as +0, so
  // only the negative one hides it.
  const std::vector<Step> steps = {
      {3, 12, 15, "+12", true, {"num_small_y_05.png", "num_small_y_01.png", "num_small_y_10.png"}},
      {10, 40, -1, "+40", false, {"num_small_y_05.png", "num_small_y_01.png", "num_small_y_10.png"}},
      {9, 30, 0, "+30", true, {"num_small_y_00.png", "num_small_y_10.png"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.level);
    parts->setInfo(s.level, s.effect, s.next);
    EXPECT_EQ(parts->getEffectLabel()->getString(), s.effectText);
    EXPECT_EQ(parts->getArrow()->isVisible(), s.nextShown);
    EXPECT_EQ(parts->getNextEffectNum()->isVisible(), s.nextShown);
    EXPECT_EQ(pictures(parts->getNextEffectNum()), s.nextPictures) << "the top level keeps the last value hidden";
  }
  // The last step set level 9, a single digit, so the first child is that digit.
  EXPECT_EQ(pictures(parts->getLevelNum()).front(), "num_timer_09.png");

  parts->changeItemGainName("Speed");
  EXPECT_EQ(parts->getNameLabel()->getString(), "Speed");
  testsupport::expectNoMissingAssets();
}

TEST_F(LevelPartsTest, ThePercentTypeChangesTheLabelAtOnceAndThePicturesAtTheNextInfo) {
  LevelNowParts* parts = LevelNowParts::create();
  parts->setInfo(2, 5, 8);
  // The label is formatted again at once from the effect already held, 5. The next effect is made
  // of pictures, which stay as they were until setInfo builds them again.
  parts->changeQtyType(LevelNowParts::PERCENT);
  EXPECT_EQ(parts->getEffectLabel()->getString(), "+5%");
  EXPECT_EQ(pictures(parts->getNextEffectNum()), (std::vector<std::string>{"num_small_y_08.png", "num_small_y_10.png"}));
  // The values are the same as before, so only the changed type can account for the new percent
  // picture, which comes first because it stands rightmost.
  parts->setInfo(2, 5, 8);
  EXPECT_EQ(pictures(parts->getNextEffectNum()),
            (std::vector<std::string>{"num_small_y_11.png", "num_small_y_08.png", "num_small_y_10.png"}));
  parts->changeQtyType(LevelNowParts::PLAIN);
  EXPECT_EQ(parts->getEffectLabel()->getString(), "+5");
  testsupport::expectNoMissingAssets();
}

TEST_F(LevelPartsTest, RowsStepDownAndTheButtonGoesBelowTheLast) {
  // An empty rowYs marks the single layout, which has no row nodes to measure.
  struct Case {
    const char* what;
    std::vector<Need> needs;
    std::vector<float> rowYs;
    float buttonY;
  };
  const Need coin = need(ItemDefine::COIN, 100, 500);
  // Rows are 56 apart from 18 down, and the button sits 51 below the last one: two rows end at -38
  // and give -89, three end at -94 and give -145. The single layout has its own button height,
  // -35.
  const std::vector<Case> cases = {
      {"two needs", {coin, coin}, {18, -38}, -89},
      {"three needs", {coin, coin, coin}, {18, -38, -94}, -145},
      {"one need: the single layout", {coin}, {}, -35},
  };
  // One part goes from two rows to three and then to one, so both growing and shrinking the list
  // are covered.
  LevelUpParts* parts = makeUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parts->setInfo(c.needs);
    EXPECT_EQ(parts->getNeedLabels().size(), c.needs.size()) << "the earlier rows are gone";
    if (!c.rowYs.empty()) {
      // This stops the test on a mismatch, because the loop below indexes the children by row.
      ASSERT_EQ(parts->getNeedsNode()->getChildrenCount(), c.rowYs.size());
      for (size_t i = 0; i < c.rowYs.size(); ++i) {
        EXPECT_FLOAT_EQ(parts->getNeedsNode()->getChildren()[i]->getPositionY(), c.rowYs[i]);
      }
    } else {
      // With one need the three pieces hang directly on the needs node, not on a row node of their
      // own.
      EXPECT_EQ(parts->getNeedsNode()->getChildrenCount(), 3u) << "icon, amount and owned amount";
    }
    EXPECT_FLOAT_EQ(parts->getNeedsNode()->getPositionY(), 20);
    EXPECT_FLOAT_EQ(parts->getButton()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(parts->getButton()->getPositionY(), c.buttonY);
    // The hidden message follows the button's height, so it can take the button's place without
    // being moved.
    EXPECT_FLOAT_EQ(parts->getMsgLabel()->getPositionY(), c.buttonY);
    EXPECT_TRUE(parts->getButton()->isVisible());
    EXPECT_FALSE(parts->getMsgLabel()->isVisible());
  }
  testsupport::expectNoMissingAssets();
}

TEST_F(LevelPartsTest, TheButtonTellsWhetherEveryNeedIsMet) {
  struct Case {
    const char* what;
    std::vector<Need> needs;
    bool met;
  };
  // A need is met when owned is at least needed: 300 of 300 passes and 299 does not. One short row
  // is enough to fail the whole list.
  const std::vector<Case> cases = {
      {"owned equals needed", {need(ItemDefine::COIN, 300, 300)}, true},
      {"short by one", {need(ItemDefine::COIN, 300, 299)}, false},
      {"every row met", {need(ItemDefine::COIN, 300, 900), need(ItemDefine::GOODS_TICKET, 2, 2)}, true},
      {"one row short", {need(ItemDefine::COIN, 300, 900), need(ItemDefine::GOODS_TICKET, 2, 1)}, false},
  };
  LevelUpParts* parts = makeUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks.clear();
    parts->setInfo(c.needs);
    EXPECT_EQ(parts->isAllNeedsMet(), c.met);
    // The button's y is relative to the part: one need gives 667 - 35 = 632, two give 667 - 89 =
    // 578.
    tap(375, 667 + parts->getButton()->getPositionY());
    // The click is read only after some frames, to give the button time to report it.
    step(12);
    // Comparing the whole vector also checks that the tap gave exactly one click. A click is
    // reported even when the needs are not met, with false.
    EXPECT_EQ(clicks, std::vector<bool>{c.met});
  }
}

TEST_F(LevelPartsTest, WideAmountsEndAtSixtyAndSmallerOnesPairWithTheirIcon) {
  // Coin icons are 44 wide; digits and commas are half the font size wide.
  struct Case {
    const char* what;
    std::vector<Need> needs;
    float amountX, iconX, ownedX;
  };
  const std::vector<Case> cases = {
      {"9999 single", {need(ItemDefine::COIN, 9999, 5)}, 18, -39, 0},
      {"10000 single", {need(ItemDefine::COIN, 10000, 5)}, 18, -46, 0},
      {"99999 single", {need(ItemDefine::COIN, 99999, 5)}, 18, -46, 0},
      {"5 single", {need(ItemDefine::COIN, 5, 5)}, 18, -11, 0},
      {"1000 in a row", {need(ItemDefine::COIN, 1000, 0), need(ItemDefine::COIN, 1, 0)}, 18, -34, 0},
      {"1000000 in a row", {need(ItemDefine::COIN, 1000000, 0), need(ItemDefine::COIN, 1, 0)}, 6, -70, 0},
  };
  LevelUpParts* parts = makeUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parts->setInfo(c.needs);
    const Label* amount = parts->getNeedLabels().front();
    // The parent is the row node when there are several needs and the needs node when there is
    // one. Both hold icon, amount and owned amount in that order.
    const Node* holder = amount->getParent();
    const Node* icon = holder->getChildren()[0];
    EXPECT_EQ(holder->getChildren()[1], amount);
    EXPECT_FLOAT_EQ(amount->getPositionX(), c.amountX);
    EXPECT_FLOAT_EQ(icon->getPositionX(), c.iconX);
    // 22 is half the coin's width, so the left side is the icon's right edge and the right side is
    // the amount's left edge.
    EXPECT_FLOAT_EQ(icon->getPositionX() + 22, amount->getPositionX() - amount->getContentSize().width / 2)
        << "the icon sits just left of the amount";
    EXPECT_FLOAT_EQ(holder->getChildren()[2]->getPositionX(), c.ownedX);
    // From 10000 on the right edge is fixed at 60. "10,000" alone is 84 wide, and 60 - 42 gives 18
    // again, the same centre as for smaller amounts.
    if (c.needs.front().needed >= 10000) {
      EXPECT_FLOAT_EQ(amount->getPositionX() + amount->getContentSize().width / 2, 60);
    }
  }
}

TEST_F(LevelPartsTest, ALargeOwnedAmountEndsAtSixtyToo) {
  LevelUpParts* parts = makeUp();
  parts->setInfo(need(ItemDefine::COIN, 10, 12345));
  const auto* owned = static_cast<const Label*>(parts->getNeedsNode()->getChildren()[2]);
  EXPECT_EQ(owned->getString(), "have 12,345");
  // The text has 11 characters of 8, so it is 88 wide and its centre must be at 60 - 44 = 16.
  EXPECT_FLOAT_EQ(owned->getPositionX() + owned->getContentSize().width / 2, 60);
  EXPECT_FLOAT_EQ(owned->getPositionY(), -15);
  EXPECT_FLOAT_EQ(owned->getFontSize(), 16);
  const engine::Color4B grey = owned->getTextColor();
  // The channels are compared as ints so that a failure prints numbers, not characters.
  EXPECT_EQ(std::vector<int>({grey.r, grey.g, grey.b}), std::vector<int>({71, 71, 71}));
  EXPECT_EQ(parts->getNeedLabels().front()->getString(), "10");
}

TEST_F(LevelPartsTest, AMissingItemShowsItsLineInsteadOfTheButton) {
  LevelUpParts* parts = makeUp();
  // Starting from a met need makes the later checks prove a change: the button was showing and the
  // needs were met.
  parts->setInfo(need(ItemDefine::COIN, 10, 20));
  ItemDefine::ItemBasicInfo ticket{ItemDefine::GOODS_TICKET, "0", 0};
  parts->setNoInfo(ticket, need(ItemDefine::GOODS_TICKET, 3, 0));
  ASSERT_EQ(parts->getNeedLabels().size(), 1u);
  EXPECT_EQ(parts->getNeedLabels().front()->getString(), "--");
  EXPECT_FALSE(parts->getButton()->isVisible());
  EXPECT_TRUE(parts->getMsgLabel()->isVisible());
  // The item's name is looked up through its message id and put into the "No %s yet" text.
  EXPECT_EQ(parts->getMsgLabel()->getString(), "No Ticket yet");
  EXPECT_FLOAT_EQ(parts->getMsgLabel()->getPositionY(), -35);
  EXPECT_FALSE(parts->isAllNeedsMet());

  // An ordinary need must undo all that setNoInfo did to the button and the message.
  parts->setInfo(need(ItemDefine::COIN, 10, 20));
  EXPECT_TRUE(parts->getButton()->isVisible());
  EXPECT_FALSE(parts->getMsgLabel()->isVisible());
  testsupport::expectNoMissingAssets();
}

TEST_F(LevelPartsTest, TheTopLevelLeavesOnlyItsText) {
  LevelUpParts* parts = makeUp();
  // This puts the message line on show first, so that setMax has something to hide.
  parts->setNoInfo({ItemDefine::GOODS_TICKET, "0", 0}, need(ItemDefine::GOODS_TICKET, 3, 0));
  parts->setMax();
  parts->setMax();
  ASSERT_NE(parts->getMaxLabel(), nullptr);
  EXPECT_EQ(parts->getMaxLabel()->getString(), "MAX");
  EXPECT_TRUE(parts->getMaxLabel()->isVisible());
  EXPECT_FALSE(parts->getNeedsNode()->isVisible());
  EXPECT_FALSE(parts->getButton()->isVisible());
  EXPECT_FALSE(parts->getMsgLabel()->isVisible());
  size_t labels = 0;
  // Each comparison adds 1 when the child is the text itself, so the sum tells how often it hangs
  // on the part.
  for (const Node* child : parts->getChildren()) labels += child == parts->getMaxLabel();
  EXPECT_EQ(labels, 1u) << "made once";
}

}  // namespace
