// The room's food and goods pictures and the HUD buttons: trade (container and mark), album (new mark)
// and menu (news link).
#include <gtest/gtest.h>

#include <memory>

#include "data/TradeUserData.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "host/PhoneServices.h"
#include "platform/LinkManager.h"
#include "scene/SceneUtil.h"
#include "scene/album/SceneAlbum.h"
#include "scene/house/HouseAlbum.h"
#include "scene/house/HouseFood.h"
#include "scene/house/HouseGoods.h"
#include "scene/house/HouseMenu.h"
#include "scene/house/HouseTrade.h"
#include "shop/MenuDialog.h"
#include "shop/TradeDialog.h"
#include "ui/DialogConductor.h"
#include "support/AssetChecks.h"
#include "support/LogCapture.h"
#include "tests/house/HudTest.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"

namespace {

// The dialog of that class the presenter shows, or null.
template <class T>
T* openDialog() {
  // The cast also accepts classes derived from T, and the first match is returned.
  for (const auto& entry : DialogConductor::getInstance().getDialogs()) {
    if (auto* dialog = dynamic_cast<T*>(entry.second)) return dialog;
  }
  return nullptr;
}

using house::HouseAlbum;
using house::HouseFood;
using house::HouseGoods;
using house::HouseMenu;
using house::HouseTrade;

class HouseButtonsTest : public hudtest::HudTest {
 protected:
  // Writes the slot straight into the room's parameters, with the finish time relative to now, so
  // a negative offset is a slot that has already run out.
  static void setSlot(HouseActiveType type, const std::string& id, long offsetSeconds, house::HouseParam& param) {
    HouseActive active;
    active.type = type;
    active.id = id;
    active.finish_time = DateUtil::getNow(offsetSeconds);
    param.activeMap[type] = active;
  }
  // A trade open now whose forever exchange is paid with gochan hearts, and one exchange needing `need`.
  static void openTrade(std::int64_t need) {
    Trade trade;
    trade.id = "1";
    trade.from = DateUtil::getNow(-3600);
    trade.to = DateUtil::getNow(3600);
    trade.forever_trade_item.need = ItemDefine::createItemReward(ItemDefine::GOCHAN_HEART, 1);
    master().tradeVlist = {trade};
    TradeItem item;
    item.id = "1";
    item.need = ItemDefine::createItemReward(ItemDefine::GOCHAN_HEART, need);
    // Filed under the trade's id, which is also the first argument of the user list below; the two
    // have to match for the exchange to belong to this trade.
    master().tradeItemMap["1"] = {item};
    TradeUserData::insertTradeItemUserList("1", {"1"}, true);
  }
};

TEST_F(HouseButtonsTest, FoodShowsWhileItsSlotRunsAndGoesOnceItHasPassed) {
  // Both slots are set before the pictures are built, as their first visibility is checked without
  // an update: food has a second left and goods ended a second ago.
  setSlot(HOUSE_ACTIVE_FOOD, "3", 1, param_);
  setSlot(HOUSE_ACTIVE_GOODS, "2", -1, param_);
  HouseFood food(&param_, HouseFood::Data{}, HouseFood::Events{});
  HouseGoods goods(&param_, HouseGoods::Data{}, HouseGoods::Events{});
  ASSERT_TRUE(food.getSprite()->isVisible());
  EXPECT_EQ(uitest::texturePath(food.getSprite()), "image/common/food/item_food_03.png");
  EXPECT_EQ(food.getSprite()->getLocalZOrder(), 6);
  EXPECT_FALSE(goods.getSprite()->isVisible());
  EXPECT_EQ(goods.getSprite()->getLocalZOrder(), 7);

  food.update();
  EXPECT_TRUE(food.getSprite()->isVisible());
  // The finish second itself still counts; the one after does not.
  clock_.advanceSeconds(1);
  food.update();
  EXPECT_TRUE(food.getSprite()->isVisible());
  clock_.advanceSeconds(1);
  food.update();
  EXPECT_FALSE(food.getSprite()->isVisible());

  // hide() leaves the picture; show() changes it.
  goods.show("5");
  goods.hide();
  EXPECT_TRUE(goods.getSprite()->isVisible());
  EXPECT_EQ(uitest::texturePath(goods.getSprite()), "image/common/goods/item_goods_05.png");
  testsupport::expectNoMissingAssets();
}

TEST_F(HouseButtonsTest, TradeContainerFadesInWhileATradeIsOpenAndTheButtonStaysHidden) {
  // Named for its state when built. The same object stays in use once a trade opens, and update()
  // is what makes it notice.
  HouseTrade closed(&param_, HouseTrade::Data{}, HouseTrade::Events{});
  EXPECT_FALSE(closed.getContainer()->isVisible());
  EXPECT_FALSE(closed.getButton()->isVisible());
  EXPECT_EQ(closed.getContainer()->getLocalZOrder(), 21);

  openTrade(3);
  closed.update();
  EXPECT_TRUE(closed.getContainer()->isVisible());
  // The tag is on the container while the fade runs and gone when it has finished, so it tells a
  // fade in progress from a plain change of visibility.
  EXPECT_NE(closed.getContainer()->getActionByTag(HouseTrade::kFadeTag), nullptr);
  step(60);
  EXPECT_EQ(closed.getContainer()->getOpacity(), 255);
  EXPECT_EQ(closed.getContainer()->getActionByTag(HouseTrade::kFadeTag), nullptr);
  EXPECT_FALSE(closed.getButton()->isVisible());

  closed.runFadeAction(false);
  step(60);
  EXPECT_FALSE(closed.getContainer()->isVisible());

  // Built while the trade is open, the container is visible without an update().
  HouseTrade open(&param_, HouseTrade::Data{}, HouseTrade::Events{});
  EXPECT_TRUE(open.getContainer()->isVisible());
  EXPECT_FALSE(open.getButton()->isVisible());
  testsupport::expectNoMissingAssets();
}

TEST_F(HouseButtonsTest, TradeMarkFollowsTheCountOfTheTradesItem) {
  openTrade(3);
  store(ItemDefine::GOCHAN_HEART, 2);
  HouseTrade trade(&param_, HouseTrade::Data{}, HouseTrade::Events{});
  EXPECT_FALSE(trade.getMark()->isVisible());
  // The need is 3, so 2 is too few and 3 is just enough. No update() is called in between: the
  // mark follows the change of the count itself, in both directions.
  store(ItemDefine::GOCHAN_HEART, 3);
  EXPECT_TRUE(trade.getMark()->isVisible());
  store(ItemDefine::GOCHAN_HEART, 2);
  EXPECT_FALSE(trade.getMark()->isVisible());
  // Clears the events on the user data while the local trade still exists, so that nothing
  // registered there outlives it.
  users().removeAllEvent();
}

TEST_F(HouseButtonsTest, TheTradeButtonOnceShownOpensTheTradeDialog) {
  openTrade(3);
  HouseTrade trade(&param_, HouseTrade::Data{}, HouseTrade::Events{});
  // The first tap hits the place of the hidden button, and the same tap is repeated after
  // showBtn(), so visibility is the one thing that differs.
  tap(70, 302);
  step(12);
  EXPECT_EQ(openDialog<TradeDialog>(), nullptr) << "the hidden button takes no tap";
  trade.showBtn();
  tap(70, 302);
  step(12);
  TradeDialog* dialog = openDialog<TradeDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getParent(), SceneUtil::getRunningBaseScene());
  EXPECT_EQ(dialog->getLocalZOrder(), DialogConductor::kTopZOrder);
  // Lets the opening finish before the dialog is taken down, then one more step carries the
  // removal through.
  step(30);
  dialog->hideImmediate();
  step();
  users().removeAllEvent();
}

