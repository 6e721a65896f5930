// The trade: rows written on the first visit and by exchanges (never twice for one id), exchanges that spend
// and grant together or not at all, the forever exchange, the trade area's offer, the video's quantity, and
// a trade whose items never load.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "data/TradeUserData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "host/CloudStore.h"
#include "scene/SceneUtil.h"
#include "shop/ItemRewardDialog.h"
#include "shop/ShopFixture.h"
#include "shop/TradeDialog.h"
#include "shop/TradeProductsNode.h"
#include "shop/TradeResourceNode.h"
#include "shop/TradeUtil.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainThreadWait.h"
#include "support/TempDatabase.h"
#include "engine/2d/TextureCache.h"
#include "platform/HttpManager.h"
#include "ui/ItemVideoButton.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"

namespace {

using shoptest::Item;
using shoptest::item;

constexpr auto kHeart = ItemDefine::GOCHAN_HEART;

// The id doubles as the display order, so it has to be a number: std::stoi throws on anything
// else. The last argument lists the exchanges that become available once this one is done.
TradeItem exchange(const std::string& id, int need, Item reward, std::vector<std::string> opens = {}) {
  TradeItem t;
  t.id = id;
  t.disp_order = std::stoi(id);
  t.need = item(kHeart, need);
  t.reward = reward;
  t.open_id_list = std::move(opens);
  return t;
}

// Tests call the dialog's exchange methods directly instead of tapping cards. They then compare
// the rows, balances, analytics events and traded_, the log of what the dialog reported to its
// owner.
class TradeDialogTest : public shoptest::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    trade_.id = "T";
    trade_.collection_name = "trade_item_T";
    trade_.from = DateUtil::convertStrToTmByDefaultFormat("2023/01/01 00:00:00");
    trade_.to = DateUtil::convertStrToTmByDefaultFormat("2030/01/01 00:00:00");
    // The id is repeated on purpose, to show that the first visit writes one row for it.
    trade_.first_trade_item_id_list = {"1", "1"};
    trade_.forever_trade_item = {item(kHeart, 10), item(ItemDefine::COIN, 500)};
    trade_.video_reward_base_qty = 10;
    trade_.video_reward_up_rate = 2.3f;
    // The list holds a copy of trade_, so tests change the running trade through master() and use
    // trade_ as the unchanged pattern.
    master().tradeVlist = {trade_};
    // Exchange 1 opens 3 and 2, listed in that order, and needs 3 hearts. The whole chain starts
    // from it, since it is the only id in the first list.
    master().tradeItemMap["T"] = {exchange("1", 3, item(ItemDefine::MEDAL, 30), {"3", "2"}),
                                  exchange("2", 5, item(ItemDefine::COIN, 100)), exchange("3", 8, item(ItemDefine::COIN, 200))};
    MsgData::MsgMap map = MsgManager::getInstance().getMsgMap();
    for (const char* id : {"trade_not_open", "trade_loading", "trade_complete", "trade_disp_end", "trade_title"}) {
      map[id] = Msg{id, id};
    }
    // This text keeps its placeholder, unlike the ones above, because something is inserted into
    // it.
    map["trade_forever"] = Msg{"trade_forever", "trade_forever(%s)"};
    MsgManager::getInstance().setMsgMap(map);
  }

  // Each reported exchange is logged as "cost->type:quantity", so 3 hearts for 30 medals reads
  // "3->1:30". The log outlives the dialog.
  TradeDialog* open() {
    TradeDialog* dialog = TradeDialog::create([this](const Item& cost, const Item& reward) {
      traded_.push_back(std::to_string(cost.qty) + "->" + std::to_string(reward.type) + ":" + std::to_string(reward.qty));
    });
    DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_NONE);
    settle();
    return dialog;
  }
  // "id:open:received" of every row of the trade, in id order.
  static std::vector<std::string> rows() {
    std::vector<std::string> out;
    // The rows come back in a map keyed by id, so two rows with the same id would look like one
    // here. rowCount() is needed next to it to find duplicates.
    for (const auto& [id, row] : TradeUserData::selectTradeItemUserMap("T")) {
      out.push_back(id + ":" + std::to_string(row.is_open) + ":" + std::to_string(row.is_receive));
    }
    return out;
  }
  // Counts the rows of the whole table, whichever trade they belong to.
  static long long rowCount() { return testsupport::queryInt("select count(*) from trade_item_user;"); }
  static std::vector<std::string> tradeEvents() {
    std::vector<std::string> out;
    for (const std::string& call : javaCalls("analyzeEvent")) {
      if (call.find("\"trade\"") != std::string::npos) out.push_back(call);
    }
    return out;
  }
  // This overload finds an exchange by id and returns a reference into the master data, so it must
  // not be kept once the map is cleared or replaced. An unknown id throws, which fails the test.
  // The using declaration below keeps the inherited master() visible, which this overload would
  // otherwise hide.
  static const TradeItem& master(const char* id) {
    for (const TradeItem& t : UserManagerTest::master().tradeItemMap["T"]) {
      if (t.id == id) return t;
    }
    throw -1;
  }
  using UserManagerTest::master;

  Trade trade_;
  std::vector<std::string> traded_;
};

