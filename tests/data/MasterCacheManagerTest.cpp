// The master cache manager: each collection is read once, a load that holds its data posts its callback,
// look-ups by id and by level, the sorted game events.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/MasterCacheData.h"
#include "data/MasterCacheManager.h"
#include "engine/app/Application.h"
#include "engine/base/MainThreadQueue.h"
#include "platform/FirestoreManager.h"
#include "support/LogCapture.h"
#include "support/MasterDataTest.h"

namespace {

using testsupport::MasterDataTest;

// Returns the one shared instance. The pointer that loadCases() captures leads to the same object,
// so whatever a load fills there can be checked through this reference.
MasterCacheManager& manager() { return *MasterCacheManager::getInstance(); }
// Counts the callbacks waiting in the main thread queue. It tells two kinds of answer apart: data
// already held posts its callback (1 pending until the drain), while the local cache runs it
// inside the call (0 pending).
size_t posted() { return engine::MainThreadQueue::getInstance().pending(); }

// These texts must match the query text of the manager's reads character for character, down to
// member order and spacing. They are compared as the last part of the cache key and also used to
// plant cache rows by hand.
const std::string kByDispOrder = R"({"whereList":[],"orderList":[{"key":"disp_order","orderType":0}],"limit":-1})";
const std::string kByLevel = R"({"whereList":[],"orderList":[{"key":"level","orderType":0}],"limit":-1})";
const std::string kByOrderId = R"({"whereList":[],"orderList":[{"key":"order_id","orderType":0}],"limit":-1})";
const std::string kById = R"({"whereList":[],"orderList":[{"key":"id","orderType":0}],"limit":-1})";
// Used by the reads that ask for no order. For game events the manager puts the list in order
// itself after reading it.
const std::string kUnordered = R"({"whereList":[],"orderList":[],"limit":-1})";

using Load = std::function<void(MasterCacheManager::Callback)>;

// Every load with the exact cache key its read uses ("collection|document|query").
struct LoadCase {
  const char* name;
  // The callback may be empty: several tests pass nullptr when they only want the data filled in.
  Load load;
  std::string key;
  std::function<size_t()> size;  // what the load filled
};

// Sets only the two members these tests need: the collection name picks what is read, and the id
// is the key under which the items land in tradeItemMap. The object is static because a reference
// to it is returned; the lambda builds it on the first call.
const Trade& sampleTrade2() {
  static Trade trade = [] {
    Trade t;
    t.id = "2";
    t.collection_name = "trade_item_2";
    return t;
  }();
  return trade;
}

// Builds the table afresh on each call. The lambdas capture a plain pointer to the shared manager
// and read its lists only when run, so a size taken after clear() or after a new load shows the
// state at that moment. The house is a single document and not a list, so its size is 1 once
// servant_appear_frame is above 0, and 0 before.
std::vector<LoadCase> loadCases() {
  MasterCacheManager* m = MasterCacheManager::getInstance();
  return {
      {"item", [m](auto cb) { m->cacheItem(cb); }, "item||" + kByDispOrder, [m] { return m->itemVlist.size(); }},
      {"house", [m](auto cb) { m->cacheHouse(cb); }, "house|base|",
       [m] { return static_cast<size_t>(m->house.servant_appear_frame > 0); }},
      {"house_motion", [m](auto cb) { m->cacheHouseMotion(cb); }, "house_motion||" + kByDispOrder,
       [m] { return m->houseMotionVlist.size(); }},
      {"friendly_level", [m](auto cb) { m->cacheFriendlyLevel(cb); }, "friendly_level||" + kByLevel,
       [m] { return m->friendlyLevelVlist.size(); }},
      {"friendly_reward", [m](auto cb) { m->cacheFriendlyReward(cb); }, "friendly_reward||" + kByLevel,
       [m] { return m->friendlyRewardVlist.size(); }},
      {"servant_house", [m](auto cb) { m->cacheServantHouse(cb); }, "servant_house||" + kUnordered,
       [m] { return m->servantHouseMap.size(); }},
      {"food", [m](auto cb) { m->cacheFood(cb); }, "food||" + kById, [m] { return m->foodVlist.size(); }},
      {"goods", [m](auto cb) { m->cacheGoods(cb); }, "goods||" + kByOrderId, [m] { return m->goodsVlist.size(); }},
      {"goods_level", [m](auto cb) { m->cacheGoodsLevel(cb); }, "goods_level||" + kByLevel,
       [m] { return m->goodsLevelVlist.size(); }},
      {"golden", [m](auto cb) { m->cacheGolden(cb); }, "golden||" + kByDispOrder,
       [m] { return m->goldenVlist.size(); }},
      {"golden_pickup", [m](auto cb) { m->cacheGoldenPickup(cb); }, "golden_pickup||" + kUnordered,
       [m] { return m->goldenPickupVlist.size(); }},
      {"album", [m](auto cb) { m->cacheAlbum(cb); }, "album||" + kById, [m] { return m->albumVlist.size(); }},
      {"shop", [m](auto cb) { m->cacheShop(cb); }, "shop||" + kByDispOrder, [m] { return m->shopVlist.size(); }},
      {"shop_store", [m](auto cb) { m->cacheShopStore(cb); }, "shop_store||" + kByDispOrder,
       [m] { return m->shopStoreVlist.size(); }},
      {"badge", [m](auto cb) { m->cacheBadge(cb); }, "badge||" + kByDispOrder, [m] { return m->badgeVlist.size(); }},
      {"raffle", [m](auto cb) { m->cacheRaffle(cb); }, "raffle||" + kByDispOrder,
       [m] { return m->raffleVlist.size(); }},
      {"raffle_mini", [m](auto cb) { m->cacheRaffleMini(cb); }, "raffle_mini||" + kByDispOrder,
       [m] { return m->raffleMiniVlist.size(); }},
      {"trade", [m](auto cb) { m->cacheTrade(cb); }, "trade||" + kUnordered, [m] { return m->tradeVlist.size(); }},
      {"trade items", [m](auto cb) { m->cacheTradeItem(sampleTrade2(), cb); }, "trade_item_2||" + kByDispOrder,
       [m] { return m->tradeItemMap.count("2") ? m->tradeItemMap.at("2").size() : 0; }},
      {"event", [m](auto cb) { m->cacheGameEvent(cb); }, "event||" + kUnordered,
       [m] { return m->gameEventVlist.size(); }},
  };
}

// Adds nothing of its own. The base fixture supplies the helpers used below: readCalls(),
// cacheKeys(), deliver(), serveOwnFolder() and cloudFolder().
class MasterCacheManagerTest : public MasterDataTest {};

// Takes each load through three states: asked but unanswered (callback not run), delivered (run
// once, data filled, row stored under the expected key), and held (no new read, callback only
// posted).
TEST_F(MasterCacheManagerTest, EachLoadReadsItsCollectionOnceUnderItsExactKey) {
  for (const LoadCase& c : loadCases()) {
    // The read log keeps growing over the loop, so each case compares against its own starting
    // count and not against a fixed number.
    const size_t callsBefore = readCalls().size();
    int ran = 0;
    // The callback refers to a local of this loop pass, so it has to be run by deliver() or
    // drain() before the pass ends.
    c.load([&] { ++ran; });
    EXPECT_EQ(readCalls().size(), callsBefore + 1) << c.name << ": one read";
    EXPECT_EQ(ran, 0) << c.name << ": waits for the answer";
    deliver();
    EXPECT_EQ(ran, 1) << c.name;
    EXPECT_GT(c.size(), 0u) << c.name;
    // Stops the test here if nothing was cached, because back() on an empty list is undefined.
    ASSERT_FALSE(cacheKeys().empty());
    // Relies on the row just stored being the last one listed. The cases run one after another, so
    // that row belongs to this case.
    EXPECT_EQ(cacheKeys().back(), c.key) << c.name;

    // Held now: no read, and the callback waits for the next drain.
    c.load([&] { ++ran; });
    EXPECT_EQ(readCalls().size(), callsBefore + 1) << c.name << ": no second read";
    EXPECT_EQ(ran, 1) << c.name << ": never inside the call";
    // Exactly one only holds because every earlier pass drained the queue before moving on.
    EXPECT_EQ(posted(), 1u) << c.name;
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(ran, 2) << c.name;
  }
  // One row per case in total: no two loads share a key, and the repeated loads of held data
  // stored nothing more.
  EXPECT_EQ(cacheKeys().size(), loadCases().size());
}

// Plays two runs of the program. The first fills the cache table from the cloud, the second starts
// with an empty manager and has to get everything from that table.
TEST_F(MasterCacheManagerTest, AfterOneRunEveryLoadIsAnsweredFromTheLocalCacheInsideTheCall) {
  for (const LoadCase& c : loadCases()) c.load(nullptr);
  deliver();
  const size_t reads = readCalls().size();
  ASSERT_EQ(reads, loadCases().size());

  // A new start: the manager is empty again, the cache table is not.
  manager().clear();
  // The read log is expected to outlast this reset, since the count taken before it is compared
  // again at the end.
  FirestoreManager::getInstance().reset();
  for (const LoadCase& c : loadCases()) {
    int ran = 0;
    c.load([&] { ++ran; });
    // Neither deliver() nor drain() has been called since the load, so only a callback run
    // directly by it can have counted here.
    EXPECT_EQ(ran, 1) << c.name << ": answered before the call returned";
    EXPECT_GT(c.size(), 0u) << c.name;
  }
  EXPECT_EQ(readCalls().size(), reads) << "no cloud request";
  // Unlike the answer for data already held, one from the local cache leaves nothing in the queue.
  EXPECT_EQ(posted(), 0u);
}

TEST_F(MasterCacheManagerTest, TradeItemsAreKeptPerTrade) {
  Trade trade1;
  trade1.id = "1";
  trade1.collection_name = "trade_item_1";
  int ran = 0;
  // Both loads are started before anything is delivered. Each answer must therefore find its own
  // trade id, and not that of the trade asked for last.
  manager().cacheTradeItem(trade1, [&] { ++ran; });
  manager().cacheTradeItem(sampleTrade2(), [&] { ++ran; });
  deliver();
  EXPECT_EQ(ran, 2);
  ASSERT_EQ(manager().tradeItemMap.size(), 2u);
  EXPECT_EQ(manager().tradeItemMap.at("1").size(), 2u);
  EXPECT_EQ(manager().tradeItemMap.at("2").size(), 5u);
  // Index 4 is the last of the five items checked above; the size check alone would not show which
  // items they are.
  EXPECT_EQ(manager().tradeItemMap.at("2")[4].id, "5");

  // Trade 1 counts as held under its own id: no read is added, and the third run of the callback
  // comes only from the drain.
  const size_t reads = readCalls().size();
  manager().cacheTradeItem(trade1, [&] { ++ran; });
  EXPECT_EQ(readCalls().size(), reads);
  engine::MainThreadQueue::getInstance().drain();
  EXPECT_EQ(ran, 3);
}

// An empty list looks the same as one never loaded, so the second load does not take the held
// path. It finds the stored empty answer in the local cache, which is why the callback runs inside
// the call and the read count stays at 1.
TEST_F(MasterCacheManagerTest, AnEmptyCollectionStaysEmptyAndIsReadAgain) {
  serveOwnFolder();  // holds no goods
  int ran = 0;
  manager().cacheGoods([&] { ++ran; });
  deliver();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(manager().goodsVlist.empty());

  // Read again, this time from the cached empty answer.
  manager().cacheGoods([&] { ++ran; });
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(readCalls().size(), 1u);
  EXPECT_EQ(posted(), 0u);
}

TEST_F(MasterCacheManagerTest, ACachedDocumentThatDoesNotFitIsACacheMissAndTheCloudIsAsked) {
  // Valid JSON of the wrong shape: the item lacks its effect.
  MasterCacheData::insert("item", "", kByDispOrder, R"([{"id":"1","type":"coin_pack_s","disp_order":1}])");
  // The number is given as text, so the type is wrong although the key is right. The house is read
  // by document name, hence "base" and an empty query.
  MasterCacheData::insert("house", "base", "", R"({"servant_appear_frame":"600"})");
  int ran = 0;
  // A reader reports a bad document by throwing. The load has to catch that, drop the row and go
  // on to the cloud within the same call.
  EXPECT_NO_THROW(manager().cacheItem([&] { ++ran; }));
  EXPECT_NO_THROW(manager().cacheHouse([&] { ++ran; }));
  EXPECT_EQ(ran, 0);
  // No half-read list may stay behind, or the next load would take it for held data.
  EXPECT_TRUE(manager().itemVlist.empty());
  EXPECT_EQ(readCalls().size(), 2u) << "asked from the cloud at once";
  EXPECT_TRUE(cacheKeys().empty()) << "the broken copies are dropped";

  deliver();
  EXPECT_EQ(ran, 2);
  EXPECT_FALSE(manager().itemVlist.empty());
  EXPECT_GT(manager().house.servant_appear_frame, 0);
  // Both rows were gone before the delivery, so the two counted here are the fresh answers.
  EXPECT_EQ(cacheKeys().size(), 2u) << "the cloud's answers are kept";
}

TEST_F(MasterCacheManagerTest, ABrokenCloudAnswerIsDroppedWithoutFailingTheFrame) {
  LogCapture log;
  serveOwnFolder();
  // Here disp_order is text where a number is expected, while the house below has just one of its
  // required values. Both are valid JSON and fail only in the readers.
  cloudFolder().write("item.json", R"([{"id":"1","type":"coin_pack_s","effect":"1","disp_order":"first"}])");
  cloudFolder().write("house/base.json", R"({"servant_appear_frame":1})");
  int ran = 0;
  int failures = 0;
  FirestoreManager::getInstance().setErrorCallback([&] { ++failures; });
  manager().cacheItem([&] { ++ran; });
  manager().cacheHouse([&] { ++ran; });
  // The answers are read during delivery, so this is where a reader's exception would escape if
  // the manager let it through.
  EXPECT_NO_THROW(deliver());
  EXPECT_EQ(ran, 0) << "a broken answer is not handed on";
  EXPECT_EQ(failures, 2) << "but reported, so the title can say so";
  EXPECT_TRUE(manager().itemVlist.empty());
  EXPECT_TRUE(cacheKeys().empty()) << "nor kept";
  // The log names collection and document with a slash between them. A whole collection has no
  // document name, which leaves the slash at the end.
  EXPECT_TRUE(log.contains("broken master document item/"));
  EXPECT_TRUE(log.contains("broken master document house/base"));

  // After a failure nothing is held or cached, so the next load goes to the cloud again. That
  // makes three reads in all: item, house, and item once more.
  cloudFolder().write("item.json", R"([{"id":"1","type":"coin_pack_s","effect":"1","disp_order":1}])");
  manager().cacheItem([&] { ++ran; });
  deliver();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(manager().itemVlist.size(), 1u);
  EXPECT_EQ(readCalls().size(), 3u);
}

TEST_F(MasterCacheManagerTest, GameEventsAreSortedByStart) {
  serveOwnFolder();
  // The events are written out of order and the query asks for none, so the order must come from
  // the manager. The two April events start on the same day, twelve hours apart, so the time of
  // day has to count as well as the date.
  cloudFolder().write("event.json", R"([
      {"id":"may","from":"2021/05/01 00:00:00","to":"2021/05/31 00:00:00","init_info":{"is_msg":0}},
      {"id":"april","from":"2021/04/01 00:00:00","to":"2021/04/30 00:00:00","init_info":{"is_msg":0}},
      {"id":"april-noon","from":"2021/04/01 12:00:00","to":"2021/04/30 00:00:00","init_info":{"is_msg":0}},
      {"id":"2020","from":"2020/12/31 23:59:59","to":"2021/01/30 00:00:00","init_info":{"is_msg":0}}])");
  manager().cacheGameEvent(nullptr);
  deliver();
  std::vector<std::string> ids;
  for (const GameEvent& event : manager().gameEventVlist) ids.push_back(event.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"2020", "april", "april-noon", "may"}));
}