TEST_F(HouseButtonsTest, AReceivedExchangeNoLongerCountsForTheMark) {
  openTrade(3);
  // Marked as received before the button is built. The 5 hearts stored next would cover the need
  // of 3, so the received state alone keeps the mark hidden.
  TradeUserData::updateTradeItemUserReceive("1", "1", true);
  store(ItemDefine::GOCHAN_HEART, 5);
  HouseTrade trade(&param_, HouseTrade::Data{}, HouseTrade::Events{});
  EXPECT_FALSE(trade.getMark()->isVisible());
  users().removeAllEvent();
}

TEST_F(HouseButtonsTest, AlbumNewMarkShowsWaitsAndHides) {
  HouseAlbum album(&param_, HouseAlbum::Data{});
  engine::Sprite* mark = album.getNewMark();
  EXPECT_FALSE(mark->isVisible());
  EXPECT_EQ(mark->getOpacity(), 0);
  const engine::Size size = album.getButton()->getSpriteSize();
  // The button is centred on (194, 179), so this is its upper left corner moved inward by 10 both
  // ways.
  EXPECT_EQ(mark->getPosition(), engine::Vec2(194 - size.width / 2 + 10, 179 + size.height / 2 - 10));

  album.showNew();
  step();
  EXPECT_TRUE(mark->isVisible());
  // During the fade-in a second call changes nothing.
  step(30);
  const auto halfway = mark->getOpacity();
  album.showNew();
  step();
  // A fade started anew would drop back towards 0, so an opacity no lower than before shows that
  // the running one was left alone.
  EXPECT_GE(mark->getOpacity(), halfway);
  EXPECT_NE(mark->getActionByTag(HouseAlbum::kShowTag), nullptr);
  step(40);
  EXPECT_EQ(mark->getOpacity(), 255);
  ASSERT_NE(mark->getActionByTag(HouseAlbum::kWaitTag), nullptr);

  // A call within the wait starts the five seconds again.
  step(4 * 60);
  album.showNew();
  step(4 * 60);
  // Eight seconds after the wait began, which is past its original five, so the mark is still
  // waiting because the second call restarted it.
  EXPECT_NE(mark->getActionByTag(HouseAlbum::kWaitTag), nullptr);
  EXPECT_EQ(mark->getOpacity(), 255);
  // The restarted wait is now at 240 + 70 = 310 steps, just past the 300 of five seconds, and the
  // fade-out has taken over.
  step(60 + 10);
  EXPECT_NE(mark->getActionByTag(HouseAlbum::kHideTag), nullptr);
  step(70);
  EXPECT_FALSE(mark->isVisible());
  EXPECT_EQ(mark->getOpacity(), 0);
  testsupport::expectNoMissingAssets();
}