// The first visit writes the ids of the first list, and later visits find them present. The second
// half gives exchange 2 a row beforehand. Exchange 1 then opens 3 and 2, but only 3 is inserted,
// which makes three rows in all.
TEST_F(TradeDialogTest, TheFirstVisitInsertsItsListOnceAndFollowUpsOnlyIdsWithoutARow) {
  TradeDialog* dialog = open();
  EXPECT_EQ(rows(), std::vector<std::string>{"1:1:0"}) << "a repeated id of the first list gives one row";
  dialog->hideImmediate();
  settle();
  open()->hideImmediate();
  settle();
  EXPECT_EQ(rowCount(), 1) << "a second visit inserts nothing";

  TradeUserData::insertTradeItemUser("T", "2", true);
  store(kHeart, 3);
  dialog = open();
  dialog->onTrade("1", master("1").need, master("1").reward);
  settle();
  EXPECT_EQ(rows(), (std::vector<std::string>{"1:1:1", "2:1:0", "3:1:0"}));
  EXPECT_EQ(rowCount(), 3) << "the follow-up that had a row adds none";
}

// Three hearts are spent and 30 medals are added to 7, exchange 1 is marked received, and rows for
// 2 and 3 appear. The event carries both the trade's id and the exchange's id.
TEST_F(TradeDialogTest, AnExchangeWritesEverythingTogetherThenReportsAndRebuilds) {
  store(kHeart, 3);
  store(ItemDefine::MEDAL, 7);
  TradeDialog* dialog = open();
  // With a single available exchange the trade area shows it as a card. The count of available
  // exchanges decides this, as the end of the test shows.
  ASSERT_NE(dialog->getOfferCard(), nullptr) << "one exchange on offer";
  EXPECT_EQ(dialog->getOfferCard()->getData().id, "1");
  EXPECT_EQ(dialog->getResourceNode()->getItem().type, kHeart);

  dialog->onTrade("1", master("1").need, master("1").reward);
  settle();
  EXPECT_EQ(stored(kHeart), 0);
  EXPECT_EQ(medals(), 37);
  EXPECT_EQ(rows(), (std::vector<std::string>{"1:1:1", "2:1:0", "3:1:0"}));
  const auto sent = tradeEvents();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("\"key\":\"trade_id\",\"valueType\":1,\"valueNumber\":0,\"valueString\":\"T\""), std::string::npos)
      << sent[0];
  EXPECT_NE(sent[0].find("\"key\":\"trade_item_id\",\"valueType\":1,\"valueNumber\":0,\"valueString\":\"1\""),
            std::string::npos);
  auto* reward = top<ItemRewardDialog>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->getMsg(), "trade_complete");
  EXPECT_TRUE(traded_.empty()) << "reported once the reward dialog closes";

  // Closing the reward dialog both reports the exchange and rebuilds the content, so the old card
  // pointers must not be used after this point.
  reward->hide();
  settle();
  EXPECT_EQ(traded_, std::vector<std::string>{"3->1:30"});
  EXPECT_EQ(dialog->getOfferCard(), nullptr) << "rebuilt: two exchanges on offer leave the area without a card";
  // The list now holds the forever exchange, locked while others are still available, and the
  // received exchange 1. The two on offer are not among these cards.
  ASSERT_EQ(dialog->getListCards().size(), 2u);
  EXPECT_EQ(dialog->getListCards()[0]->getData().id, "0") << "the forever card, locked";
  EXPECT_TRUE(dialog->getListCards()[0]->getData().locked);
  EXPECT_TRUE(dialog->getListCards()[1]->getData().received);
}