// The album screens' data is gathered from several loads: albums, servants, house motions and
// goods. All loads are therefore delivered before it is checked.
TEST_F(MasterCacheManagerTest, LoadsFillTheAlbumMasterInfo) {
  for (const LoadCase& c : loadCases()) c.load(nullptr);
  deliver();
  const auto& info = *manager().albumMasterInfo;
  EXPECT_EQ(info.getAlbumInfo()->albumVlist.size(), manager().albumVlist.size());
  // As text, "12" sorts before "2", so the order in which the albums were read is not the order
  // wanted here.
  EXPECT_EQ(info.getAlbumInfo()->albumVlist.front()->id, "1") << "by disp_order, though read by id text";
  EXPECT_EQ(info.getAlbumInfo()->albumVlist.back()->id, "12");
  EXPECT_EQ(info.getStudioInfo()->servantVlist.size(), manager().servantHouseMap.size());
  EXPECT_EQ(info.getMovieInfo()->movieVlist.size(), manager().houseMotionVlist.size());
  EXPECT_GT(info.getAlbumInfo()->getSize(), 0u);
  EXPECT_GT(info.getStudioInfo()->getSize(), 0u);
  EXPECT_GT(info.getMovieInfo()->getSize(), 0u);
  EXPECT_FALSE(info.getStudioInfo()->goodsMap.empty());
}

