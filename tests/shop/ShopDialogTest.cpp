// The shop dialog: which tab opens, tabs that build their content once, the coin and medal panel fitted
// to its width, what the tabs report, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/RefPtr.h"
#include "shop/ShopDialog.h"
#include "shop/ShopResourceNode.h"
#include "shop/UserDialogTest.h"
#include "support/AssetChecks.h"
#include "ui/DialogConductor.h"
#include "ui/TouchSprite.h"

namespace {

using engine::RefPtr;

// Opens the shop as a player's screen would and collects what it reports as bought. The callback
// writes to a member of the fixture, so it stays valid for as long as a test keeps its shop.
class ShopDialogTest : public shoptest::UserDialogTest {
 protected:
  ShopDialog* open(ShopDialog::eSHOP_TYPE type) {
    ShopDialog* shop = ShopDialog::create(type, [this](const ItemDefine::ItemInfo& item) { bought_.push_back(item); });
    DialogConductor::getInstance().showWithBackKey(shop, screen_, 4000, AudioManager::SE_NONE);
    settle();
    return shop;
  }
  static ShopTabBase* tab(ShopDialog* shop, ShopDialog::eSHOP_TYPE type) { return shop->getTabMap().at(type); }
  // The tab's content was built: the holder has more than its frame.
  static bool built(ShopTabBase* tab) { return tab->getContentHolder()->getChildrenCount() > 1; }
  // A tap on a tab's button, at its place on the screen.
  void tapTab(ShopTabBase* tab) {
    // Aims at the inactive button, the one visible on a tab that is not showing. A tab therefore
    // has to be in the background when it is tapped.
    const engine::Vec2 at = tab->getNonActiveButton()->convertToWorldSpace(engine::Vec2::ZERO);
    tap(at.x, at.y);
    step(12);
  }