// Two hearts against a price of 3: the alert names the missing item, and the balance, the row and
// the analytics stay as they were.
TEST_F(TradeDialogTest, OneUnitShortWritesNothing) {
  store(kHeart, 2);
  TradeDialog* dialog = open();
  dialog->onTrade("1", master("1").need, master("1").reward);
  settle();
  EXPECT_EQ(topMsg(), "not_enough(item_name_011)");
  EXPECT_EQ(stored(kHeart), 2);
  EXPECT_EQ(rows(), std::vector<std::string>{"1:1:0"});
  EXPECT_TRUE(tradeEvents().empty());
}

TEST_F(TradeDialogTest, TheForeverExchangeTouchesNoRowAndSendsNothing) {
  // The only exchange has no follow-ups and is marked received below, so nothing ordinary is left
  // and the forever exchange unlocks.
  master().tradeItemMap["T"] = {exchange("1", 3, item(ItemDefine::MEDAL, 30))};
  TradeUserData::insertTradeItemUser("T", "1", true);
  TradeUserData::updateTradeItemUserReceive("T", "1", true);
  store(kHeart, 10);
  store(ItemDefine::COIN, 1);
  TradeDialog* dialog = open();
  ASSERT_NE(dialog->getOfferCard(), nullptr);
  // The forever exchange has no id of its own in the master data, and its card carries "0".
  EXPECT_EQ(dialog->getOfferCard()->getData().id, "0") << "nothing available: the forever exchange is on offer";
  EXPECT_FALSE(dialog->getOfferCard()->getData().locked);
  dialog->onTradeForever(trade_.forever_trade_item.need, trade_.forever_trade_item.reward);
  settle();
  // Ten hearts are spent and 500 coins are added to 1. The rows keep the state they had before, so
  // the exchange can't be marked as used up.
  EXPECT_EQ(stored(kHeart), 0);
  EXPECT_EQ(coins(), 501);
  EXPECT_EQ(rows(), std::vector<std::string>{"1:1:1"});
  EXPECT_TRUE(tradeEvents().empty());
}