TEST_F(MasterCacheManagerTest, InitializeAlwaysGivesTheEmptyStartRecordAtOnce) {
  // Without this flag the checks inside the callback would be skipped unnoticed if it were never
  // called.
  bool ran = false;
  manager().initialize([&](const MasterCacheManager::MasterStartData& start) {
    ran = true;
    EXPECT_EQ(start.status, 0);
    EXPECT_TRUE(start.broadcastRewardVlist.empty());
    EXPECT_TRUE(start.realGoodsPrRewardVlist.empty());
    EXPECT_TRUE(start.latestNews.text.empty());
  });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(readCalls().empty());
}

// Checks one hit per look-up against the test data, then the misses. Those with a list behind them
// throw the int -1, while the servant look-up behaves like at() on a map.
TEST_F(MasterCacheManagerTest, LookUpsFindTheFirstMatchOrThrow) {
  for (const LoadCase& c : loadCases()) c.load(nullptr);
  deliver();
  MasterCacheManager& m = manager();
  EXPECT_EQ(m.getItem(ItemDefine::GOODS_TICKET).id, "2");
  // getBadge takes either a badge id or a servant kind, and the two calls here use one form each.
  EXPECT_EQ(m.getBadge("7").type, ServantDefine::RABBIT);
  EXPECT_EQ(m.getBadge(ServantDefine::CORNER).id, "9");
  EXPECT_EQ(m.getHouseMotion("13").open_qty, 3);
  EXPECT_EQ(m.getFoodMast("3").price, 80);
  EXPECT_EQ(m.getGoodsMast("3").price_type, ItemDefine::MEDAL);
  EXPECT_EQ(m.getGoldenMast("6").cost_special.cost, 50);
  EXPECT_EQ(m.getShopStore("starter_pack").medal_qty, 300);
  EXPECT_EQ(m.getServantHouse("1").type, ServantDefine::CAT);

  // The lambdas refer to the local m, so they are run within this test. FOOD is a real item type
  // that merely has no item in the data, and "medal_1" is likewise just an unknown product id.
  const std::vector<std::pair<const char*, std::function<void()>>> misses = {
      {"item type without an item", [&] { m.getItem(ItemDefine::FOOD); }},
      {"badge id", [&] { m.getBadge("10"); }},
      {"badge kind", [&] { m.getBadge(static_cast<ServantDefine::eSERVANT_TYPE>(42)); }},
      {"house motion", [&] { m.getHouseMotion("999"); }},
      {"food", [&] { m.getFoodMast("99"); }},
      {"goods", [&] { m.getGoodsMast(""); }},
      {"golden", [&] { m.getGoldenMast("0"); }},
      {"store product", [&] { m.getShopStore("medal_1"); }},
  };
  for (const auto& miss : misses) {
    try {
      // Only an int is caught below. Any other exception leaves the loop and fails the test, so
      // the type of the error is checked along with its value.
      miss.second();
      ADD_FAILURE() << miss.first << ": found";
    } catch (int code) {
      EXPECT_EQ(code, -1) << miss.first;
    }
  }
  // Differs from the other look-ups: a caller that catches only int does not catch this one.
  EXPECT_THROW(m.getServantHouse("999"), std::out_of_range);
}