  std::vector<ItemDefine::ItemInfo> bought_;
};

// Opens the shop once for each type and checks both tabs every time, so the hidden tab is tested
// as closely as the one shown.
TEST_F(ShopDialogTest, TheInitialTabShowsAndOnlyItBuildsItsContent) {
  struct Case {
    ShopDialog::eSHOP_TYPE type;
    ShopDialog::eSHOP_TYPE shown;
  };
  const Case cases[] = {
      {ShopDialog::ITEM, ShopDialog::ITEM},
      {ShopDialog::GACHA, ShopDialog::GACHA},
      {ShopDialog::MEDAL, ShopDialog::ITEM},  // the medal tab is not held: the item tab stands in
  };
  for (const Case& c : cases) {
    RefPtr<ShopDialog> shop = open(c.type);
    ASSERT_EQ(shop->getTabMap().size(), 2u);
    // The requested type is kept as it was given. For MEDAL this still says MEDAL although the
    // item tab is the one showing.
    EXPECT_EQ(shop->getInitType(), c.type);
    for (ShopDialog::eSHOP_TYPE type : {ShopDialog::ITEM, ShopDialog::GACHA}) {
      ShopTabBase* t = tab(shop.get(), type);
      // True for one of the two tabs. The checks below expect a tab's active parts to be visible
      // exactly when its inactive parts are not.
      const bool shown = type == c.shown;
      EXPECT_EQ(t->getParent(), shop->getContentNode());
      EXPECT_EQ(t->getPosition(), engine::Vec2::ZERO);
      EXPECT_EQ(t->isActive(), shown) << type;
      EXPECT_EQ(t->getActiveBackground()->isVisible(), shown) << type;
      EXPECT_EQ(t->getActiveButton()->isVisible(), shown) << type;
      EXPECT_EQ(t->getNonActiveBackground()->isVisible(), !shown) << type;
      EXPECT_EQ(t->getNonActiveButton()->isVisible(), !shown) << type;
      EXPECT_EQ(built(t), shown) << type;
    }
    // Takes the shop away at once, so that the next pass opens its own on an empty screen.
    shop->hideImmediate();
  }
  testsupport::expectNoMissingAssets();
}

// Starts on the gacha tab, so that the item tab's first build is caused by a tap and not by
// opening the shop.
TEST_F(ShopDialogTest, TabsSwitchByTheirButtonsAndKeepTheirContent) {
  RefPtr<ShopDialog> shop = open(ShopDialog::GACHA);
  ShopTabBase* item = tab(shop.get(), ShopDialog::ITEM);
  ShopTabBase* gacha = tab(shop.get(), ShopDialog::GACHA);
  // Remembered so that it can be compared later by address. The count alone would not notice
  // content that was thrown away and built anew, as the holder would again have 2 children.
  engine::Node* gachaContent = gacha->getContentHolder()->getChildren().back();

  tapTab(item);
  EXPECT_TRUE(item->isActive());
  EXPECT_FALSE(gacha->isActive());
  ASSERT_TRUE(built(item)) << "built at its first showing";
  engine::Node* itemContent = item->getContentHolder()->getChildren().back();

  tapTab(gacha);
  EXPECT_TRUE(gacha->isActive());
  EXPECT_FALSE(item->isActive());
  // Still the frame and one content node; a second build on top of the first would make it 3.
  EXPECT_EQ(gacha->getContentHolder()->getChildrenCount(), 2u) << "not built again";
  EXPECT_EQ(gacha->getContentHolder()->getChildren().back(), gachaContent);
  tapTab(item);
  EXPECT_EQ(item->getContentHolder()->getChildrenCount(), 2u);
  EXPECT_EQ(item->getContentHolder()->getChildren().back(), itemContent);
  EXPECT_FALSE(gacha->getContentHolder()->isVisible()) << "kept, hidden while the other tab shows";
}

// Checks the places and pictures of both tabs from one opened shop. They mirror each other at x
// -150 and 150 and share their backgrounds, but each has its own buttons and frame header.
TEST_F(ShopDialogTest, TabsAndTheirFramesStandWhereTheyBelong) {
  RefPtr<ShopDialog> shop = open(ShopDialog::ITEM);
  struct Case {
    ShopDialog::eSHOP_TYPE type;
    float x;
    const char* active;
    const char* nonActive;
    const char* header;
  };
  const Case cases[] = {
      {ShopDialog::ITEM, -150, "btn_shop_03.png", "btn_shop_04.png", "dialog_shopframe_header02.png"},
      {ShopDialog::GACHA, 150, "btn_shop_05.png", "btn_shop_06.png", "dialog_shopframe_header03.png"},
  };
  const std::string dir = "image/common/shop/";
  for (const Case& c : cases) {
    ShopTabBase* t = tab(shop.get(), c.type);
    EXPECT_EQ(t->getActiveBackground()->getPosition(), engine::Vec2(c.x, 466));
    EXPECT_EQ(t->getNonActiveBackground()->getPosition(), engine::Vec2(c.x, 467));
    EXPECT_EQ(t->getActiveButton()->getPosition(), engine::Vec2(c.x, 454));
    EXPECT_EQ(t->getNonActiveButton()->getPosition(), engine::Vec2(c.x, 454));
    EXPECT_EQ(uitest::texturePath(t->getActiveBackground()), dir + "tab_shop_01.png");
    EXPECT_EQ(uitest::texturePath(t->getNonActiveBackground()), dir + "tab_shop_02.png");
    EXPECT_EQ(uitest::texturePath(t->getActiveButton()), dir + c.active);
    EXPECT_EQ(uitest::texturePath(t->getNonActiveButton()->getNormalSprite()), dir + c.nonActive);

    engine::Node* frame = t->getFrame();
    EXPECT_FLOAT_EQ(frame->getPositionY(), -30);
    // An assertion because the three parts are indexed below. Their order is fixed: header,
    // stretched middle, footer.
    ASSERT_EQ(frame->getChildrenCount(), 3u);
    const auto& parts = frame->getChildren();
    EXPECT_EQ(uitest::texturePath(parts[0]), dir + c.header);
    EXPECT_EQ(parts[0]->getPosition(), engine::Vec2(0, 328));
    auto* center = dynamic_cast<engine::Scale9Sprite*>(parts[1]);
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->getPosition(), engine::Vec2(0, 1));
    // The middle keeps the width of its picture and is stretched in height alone, to 614.
    EXPECT_EQ(center->getContentSize(), engine::Size(center->getOriginalSize().width, 614));
    EXPECT_EQ(uitest::texturePath(parts[2]), dir + "dialog_shopframe_footer.png");
    EXPECT_EQ(parts[2]->getPosition(), engine::Vec2(0, -313));
    // Asked of the active tab alone, since the hidden one has no content yet and its last child
    // would be the frame itself.
    if (t->isActive()) {
      EXPECT_FLOAT_EQ(t->getContentHolder()->getChildren().back()->getPositionY(), -30) << "content at the frame's y";
    }
  }
  // The content is 660 × 710: the dialog's frame is as wide and 710 + 125 high.
  EXPECT_EQ(shop->getFrameCenter()->getContentSize(), engine::Size(660, 710 + 125));
  EXPECT_FLOAT_EQ(shop->getResourceNode()->getPositionY(), 360);
  EXPECT_EQ(shop->getResourceNode()->getParent(), shop->getContentNode());
}