// The quantity is the base times the rate raised to the received count, cut to a whole number: 4
// at rate 1.5 with 3 received is 13.5 and gives 13. A count of 0 leaves the base unchanged. A rate
// that is zero, infinite or not a number, or a result below 1, gives -1.
TEST_F(TradeDialogTest, TheVideoOffersBaseTimesRateToTheReceivedCountTruncated) {
  struct Case {
    int base;
    float rate;
    int received;
    long long qty;  // -1: no video
  };
  const std::vector<Case> cases = {
      {10, 2.3f, 1, 22},  // 22.99999952... from the float rate
      {4, 1.5f, 3, 13},
      {10, 1.5f, 2, 22},
      {10, 2.3f, 0, 10},
      {10, std::numeric_limits<float>::quiet_NaN(), 1, -1},
      {10, 0.0f, 1, -1},
      {10, std::numeric_limits<float>::infinity(), 1, -1},
      {1, 0.5f, 1, -1},  // 0.5 truncates to nothing
  };
  // The rate and count are printed with a failure, since the table's rows have no names.
  for (const Case& c : cases) {
    EXPECT_EQ(TradeDialog::videoQty(c.base, c.rate, c.received), c.qty) << c.base << " " << c.rate << " " << c.received;
  }
  // In the dialog: one received (2 is set received) and 1 still on offer.
  TradeUserData::insertTradeItemUserList("T", {"1", "2"}, true);
  TradeUserData::updateTradeItemUserReceive("T", "2", true);
  TradeDialog* dialog = open();
  ASSERT_NE(dialog->getVideoButton(), nullptr);
  EXPECT_EQ(dialog->getVideoButton()->getData().item.type, ItemDefine::MEDAL) << "the reward on offer";
  // One received exchange gives 10 times 2.3, cut to 22. The video takes its item type from the
  // reward on offer but not that reward's quantity of 30.
  EXPECT_EQ(dialog->getVideoButton()->getData().item.qty, 22);
  EXPECT_EQ(dialog->getVideoButton()->getData().coolDown, 900);
  dialog->hideImmediate();
  settle();

  // Nothing but the rate changes, and the rows are the same as before, so the missing button is
  // due to the rate alone.
  master().tradeVlist[0].video_reward_up_rate = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(open()->getVideoButton(), nullptr);
}

// The trade has no banner address here. Compared with the positions in the banner test below, the
// resource node sits 265 higher and the trade area 230 higher.
TEST_F(TradeDialogTest, WithoutABannerThePartsMoveUp) {
  TradeDialog* dialog = open();
  EXPECT_FALSE(dialog->getBanner()->isVisible());
  EXPECT_EQ(dialog->getResourceNode()->getPosition(), engine::Vec2(150, 455));
  EXPECT_EQ(dialog->getTradeArea()->getPosition(), engine::Vec2(0, 300));
  EXPECT_EQ(dialog->getListArea()->getPosition(), engine::Vec2(0, -450));
  EXPECT_EQ(dialog->getStatusLabel()->getString(), "");
}

TEST_F(TradeDialogTest, NoOpenTradeSaysSo) {
  // The end is moved into the past before the dialog opens, so no trade is found and the
  // first-visit rows are not written either.
  master().tradeVlist[0].to = DateUtil::convertStrToTmByDefaultFormat("2023/02/01 00:00:00");
  TradeDialog* dialog = open();
  EXPECT_EQ(dialog->getStatusLabel()->getString(), "trade_not_open");
  EXPECT_FALSE(dialog->getTradeArea()->isVisible());
  EXPECT_EQ(rowCount(), 0);
}

// The store doesn't answer in this mode, so the dialog stays in its loading state. Since a missing
// answer can't lift a touch mask, none may be set, and the player has to be able to leave.
TEST_F(TradeDialogTest, ASilentCloudStoreLeavesTheLoadingViewWithAWorkingCloseButton) {
  master().tradeItemMap.clear();
  host::CloudStore::getInstance().setMode(host::CloudStore::Mode::SILENT);
  TradeDialog* dialog = open();
  EXPECT_EQ(dialog->getStatusLabel()->getString(), "trade_loading");
  EXPECT_FALSE(dialog->getListArea()->isVisible());
  EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 0) << "no touch mask";
  // Closing removes the dialog from the scene, and this reference keeps it alive so that its
  // parent can still be read afterwards.
  engine::RefPtr<TradeDialog> keep(dialog);
  TouchSprite* close = nullptr;
  for (engine::Node* child : dialog->getBtnNode()->getChildren()) {
    if (auto* button = dynamic_cast<TouchSprite*>(child)) close = button;
  }
  ASSERT_NE(close, nullptr);
  // The zero vector is taken relative to the anchor point, so the result is where the button's
  // anchor lies on screen, and the tap goes through real hit testing instead of calling a handler.
  const engine::Vec2 at = close->convertToWorldSpaceAR(engine::Vec2::ZERO);
  tap(at.x, at.y);
  settle();
  settle();
  EXPECT_EQ(dialog->getParent(), nullptr) << "closed and removed";
  EXPECT_EQ(rowCount(), 0);
}