// The look-ups return a pointer into the manager's own list, or null when the level has no entry.
// Level 1 is the first entry, so level 2 gives index 1 of the rewards, null for the one-entry
// friendly list, and index 1 of the goods levels.
TEST_F(MasterCacheManagerTest, LevelLookUpsStayInsideTheLists) {
  MasterCacheManager& m = manager();
  // The three lists get different lengths (2, 1 and 3), so each look-up runs out at a different
  // level and a mix-up of their bounds shows.
  m.friendlyRewardVlist = {FriendlyReward{1, {}}, FriendlyReward{2, {}}};
  m.friendlyLevelVlist = {FriendlyLevel{1, 0}};
  m.goodsLevelVlist = {GoodsLevel{1, 1, 1, 0}, GoodsLevel{2, 1, 1, 1}, GoodsLevel{3, 1, 1, 2}};
  struct Case {
    int level;
    // Plain const void* lets three record types share one table. Addresses are compared, so a
    // look-up that returned an equal copy would fail.
    const void* reward;
    const void* friendly;
    const void* goods;
  };
  // Taken after the lists are assigned, since assigning may move their storage and leave older
  // element addresses dangling.
  const Case cases[] = {
      {0, nullptr, nullptr, nullptr},
      {-1, nullptr, nullptr, nullptr},
      {1, &m.friendlyRewardVlist[0], &m.friendlyLevelVlist[0], &m.goodsLevelVlist[0]},
      {2, &m.friendlyRewardVlist[1], nullptr, &m.goodsLevelVlist[1]},
      {3, nullptr, nullptr, &m.goodsLevelVlist[2]},
      {4, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.findFriendlyReward(c.level), c.reward) << c.level;
    EXPECT_EQ(m.findFriendlyLevel(c.level), c.friendly) << c.level;
    EXPECT_EQ(m.findGoodsLevel(c.level), c.goods) << c.level;
  }
}

