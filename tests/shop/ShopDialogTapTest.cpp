// The shop driven as the player drives it, by taps: buy a pack on the item tab, switch to the gacha tab,
// draw, close the reward, open the rates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "shop/ItemRewardDialog.h"
#include "shop/ShopDialog.h"
#include "shop/ShopFixture.h"
#include "shop/ShopGachaNode.h"
#include "shop/ShopItemNode.h"
#include "shop/ShopProductsNode.h"
#include "shop/ShopResourceNode.h"
#include "shop/ShopUtil.h"
#include "ui/AlertScrollDialog.h"
#include "ui/BuyButton.h"
#include "ui/TouchSprite.h"

namespace {

using shoptest::Item;
using shoptest::item;

// Sets up a small shop for one long walk through it: a single product, a coin pack worth 20,000
// for 400 medals, and a single golden, so the draw can have just one outcome.
class ShopDialogTapTest : public shoptest::ShopFixture {
 protected:
  // The leading :: on the pack's type picks the global Item, as the plain name means
  // shoptest::Item in this namespace. The lists are filled before the shop is opened, since its
  // cards are built from them.
  void SetUp() override {
    ShopFixture::SetUp();
    ::Item pack;
    pack.id = "5";
    pack.type = ItemDefine::COIN_PACK_L;
    pack.effect = "20000";
    master().itemVlist = {pack};
    Shop product;
    product.id = "1";
    product.pay_type = ItemDefine::MEDAL;
    product.pay_qty = 400;
    product.reward_vlist = {item(ItemDefine::COIN_PACK_L, 1)};
    master().shopVlist = {product};
    Golden golden;
    golden.id = "1";
    golden.odds = 1;
    master().goldenVlist = {golden};
  }

  // Taps the node's anchor point in world coordinates, then runs 12 frames so that the click can
  // take effect before the test goes on.
  static void tapNode(const engine::Node* node) {
    const engine::Vec2 at = node->convertToWorldSpaceAR(engine::Vec2::ZERO);
    tap(at.x, at.y);
    step(12);
  }
  static ShopDialog* shop() { return top<ShopDialog>(); }
};

TEST_F(ShopDialogTapTest, BuyOnTheItemTabThenDrawTheGachaAndOpenTheRates) {
  // The medals cover exactly one pack and one draw: 650 - 400 = 250 after the pack and 0 after the
  // draw.
  store(ItemDefine::MEDAL, 650);
  store(ItemDefine::COIN, 100);
  std::vector<std::string> bought;
  ShopUtil::showShopDialogTop(ShopDialog::ITEM, [&bought](const Item& got) {
    bought.push_back(std::to_string(got.type) + ":" + std::to_string(got.qty));
  });
  settle();
  ShopDialog* dialog = shop();
  ASSERT_NE(dialog, nullptr);
  auto* itemTab = dynamic_cast<ShopItemNode*>(dialog->getTabMap().at(ShopDialog::ITEM));
  auto* gachaTab = dynamic_cast<ShopGachaNode*>(dialog->getTabMap().at(ShopDialog::GACHA));
  ASSERT_NE(itemTab, nullptr);
  ASSERT_NE(gachaTab, nullptr);
  EXPECT_EQ(gachaTab->getContentHolder()->getChildrenCount(), 1u) << "the gacha is built when first shown";

  tapNode(itemTab->getProductCards().front().second->getBuyButton());
  settle();
  EXPECT_EQ(topMsg(), "item_buy_confirm(item_name_005)");
  tapYes();
  settle();
  EXPECT_EQ(topMsg(), "shop_item_success");
  tapClose();
  settle();
  EXPECT_EQ(coins(), 20100);
  EXPECT_EQ(medals(), 250);
  EXPECT_EQ(dialog->getResourceNode()->getCoinLabel()->getString(), "20,100");
  EXPECT_EQ(dialog->getResourceNode()->getMedalLabel()->getString(), "250");
  // The opener is told of the coins inside the pack, type 0 and 20,000 of them, not of the pack
  // itself.
  EXPECT_EQ(bought, std::vector<std::string>{"0:20000"});

  tapNode(gachaTab->getNonActiveButton());
  EXPECT_TRUE(gachaTab->isActive());
  EXPECT_FALSE(itemTab->isActive());
  // The tab's parts sit in a node inside the content at the frame's offset.
  engine::Node* content = gachaTab->getContentHolder()->getChildren().back()->getChildren().front();
  tapNode(content->getChildByName("gachaButton"));
  EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 1);
  // The mask is up while the draw plays. These frames take it to its end, after which the mask
  // must be gone and the reward dialog on top.
  step(150);
  EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 0);
  ASSERT_NE(top<ItemRewardDialog>(), nullptr);
  EXPECT_EQ(medals(), 0);
  EXPECT_EQ(dialog->getResourceNode()->getMedalLabel()->getString(), "0");
  settle();
  pressBack();
  settle();
  EXPECT_EQ(bought, (std::vector<std::string>{"0:20000", "9:1"}));
  // Closing the reward uncovers the same shop, so `content` is still valid for the next tap.
  EXPECT_EQ(shop(), dialog);

  tapNode(content->getChildByName("rateButton"));
  settle();
  EXPECT_NE(top<AlertScrollDialog>(), nullptr);
}

}  // namespace