// The dialog looks the running trade up again on each rebuild. It compares it with the one it was
// showing, so both a trade that has vanished and one with a new id lead to the same alert.
TEST_F(TradeDialogTest, ARebuildAfterTheTradeEndedOrChangedSaysTheTradeIsOver) {
  TradeDialog* dialog = open();
  // The trade ends while the dialog is open.
  master().tradeVlist[0].to = DateUtil::convertStrToTmByDefaultFormat("2023/02/01 00:00:00");
  dialog->makeContent(false);
  settle();
  EXPECT_EQ(topMsg(), "trade_disp_end");
  tapClose();
  settle();
  EXPECT_EQ(dialog->getStatusLabel()->getString(), "trade_not_open");
  EXPECT_FALSE(dialog->getListArea()->isVisible());

  // Another trade has opened in its place: said so, and the dialog shows the new one.
  Trade next = trade_;
  // A different id is what makes this another trade. Its own first list and item map are needed so
  // that the dialog can build an offer for it.
  next.id = "U";
  next.first_trade_item_id_list = {"7"};
  master().tradeVlist = {next};
  master().tradeItemMap["U"] = {exchange("7", 1, item(ItemDefine::COIN, 5))};
  dialog->makeContent(false);
  settle();
  EXPECT_EQ(topMsg(), "trade_disp_end");
  // The alert doesn't stop the rebuild: the dialog already holds the new trade and its card while
  // the alert is up.
  EXPECT_EQ(dialog->getTrade().id, "U");
  ASSERT_NE(dialog->getOfferCard(), nullptr);
  EXPECT_EQ(dialog->getOfferCard()->getData().id, "7");
}

TEST_F(TradeDialogTest, ItemsThatArriveAfterTheDialogClosedOnlyFillTheCache) {
  master().tradeItemMap.clear();
  // The collection name says where the items are read from, while the cache is keyed by the
  // trade's id. That is why the answer is looked for under "T" below.
  master().tradeVlist[0].collection_name = "trade_item_2";
  TradeDialog* dialog = TradeDialog::create(nullptr);
  DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_NONE);
  EXPECT_EQ(dialog->getStatusLabel()->getString(), "trade_loading");
  // Gone before any frame could hand the answer over.
  dialog->removeFromParent();
  // The request is still running although its dialog is gone, so the answer has to be handled
  // without touching the dialog. Writing first-visit rows is the dialog's part and doesn't happen.
  deliver();
  settle();
  EXPECT_EQ(master().tradeItemMap.count("T"), 1u) << "the answer is kept";
  EXPECT_EQ(rowCount(), 0) << "no closed dialog builds its rows";
}