TEST_F(HouseButtonsTest, AlbumMarkStaysHiddenWhileTheButtonIs) {
  HouseAlbum album(&param_, HouseAlbum::Data{});
  album.hideBtn();
  // The request is not lost while the button is hidden: the mark appears together with the button
  // when showBtn() is called.
  album.showNew();
  step(30);
  EXPECT_FALSE(album.getNewMark()->isVisible());
  album.showBtn();
  EXPECT_TRUE(album.getButton()->isVisible());
  EXPECT_TRUE(album.getNewMark()->isVisible());
}

TEST_F(HouseButtonsTest, AlbumTapLeavesTheHouseForTheAlbumThroughBlack) {
  HouseAlbum album(&param_, HouseAlbum::Data{});
  tap(194, 179);
  step(12);
  // Steps until the album scene runs, but at most 120 times, so that a change that never comes
  // ends in the check below and not in an endless loop.
  for (int i = 0; i < 120 && !dynamic_cast<album::SceneAlbum*>(SceneUtil::getRunningBaseScene()); ++i) step();
  EXPECT_NE(dynamic_cast<album::SceneAlbum*>(SceneUtil::getRunningBaseScene()), nullptr);
}

class HouseMenuTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The reset drops pages recorded earlier, and the services are installed in the Java host
    // before LinkManager is initialized.
    host::PhoneServices::getInstance().reset();
    host::PhoneServices::getInstance().install(host::JavaHost::getInstance());
    LinkManager::getInstance().initialize();
  }
  void TearDown() override {
    host::PhoneServices::getInstance().reset();
    HudTest::TearDown();
  }
  static std::vector<std::string> pages() { return host::PhoneServices::getInstance().getOpenedPages(); }
};

TEST_F(HouseMenuTest, NewsOpensWithTheLastLookAsLocalTime) {
  HouseMenu menu(&param_, HouseMenu::Data{}, HouseMenu::Events{});
  menu.openNews(kNow);
  // The time is appended as local date and time, with the space between them left as it is.
  EXPECT_EQ(pages(), std::vector<std::string>{LinkManager::getUrl(LinkManager::NEWS) +
                                              "?last_news_show=2023-11-15 07:13:20"});
}

TEST_F(HouseMenuTest, TheNewsEntryRemembersNowAndPassesThePreviousLook) {
  HouseMenu menu(&param_, HouseMenu::Data{}, HouseMenu::Events{});
  // The last look is set one day back. The page must get this old time while the setting moves on
  // to now, so the old value has to be read before it is overwritten.
  settings().setLong(UserDefaultManager::NEWS_OPEN_TIME, static_cast<std::int32_t>(kNow - 86400));
  menu.onNews();
  EXPECT_EQ(settings().getLong(UserDefaultManager::NEWS_OPEN_TIME), kNow);
  EXPECT_EQ(pages(), std::vector<std::string>{LinkManager::getUrl(LinkManager::NEWS) +
                                              "?last_news_show=2023-11-14 07:13:20"});
}

TEST_F(HouseMenuTest, TheMenuTapOpensTheMenuOnTheRootAboveTheRoom) {
  HouseMenu menu(&param_, HouseMenu::Data{}, HouseMenu::Events{});
  EXPECT_EQ(menu.getButton()->getPosition(), engine::Vec2(70, 179));
  tap(70, 179);
  step(12);
  MenuDialog* dialog = openDialog<MenuDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getParent(), param_.rootNode);
  EXPECT_EQ(dialog->getLocalZOrder(), 28);
  // The menu has to hand its news callback to the dialog, or the dialog's news entry would have
  // nothing to call.
  ASSERT_TRUE(dialog->getNewsCallback());
  step(30);
  dialog->hideImmediate();
  step();
  menu.hideBtn();
  EXPECT_FALSE(menu.getButton()->isVisible());
  testsupport::expectNoMissingAssets();
}

}  // namespace