// Follows the panel from a balance too wide for it to one that fits. The coin label has 185 units
// of room, and a digit or comma at font size 36 takes 18.
TEST_F(ShopDialogTest, BalancesAreFittedToTheirPanelAndFollowTheTabs) {
  storeCount(ItemDefine::COIN, 1234567890);  // "1,234,567,890": 13 × 18 = 234 wide
  storeCount(ItemDefine::MEDAL, 40);
  users().user.paidMedal = 60;
  RefPtr<ShopDialog> shop = open(ShopDialog::ITEM);
  ShopResourceNode* panel = shop->getResourceNode();
  engine::Label* coins = panel->getCoinLabel();
  engine::Label* medals = panel->getMedalLabel();

  EXPECT_EQ(coins->getString(), "1,234,567,890");
  // 185 / 234 is about 0.79. The medals' "100" is just 3 × 18 = 54 wide and so keeps its full
  // size.
  EXPECT_FLOAT_EQ(coins->getScale(), 185.0f / 234);
  // The bounding box includes the scale, so this measures the width as drawn. The small tolerance
  // allows for float rounding.
  EXPECT_NEAR(coins->getBoundingBox().size.width, 185, 1e-3) << "exactly 185 wide";
  EXPECT_EQ(medals->getString(), "100") << "paid and free";
  EXPECT_FLOAT_EQ(medals->getScale(), 1);
  EXPECT_EQ(panel->getCoinNum(), 1234567890);

  // Each label on its panel: coins left, medals right, right-aligned at (245, 27).
  EXPECT_FLOAT_EQ(coins->getParent()->getPositionX(), -145);
  EXPECT_FLOAT_EQ(medals->getParent()->getPositionX(), 145);
  EXPECT_EQ(uitest::texturePath(coins->getParent()), "image/common/money/panel_money.png");
  EXPECT_EQ(uitest::texturePath(medals->getParent()), "image/common/money/panel_medal.png");
  EXPECT_EQ(coins->getPosition(), engine::Vec2(245, 27));
  // Anchored at the middle of its right edge, so a label that is scaled down draws in from the
  // left and keeps its right end at x 245.
  EXPECT_EQ(coins->getAnchorPoint(), engine::Vec2(1, 0.5f));
  EXPECT_EQ(coins->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
  EXPECT_FLOAT_EQ(coins->getFontSize(), 36);
  EXPECT_FLOAT_EQ(coins->getLineHeight(), 38);

  // A tab reports a change of balance: the panel shows the new counts without reopening.
  storeCount(ItemDefine::COIN, 5);
  const ShopTabBase::BaseEvents& events = tab(shop.get(), ShopDialog::ITEM)->getEvents();
  events.onMoneyChanged();
  EXPECT_EQ(coins->getString(), "5");
  // The factor has to be worked out again from the new text. Keeping the old 0.79 would leave a
  // lone "5" drawn too small.
  EXPECT_FLOAT_EQ(coins->getScale(), 1) << "back at full size";
  EXPECT_EQ(panel->getCoinNum(), 5);

  // What a tab grants reaches the opener.
  events.onBought(ItemDefine::createItemReward(ItemDefine::FOOD, "2", 3));
  tab(shop.get(), ShopDialog::GACHA)->getEvents().onBought(ItemDefine::createItemReward(ItemDefine::GOLDEN, "1", 1));
  ASSERT_EQ(bought_.size(), 2u);
  EXPECT_EQ(bought_[0].type, ItemDefine::FOOD);
  EXPECT_EQ(bought_[0].qty, 3);
  EXPECT_EQ(bought_[1].type, ItemDefine::GOLDEN);
}

// Opens a shop for each way of closing it and expects the same end state from both.
TEST_F(ShopDialogTest, TheCloseButtonAndTheBackKeyCloseAndRemoveIt) {
  for (bool byButton : {true, false}) {
    RefPtr<ShopDialog> shop = open(ShopDialog::ITEM);
    if (byButton) {
      // The button's height is read from the dialog because it depends on how tall the content is;
      // x 375 is written out.
      tap(375, shop->getBtnNode()->getPositionY());
      step(12);
    } else {
      pressBack();
    }
    settle();
    EXPECT_EQ(shop->getParent(), nullptr) << (byButton ? "button" : "back key");
    // The shop must also take back its back-key handler. One left behind would still receive the
    // key after the shop is gone.
    EXPECT_EQ(backHandlerCount(), 0u);
  }
  // Covers both passes, as the list belongs to the fixture: closing the shop is never reported as
  // a purchase.
  EXPECT_TRUE(bought_.empty());
}

}  // namespace