// Components are compared as numbers from the left, and the first difference settles it. For
// "1.2.0" and "1.10.0" that is 2 against 10, so the given one is newer, where a text comparison
// would say the opposite. For "1.0" and "1.0.5" both components of the app are equal and the 5 is
// never looked at.
TEST(MasterCacheManagerVersion, FirstDifferingComponentOfTheAppVersionDecides) {
  struct Case {
    const char* app;
    const char* given;
    bool newer;
  };
  const Case cases[] = {
      {"1.0.0", "1.0.1", true},  {"1.0.1", "1.0.0", false}, {"1.0.0", "1.0.0", false},
      {"1.2.0", "1.10.0", true}, {"1.10.0", "1.9.9", false}, {"1.0.9", "2.0.0", true},
      {"1.0", "1.0.5", false},   // the app's components decide
      {"1.0.0", "1.1", true},    {"1.0.1", "1", false},      // missing given components count as 0
      {"1.0.0", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MasterCacheManager::isNewerVersion(c.app, c.given), c.newer) << c.app << " vs " << c.given;
  }
}

// The smallest concrete application: it overrides the callbacks so that an object can be created,
// and serves only to carry a version.
class VersionApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

TEST(MasterCacheManagerVersion, ComparesWithTheApplicationsVersion) {
  // Has to live through all the checks, because the one-argument comparison takes its left side
  // from the application.
  VersionApp app;
  app.setVersion("1.0.2");
  EXPECT_TRUE(manager().isNewerVersion("1.0.3"));
  EXPECT_FALSE(manager().isNewerVersion("1.0.2"));
  EXPECT_TRUE(manager().isSameVersion("1.0.2"));
  // Sameness is stricter than "not newer": the extra ".0" makes the versions differ here, though
  // by the component rule it would not count as newer either.
  EXPECT_FALSE(manager().isSameVersion("1.0.2.0"));
}

}  // namespace