// The banner: a downloaded picture, a failed one, a late answer, and which addresses count at all.
class TradeBannerTest : public TradeDialogTest {
 protected:
  // Loaded pictures stay in the texture cache under their address, beyond the dialog. Without the
  // removal a later test could find the picture there and not load it. The base class tears down
  // last.
  void TearDown() override {
    for (const char* path : {"/banner.png", "/text.png"}) {
      engine::TextureCache::getInstance()->removeTextureForKey(server_.url(path));
    }
    TradeDialogTest::TearDown();
  }
  // The address is set in the master data before the dialog opens, because the dialog takes its
  // trade from there.
  TradeDialog* openWithBanner(const std::string& url) {
    master().tradeVlist[0].banner_image_url = url;
    return open();
  }
  // Runs the main thread until no request is pending, so the callbacks have run as well before a
  // test looks at the banner.
  static void answer() {
    testsupport::drainMainThreadUntil([] { return HttpManager::getInstance().getPendingCount() == 0; });
  }
  // The loading label is a sibling of the banner, found by name under their common parent. A
  // missing child gives null through the cast, which tests read as the label having been removed.
  static engine::Label* loading(TradeDialog* dialog) {
    return dynamic_cast<engine::Label*>(dialog->getBanner()->getParent()->getChildByName(TradeDialog::kLoadingName));
  }
  // Any other path gets a normal reply whose body is plain text. The failure case therefore comes
  // from data that can't be decoded, not from a refused request.
  static testsupport::LoopbackHttpServer::Reply route(const testsupport::LoopbackHttpServer::Request& request) {
    testsupport::LoopbackHttpServer::Reply reply;
    if (request.target == "/banner.png") {
      // Read in binary mode, since a text-mode read could change the picture's bytes on some
      // platforms.
      std::ifstream in(WUMBLETON_SOURCE_DIR "/tests/fixtures/pictures/quadrants_37x19.png", std::ios::binary);
      reply.body = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
      reply.body = "not a picture";
    }
    return reply;
  }

  testsupport::LoopbackHttpServer server_{route};
};

// The layout makes room for a banner as soon as there is an address, before the picture has
// arrived. On success the loading label is removed. On failure it stays and changes its text, and
// the undecodable data leaves no texture in the cache.
TEST_F(TradeBannerTest, ADownloadedPictureBecomesTheBannerAndABrokenOneSaysLoadingFail) {
  TradeDialog* dialog = openWithBanner(server_.url("/banner.png"));
  EXPECT_EQ(dialog->getResourceNode()->getPosition(), engine::Vec2(150, 190));
  EXPECT_EQ(dialog->getTradeArea()->getPosition(), engine::Vec2(0, 70));
  answer();
  EXPECT_TRUE(dialog->getBanner()->isVisible());
  // The size is that of the 37 by 19 fixture picture, which shows that the banner took over the
  // downloaded texture.
  EXPECT_EQ(dialog->getBanner()->getContentSize(), engine::Size(37, 19));
  EXPECT_EQ(loading(dialog), nullptr);
  dialog->hideImmediate();
  settle();

  dialog = openWithBanner(server_.url("/text.png"));
  answer();
  EXPECT_FALSE(dialog->getBanner()->isVisible());
  ASSERT_NE(loading(dialog), nullptr);
  EXPECT_EQ(loading(dialog)->getString(), "loading_fail");
  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(server_.url("/text.png")), nullptr);
}

// The answer arrives after the dialog has been hidden and removed. The callback must not reach for
// the banner node, but the texture is still stored, so the next opening can use it.
TEST_F(TradeBannerTest, AnAnswerAfterTheDialogIsGoneOnlyFillsTheCache) {
  TradeDialog* dialog = openWithBanner(server_.url("/banner.png"));
  dialog->hideImmediate();
  settle();
  answer();
  EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(server_.url("/banner.png")), nullptr);
}

// A bundled picture is shown right after opening, with no request to wait for. An absolute path, a
// path that climbs out with "..", and a file address are treated as a failed load, so master data
// can't point the dialog at other files on the device.
TEST_F(TradeBannerTest, OnlyRelativeAssetPathsAreLoadedFromTheAppsFiles) {
  struct Case {
    const char* url;
    bool shown;
  };
  const Case cases[] = {
      {"image/common/trade/trade_1/banner.png", true},
      {"/etc/passwd", false},
      {"../image/common/trade/trade_1/banner.png", false},
      {"file:///etc/passwd", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    TradeDialog* dialog = openWithBanner(c.url);
    EXPECT_EQ(dialog->getBanner()->isVisible(), c.shown);
    if (!c.shown) {
      ASSERT_NE(loading(dialog), nullptr);
      EXPECT_EQ(loading(dialog)->getString(), "loading_fail");
    }
    // Closed at the end of each row, so the next address is read by a newly built dialog.
    dialog->hideImmediate();
    settle();
  }
}

}  // namespace
