// The master readers on small documents: defaults of optional keys, the fixed reading rules and what each
// record takes from its keys.
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>

#include "data/AlbumData.h"
#include "data/BadgeData.h"
#include "data/DataUtil.h"
#include "data/FriendlyData.h"
#include "data/GameEventData.h"
#include "data/GoldenData.h"
#include "data/GoodsData.h"
#include "data/HouseData.h"
#include "data/ItemData.h"
#include "data/MasterVersionData.h"
#include "data/ServantData.h"
#include "data/ShopData.h"
#include "data/TradeData.h"
#include "support/FixedTimeZone.h"

namespace {

// Uses EXPECT because the fatal ASSERT macros only work in functions returning void. A typo in a
// test's JSON is thus reported with its text, and the document is returned all the same.
rapidjson::Document parse(const std::string& json) {
  rapidjson::Document document;
  document.Parse(json.c_str(), json.size());
  EXPECT_FALSE(document.HasParseError()) << json;
  return document;
}

// The members of one goods record without the enclosing braces, so that a test can append its own,
// starting with a comma. It leaves out both put_reward and friendly_exp; a record needs one of
// them to be readable.
const char* kGoodsBase = R"("id":"1","order_id":1,"price":500,"price_type":"coin","effect_sec":60,
    "need_ticket_base_qty":2,"servant_up_list":[{"type":"cat","up_num":5}],"servant_up_specific_list":[],
    "house_motion_id":"7","remove_medal_coefficient":5)";

// Built the same way for a servant. It has no coin, friendly or tap_reward, so a test must add a
// usable one unless it wants the read to fail.
const char* kServantBase = R"("id":"3","disp_order":3,"appear_odds":60,"move_speed":0.5,
    "level_up_effect_exponent":1.1,"level_up_money_base":200,"level_up_money_exponent":1.2,"type":"bear",
    "motion_list":[{"motion_no":1}])";

TEST(DataUtil, RewardWithoutIdOrExtraIdGetsTheirDefaults) {
  auto bare = parse(R"({"type":"goods_ticket","qty":3})");
  ItemDefine::ItemInfo reward = DataUtil::makeReward(bare);
  EXPECT_EQ(reward.type, ItemDefine::GOODS_TICKET);
  // The default id is the text "0", not an empty string, so code testing for "no id" has to look
  // for that.
  EXPECT_EQ(reward.id, "0");
  EXPECT_EQ(reward.extraId, 0);
  EXPECT_EQ(reward.qty, 3);

  auto full = parse(R"({"type":"servant_motion","id":"8","extra_id":2,"qty":-5})");
  ItemDefine::ItemInfo motion = DataUtil::makeItemInfo(full);
  EXPECT_EQ(motion.type, ItemDefine::SERVANT_MOTION);
  EXPECT_EQ(motion.id, "8");
  EXPECT_EQ(motion.extraId, 2);
  EXPECT_EQ(motion.qty, -5);  // a 32-bit number, sign-extended

  // Reads the same document as above, but the basic record is checked for type, id and extra id
  // only. That is what lets it serve where no quantity is given, as in the need_levelup of an
  // event.
  ItemDefine::ItemBasicInfo basic = DataUtil::makeItemBasicInfo(full);
  EXPECT_EQ(basic.type, ItemDefine::SERVANT_MOTION);
  EXPECT_EQ(basic.id, "8");
  EXPECT_EQ(basic.extraId, 2);
}

// A missing "reward" member and an empty array come to the same thing, an empty list. Neither
// counts as an error.
TEST(DataUtil, RewardListFollowsTheArrayAndIsEmptyWithoutOne) {
  auto none = parse(R"({"level":1})");
  EXPECT_TRUE(DataUtil::makeRewardVlist(none).empty());

  auto empty = parse(R"({"reward":[]})");
  EXPECT_TRUE(DataUtil::makeRewardVlist(empty).empty());

  auto two = parse(R"({"reward":[{"type":"medal","qty":100},{"type":"food","id":"3","qty":2}]})");
  auto list = DataUtil::makeRewardVlist(two);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].type, ItemDefine::MEDAL);
  EXPECT_EQ(list[1].type, ItemDefine::FOOD);
  EXPECT_EQ(list[1].id, "3");
}

TEST(MasterReader, FlagsAreTrueOnlyForOne) {
  struct Case {
    // Appended behind the last member of a record, so every text starts with its own comma and the
    // empty one leaves the JSON valid.
    const char* flag;  // the member text, or empty for none
    bool expected;
  };
  // The value is compared with 1 and not merely tested for being non-zero: 2 and -1 are false. The
  // comparison is numeric, so 1.0 counts as true.
  const Case cases[] = {{"", false}, {R"(,"is_event_only":1)", true}, {R"(,"is_event_only":2)", false},
                        {R"(,"is_event_only":0)", false}, {R"(,"is_event_only":1.0)", true},
                        {R"(,"is_event_only":-1)", false}};
  for (const Case& c : cases) {
    // The same flag text goes through three different readers, so the rule is shown to be the same
    // for items, shops and badges.
    auto item = parse(std::string(R"([{"id":"1","type":"coin_pack_s","effect":"1000","disp_order":1)") + c.flag + "}]");
    auto shop = parse(std::string(R"([{"pay_type":"coin","pay_qty":1,"disp_order":1)") + c.flag + "}]");
    auto badge = parse(std::string(R"([{"id":"1","type":"cat","disp_order":1)") + c.flag + "}]");
    // at() throws on an empty list, so a reader that lost the record fails the test cleanly where
    // [0] would be undefined.
    EXPECT_EQ(ItemData::makeItemVlist(item).at(0).is_event_only, c.expected) << c.flag;
    EXPECT_EQ(ShopData::makeShopVlist(shop).at(0).is_event_only, c.expected) << c.flag;
    EXPECT_EQ(BadgeData::makeBadgeVlist(badge).at(0).is_event_only, c.expected) << c.flag;
  }
}

// The first record has disp_order 3 and the second 1, yet they stay as they came. The readers do
// not sort, so the order of a list is the order of the answer.
TEST(MasterReader, CollectionsKeepArrayOrder) {
  auto answer = parse(R"([{"id":"1","type":"coin_pack_l","effect":"3","disp_order":3},
                          {"id":"2","type":"medal","effect":"0","disp_order":1}])");
  auto list = ItemData::makeItemVlist(answer);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, "1");
  EXPECT_EQ(list[0].type, ItemDefine::COIN_PACK_L);
  EXPECT_EQ(list[0].effect, "3");
  EXPECT_EQ(list[1].disp_order, 1);
}

// The first record leaves out every optional key and the second gives them all, so each default is
// seen next to a value that was really read.
TEST(MasterReader, HouseMotionDefaults) {
  auto answer = parse(R"([{"id":"5","motion_type":"tibbo","open_type":"tibbo_liftup_to_kembo","disp_order":4},
      {"id":"6","motion_type":"kembo_tibbo","open_type":"trade","friendly":8,"open_qty":3,"open_id":"2",
       "disp_order":5,"is_event_only":1}])");
  auto list = HouseData::makeHouseMotionVlist(answer);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].motion_type, HouseDefine::MOTION_TIBBO);
  EXPECT_EQ(list[0].open_type, HouseDefine::OPEN_TIBBO_LIFTUP_TO_KEMBO);
  EXPECT_EQ(list[0].friendly, 0);
  EXPECT_EQ(list[0].open_qty, 0);
  // An id that is left out becomes "0" here too, while the counts become 0.
  EXPECT_EQ(list[0].open_id, "0");
  EXPECT_FALSE(list[0].is_event_only);
  EXPECT_EQ(list[1].friendly, 8);
  EXPECT_EQ(list[1].open_qty, 3);
  EXPECT_EQ(list[1].open_id, "2");
  EXPECT_TRUE(list[1].is_event_only);
}

TEST(MasterReader, FriendlyExpIsReadAsSixtyFourBits) {
  // 5000000000 fits neither a signed nor an unsigned 32-bit number. Cut to 32 bits it would come
  // out as 705032704, so a narrow read is caught.
  auto answer = parse(R"([{"level":1,"exp":0},{"level":100,"exp":5000000000}])");
  auto list = FriendlyData::makeFriendlyLevelVlist(answer);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].exp, 0);
  EXPECT_EQ(list[1].level, 100);
  EXPECT_EQ(list[1].exp, 5000000000LL);

  // A level without a reward still gets its record, with an empty list. Dropping it would move the
  // later levels to other positions.
  auto rewards = parse(R"([{"level":1,"reward":[]},{"level":2},
                            {"level":3,"reward":[{"type":"album","id":"1","qty":1}]}])");
  auto rewardList = FriendlyData::makeFriendlyRewardVlist(rewards);
  ASSERT_EQ(rewardList.size(), 3u);
  EXPECT_TRUE(rewardList[0].reward_vlist.empty());
  EXPECT_TRUE(rewardList[1].reward_vlist.empty());
  ASSERT_EQ(rewardList[2].reward_vlist.size(), 1u);
  EXPECT_EQ(rewardList[2].reward_vlist[0].type, ItemDefine::ALBUM);
}

// The first record has only friendly_exp 30, which becomes a reward of type FRIENDLY with quantity
// 30. The second has both keys: put_reward wins and the 999 is ignored.
TEST(MasterReader, GoodsPutRewardFallsBackToFriendlyExp) {
  auto answer = parse(std::string("[{") + kGoodsBase + R"(,"friendly_exp":30},{)" + kGoodsBase +
                      R"(,"put_reward":{"type":"coin","qty":100},"friendly_exp":999}])");
  auto list = GoodsData::makeGoodsVlist(answer);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].put_reward.type, ItemDefine::FRIENDLY);
  EXPECT_EQ(list[0].put_reward.qty, 30);
  // The fallback reward has an empty id, whereas one read from put_reward gets the usual default
  // "0". Code that compares ids has to allow for both.
  EXPECT_EQ(list[0].put_reward.id, "");
  EXPECT_EQ(list[1].put_reward.type, ItemDefine::COIN);
  EXPECT_EQ(list[1].put_reward.qty, 100);
  EXPECT_EQ(list[1].put_reward.id, "0");
  EXPECT_EQ(list[0].price_type, ItemDefine::COIN);
  ASSERT_EQ(list[0].servant_up_list.size(), 1u);
  EXPECT_EQ(list[0].servant_up_list[0].type, ServantDefine::CAT);
  EXPECT_EQ(list[0].servant_up_list[0].up_num, 5);
}

// One bad record makes the whole read throw an int. It is not skipped, so no shortened list is
// returned.
TEST(MasterReader, GoodsWithoutEitherRewardFailsTheRead) {
  auto answer = parse(std::string("[{") + kGoodsBase + "}]");
  EXPECT_THROW(GoodsData::makeGoodsVlist(answer), int);
}

// Of the three rates only need_ticket_qty_rate is left out here, and it then reads as 0.
TEST(MasterReader, GoodsLevelRateDefaultsToZero) {
  auto answer = parse(R"([{"level":1,"servant_appear_rate":1,"friendly_up_rate":1.5},
      {"level":2,"servant_appear_rate":1.1,"friendly_up_rate":1.2,"need_ticket_qty_rate":2.5}])");
  auto list = GoodsData::makeGoodsLevelVlist(answer);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FLOAT_EQ(list[0].servant_appear_rate, 1.0f);  // an integer reads as a float
  EXPECT_FLOAT_EQ(list[0].friendly_up_rate, 1.5f);
  EXPECT_FLOAT_EQ(list[0].need_ticket_qty_rate, 0.0f);
  EXPECT_FLOAT_EQ(list[1].need_ticket_qty_rate, 2.5f);
}

TEST(MasterReader, GoldenDefaults) {
  // The base cost and the first effect carry only what they need, and the special cost and the
  // second effect give every optional key. Comparing the two sides shows which keys have defaults.
  auto answer = parse(R"([{"id":"2","disp_order":2,"odds":25,
      "cost_base":{"type":"coin","cost":800},
      "cost_special":{"type":"badge","id":"4","extra_id":1,"cost":3,"cost_up":1,"cost_special_up":2},
      "effect":[{"type":"auto_effect","qty":2,"sec":900},
                {"type":"servant_up","item_type":"medal","item_id":"5","item_extra_id":6,"qty":1,"sec":2,
                 "level_up_qty":3,"level_up_qty_special":4}]}])");
  auto list = GoldenData::makeGoldenVlist(answer);
  ASSERT_EQ(list.size(), 1u);
  const Golden& golden = list[0];
  EXPECT_EQ(golden.servant_id, "");
  EXPECT_FALSE(golden.is_event_only);
  EXPECT_EQ(golden.cost_base.type, ItemDefine::COIN);
  EXPECT_EQ(golden.cost_base.id, "0");
  EXPECT_EQ(golden.cost_base.extra_id, 0);
  EXPECT_EQ(golden.cost_base.cost_up, 0);
  EXPECT_EQ(golden.cost_base.cost_special_up, 0);
  EXPECT_EQ(golden.cost_special.id, "4");
  EXPECT_EQ(golden.cost_special.extra_id, 1);
  EXPECT_EQ(golden.cost_special.cost_special_up, 2);
  ASSERT_EQ(golden.effect_vlist.size(), 2u);
  const GoldenEffect& bare = golden.effect_vlist[0];
  EXPECT_EQ(bare.type, GoldenDefine::AUTO_EFFECT);
  // An effect without an item type gets NONE, which is a real enum value and not 0. The next check
  // pins its number, so a zeroed record would not pass for "no item".
  EXPECT_EQ(bare.item_type, ItemDefine::NONE);
  EXPECT_EQ(static_cast<int>(bare.item_type), 23);
  EXPECT_EQ(bare.item_id, "0");
  EXPECT_EQ(bare.level_up_qty, 0);
  const GoldenEffect& full = golden.effect_vlist[1];
  EXPECT_EQ(full.type, GoldenDefine::SERVANT_UP);
  EXPECT_EQ(full.item_type, ItemDefine::MEDAL);
  EXPECT_EQ(full.item_id, "5");
  EXPECT_EQ(full.item_extra_id, 6);
  EXPECT_EQ(full.level_up_qty_special, 4);
}

// The date texts name no time zone, so the tests that read them run on a fixture with a fixed one
// and do not depend on the machine's setting.
class MasterDateTest : public JapanTimeTest {};

TEST_F(MasterDateTest, PickupDatesAndOddsMap) {
  auto answer = parse(R"([{"id":"1","banner_image_url":"b.png","from":"2021/05/01 10:20:30",
      "to":"2037/12/31 23:59:59","odds_map":{"7":20,"4":10}}])");
  auto list = GoldenData::makeGoldenPickupVlist(answer);
  ASSERT_EQ(list.size(), 1u);
  // The dates are kept as struct tm, which counts years from 1900 and months from 0: 2021 is 121
  // and May is 4. The day of the month starts at 1 and is stored as written.
  EXPECT_EQ(list[0].from.tm_year, 121);
  EXPECT_EQ(list[0].from.tm_mon, 4);
  EXPECT_EQ(list[0].from.tm_mday, 1);
  EXPECT_EQ(list[0].from.tm_hour, 10);
  EXPECT_EQ(list[0].from.tm_sec, 30);
  EXPECT_EQ(list[0].to.tm_year, 137);
  EXPECT_EQ(list[0].odds_map.size(), 2u);
  // The keys are golden ids as text, as in the JSON, so they are looked up as strings.
  EXPECT_EQ(list[0].odds_map.at("7"), 20);
  EXPECT_EQ(list[0].odds_map.at("4"), 10);

  // A record that was never read has to be empty as well, not just one that came out of the
  // reader.
  GoldenPickup none;
  EXPECT_EQ(none.id, "");
  EXPECT_TRUE(none.odds_map.empty());
}

// The reward for a tap is chosen in a fixed order: coin if it is not 0, then friendly if it is not
// 0, then tap_reward. With coin 0 and friendly 5 the result is FRIENDLY with quantity 5. With both
// 0 the medal in tap_reward is taken.
TEST(MasterReader, ServantTapRewardChoice) {
  struct Case {
    const char* what;
    const char* members;
    ItemDefine::eITEM_TYPE type;
    std::string id;
    long long qty;
  };
  const Case cases[] = {
      {"coin first", R"(,"coin":2,"friendly":5)", ItemDefine::COIN, "0", 2},
      {"coin 0 gives way to friendly", R"(,"coin":0,"friendly":5)", ItemDefine::FRIENDLY, "0", 5},
      {"friendly alone", R"(,"friendly":1)", ItemDefine::FRIENDLY, "0", 1},
      {"neither takes tap_reward", R"(,"tap_reward":{"type":"food","id":"2","qty":1})", ItemDefine::FOOD, "2", 1},
      {"both 0 take tap_reward", R"(,"coin":0,"friendly":0,"tap_reward":{"type":"medal","qty":3})",
       ItemDefine::MEDAL, "0", 3},
  };
  for (const Case& c : cases) {
    auto answer = parse(std::string("[{") + kServantBase + c.members + "}]");
    auto map = ServantData::makeServantHouseMap(answer);
    // The map is keyed by servant id, and "3" comes from kServantBase. The check is fatal because
    // at() below would throw without that entry.
    ASSERT_EQ(map.count("3"), 1u) << c.what;
    const ItemDefine::ItemInfo& reward = map.at("3").tap_reward;
    EXPECT_EQ(reward.type, c.type) << c.what;
    EXPECT_EQ(reward.id, c.id) << c.what;
    EXPECT_EQ(reward.qty, c.qty) << c.what;
  }

  // With nothing to choose from, the read throws an int, just as it does for goods without a
  // reward.
  auto neither = parse(std::string("[{") + kServantBase + "}]");
  EXPECT_THROW(ServantData::makeServantHouseMap(neither), int) << "no coin, friendly or tap_reward";
}

// Two documents share the id "3". The one written out here has disp_order 9 and the one from
// kServantBase has 3, so the surviving value tells which was kept.
TEST(MasterReader, ServantMotionsAndFirstDocumentOfAnId) {
  auto answer = parse(std::string(R"([{"id":"3","disp_order":9,"appear_odds":1,"move_speed":1,
      "level_up_effect_exponent":1,"level_up_money_base":1,"level_up_money_exponent":1,"type":"unicorn",
      "coin":1,"motion_list":[{"motion_no":1},
        {"motion_no":2,"open_type":"trade","open_qty":4,"open_id":"2","is_flip_reverse":1,"is_move_reverse":1},
        {"motion_no":3,"open_type":"dance"}]},{)") +
                      kServantBase + R"(,"coin":1}])");
  auto map = ServantData::makeServantHouseMap(answer);
  ASSERT_EQ(map.size(), 1u);
  const ServantHouse& servant = map.at("3");
  EXPECT_EQ(servant.disp_order, 9) << "the first document of an id wins";
  // "unicorn" is no known kind, but the servant converter does not throw, so the record is kept
  // with the type OTHER.
  EXPECT_EQ(servant.type, ServantDefine::OTHER);
  ASSERT_EQ(servant.motion_list.size(), 3u);
  EXPECT_EQ(servant.motion_list[0].open_type, ServantDefine::OPEN_NONE);
  EXPECT_EQ(servant.motion_list[0].open_qty, 0);
  EXPECT_EQ(servant.motion_list[0].open_id, "0");
  EXPECT_FALSE(servant.motion_list[0].is_flip_reverse);
  EXPECT_FALSE(servant.motion_list[0].is_move_reverse);
  EXPECT_EQ(servant.motion_list[1].open_type, ServantDefine::OPEN_TRADE);
  EXPECT_EQ(servant.motion_list[1].open_qty, 4);
  EXPECT_EQ(servant.motion_list[1].open_id, "2");
  EXPECT_TRUE(servant.motion_list[1].is_flip_reverse);
  EXPECT_TRUE(servant.motion_list[1].is_move_reverse);
  // An unknown condition such as "dance" reads the same as a missing one: the motion counts as
  // having no condition, and the list keeps all three.
  EXPECT_EQ(servant.motion_list[2].open_type, ServantDefine::OPEN_NONE);
}

TEST(MasterReader, AlbumShopAndStoreDefaults) {
  auto albums = parse(R"([{"id":"1","disp_order":1},{"id":"2","disp_order":2,"open_type":"trade","open_id":"2"}])");
  auto albumList = AlbumData::makeAlbumVlist(albums);
  ASSERT_EQ(albumList.size(), 2u);
  // The album keeps its open type as plain text, with "friendly" as the default. It does not go
  // through an enum converter, unlike the house and servant motions.
  EXPECT_EQ(albumList[0].open_type, "friendly");
  EXPECT_EQ(albumList[0].open_id, "0");
  EXPECT_EQ(albumList[1].open_type, "trade");
  EXPECT_EQ(albumList[1].open_id, "2");

  auto shops = parse(R"([{"pay_type":"medal","pay_qty":50,"disp_order":1}])");
  auto shopList = ShopData::makeShopVlist(shops);
  ASSERT_EQ(shopList.size(), 1u);
  // A shop entry without an id gets "-1", not the "0" used for rewards and costs.
  EXPECT_EQ(shopList[0].id, "-1");
  EXPECT_EQ(shopList[0].pay_type, ItemDefine::MEDAL);
  EXPECT_TRUE(shopList[0].reward_vlist.empty());

  auto stores = parse(R"([{"id":"medal_100","disp_order":1}])");
  auto storeList = ShopData::makeShopStoreVlist(stores);
  ASSERT_EQ(storeList.size(), 1u);
  // A store product needs no medals: both amounts fall to 0, the pack flag to false and the reward
  // list to empty, so just an id and a display order make a valid record.
  EXPECT_EQ(storeList[0].medal_qty, 0);
  EXPECT_EQ(storeList[0].medal_service, 0);
  EXPECT_FALSE(storeList[0].is_limit_pack);
  EXPECT_TRUE(storeList[0].reward_vlist.empty());
}

TEST_F(MasterDateTest, TradeAndTradeItems) {
  auto trades = parse(R"([{"id":"2","collection_name":"trade_item_2","banner_image_url":"",
      "first_trade_item_id_list":["1","2"],"from":"2025/01/01 00:00:00","to":"2037/12/31 23:59:59",
      "forever_trade_item":{"need":{"type":"gochan_heart","qty":5},"reward":{"type":"coin","qty":300}},
      "video_reward_base_qty":2,"video_reward_up_rate":1.5}])");
  auto list = TradeData::makeTradeVlist(trades);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].collection_name, "trade_item_2");
  EXPECT_EQ(list[0].first_trade_item_id_list, (std::vector<std::string>{"1", "2"}));
  // Counted from 1900, as with the pickup dates: 2025 is 125.
  EXPECT_EQ(list[0].from.tm_year, 125);
  EXPECT_EQ(list[0].forever_trade_item.need.type, ItemDefine::GOCHAN_HEART);
  EXPECT_EQ(list[0].forever_trade_item.reward.qty, 300);
  EXPECT_EQ(list[0].video_reward_base_qty, 2);
  EXPECT_FLOAT_EQ(list[0].video_reward_up_rate, 1.5f);

  // A Trade made without the reader is empty too, down to the need and reward nested in it. The
  // cache manager tests build theirs this way and set only two members.
  Trade none;
  EXPECT_TRUE(none.id.empty());
  EXPECT_TRUE(none.first_trade_item_id_list.empty());
  EXPECT_TRUE(none.forever_trade_item.need.id.empty());
  EXPECT_EQ(none.forever_trade_item.reward.qty, 0);

  auto items = parse(R"([{"id":"1","disp_order":1,"open_id_list":[],"need":{"type":"gochan_heart","qty":3},
      "reward":{"type":"album","id":"12","qty":1}},
      {"id":"2","disp_order":2,"open_id_list":["3","4"],"need":{"type":"gochan_heart","qty":6},
       "reward":{"type":"coin","qty":1000},"reward_item_name":"trade_item_name_2_3","reward_item_icon_special":1}])");
  auto itemList = TradeData::makeTradeItemVlist(items);
  ASSERT_EQ(itemList.size(), 2u);
  // The name and the icon flag are optional. The first item has neither and gets an empty name and
  // false, while the second gives both.
  EXPECT_EQ(itemList[0].reward_item_name, "");
  EXPECT_FALSE(itemList[0].reward_item_icon_special);
  // An empty list of ids is accepted as it stands; the second item shows that ids given there keep
  // their order.
  EXPECT_TRUE(itemList[0].open_id_list.empty());
  EXPECT_EQ(itemList[0].reward.id, "12");
  EXPECT_EQ(itemList[1].reward_item_name, "trade_item_name_2_3");
  EXPECT_TRUE(itemList[1].reward_item_icon_special);
  EXPECT_EQ(itemList[1].open_id_list, (std::vector<std::string>{"3", "4"}));
}

// An event needs only its id, its two dates and init_info. Each active list left out becomes an
// empty container, so code can look up an id without first asking whether the event has such a
// list.
TEST_F(MasterDateTest, GameEventWithoutActiveListsHasEmptyMaps) {
  auto answer = parse(R"([{"id":"1","from":"2021/04/01 00:00:00","to":"2021/04/30 23:59:59",
      "init_info":{"is_msg":2}}])");
  auto list = GameEventData::makeGameEventVlist(answer);
  ASSERT_EQ(list.size(), 1u);
  const GameEvent& event = list[0];
  EXPECT_EQ(event.event_url, "");
  // is_msg follows the same rule as the other flags: only 1 is true, so the 2 given here reads as
  // false.
  EXPECT_FALSE(event.init.is_msg);
  EXPECT_TRUE(event.init.reward_vlist.empty());
  EXPECT_TRUE(event.servant_map.empty());
  EXPECT_TRUE(event.golden_map.empty());
  EXPECT_TRUE(event.goods_map.empty());
  EXPECT_TRUE(event.house_motion_map.empty());
  EXPECT_TRUE(event.item_map.empty());
  EXPECT_TRUE(event.badge_map.empty());
  EXPECT_TRUE(event.shop_set.empty());
  EXPECT_EQ(event.to.tm_mday, 30);
}

// Servant "8" is listed twice, with up_odds 50 and then 1, and the first entry stays. Badge "2"
// also appears twice and leaves a single entry.
TEST_F(MasterDateTest, GameEventActiveListsKeepTheFirstOfAnId) {
  auto answer = parse(R"([{"id":"2","from":"2025/01/01 00:00:00","to":"2037/12/31 23:59:59",
      "event_url":"https://example.com/e","init_info":{"is_msg":1,"reward":[{"type":"medal","qty":100}]},
      "servant_active_list":[{"servant_id":"8","up_odds":50},{"servant_id":"8","up_odds":1},
                             {"servant_id":"1","up_odds":10}],
      "golden_active_list":[{"golden_id":"5","effect_rate":2.0}],
      "goods_active_list":[{"goods_id":"6","need_levelup":{"type":"goods_ticket"}}],
      "house_motion_active_list":[{"motion_id":"24"}],
      "item_active_list":[{"item_id":"11"}],
      "badge_active_list":[{"badge_id":"2"},{"badge_id":"2"}],
      "shop_active_list":["12","3","12"]}])");
  auto list = GameEventData::makeGameEventVlist(answer);
  ASSERT_EQ(list.size(), 1u);
  const GameEvent& event = list[0];
  EXPECT_TRUE(event.init.is_msg);
  ASSERT_EQ(event.init.reward_vlist.size(), 1u);
  EXPECT_EQ(event.init.reward_vlist[0].qty, 100);
  ASSERT_EQ(event.servant_map.size(), 2u);
  EXPECT_EQ(event.servant_map.at("8").up_odds, 50);
  EXPECT_EQ(event.servant_map.at("1").up_odds, 10);
  EXPECT_FLOAT_EQ(event.golden_map.at("5").effect_rate, 2.0f);
  const GameEventGoods& goods = event.goods_map.at("6");
  // need_levelup names only a type. No quantity is required here, and the id takes its usual
  // default.
  EXPECT_EQ(goods.need_levelup.type, ItemDefine::GOODS_TICKET);
  EXPECT_EQ(goods.need_levelup.id, "0");
  EXPECT_EQ(event.house_motion_map.count("24"), 1u);
  EXPECT_EQ(event.item_map.count("11"), 1u);
  EXPECT_EQ(event.badge_map.size(), 1u);
  // The shop list holds bare ids and not objects, so it becomes a set. The second "12" vanishes
  // and the order of the list is not kept.
  EXPECT_EQ(event.shop_set, (std::set<std::string>{"12", "3"}));
}

TEST_F(MasterDateTest, MasterVersionTurnsLineBreakMarksIntoLineBreaks) {
  // In this raw string the JSON holds two backslashes and an n, which the parser turns into a
  // backslash followed by an n. The reader has to replace those two characters by one real line
  // break.
  auto answer = parse(R"({"ver":3,"min_ios_ver":"1.0.0","min_android_ver":"1.0.1","maintenance_prepare_ver":"1.0.2",
      "status":"0","news_latest_info":{"news_date":"2025/01/02 03:04:05","short_msg":"a\\nb"}})");
  MasterVersion version = MasterVersionData::makeMasterVersion(answer);
  EXPECT_EQ(version.ver, 3);
  EXPECT_EQ(version.min_android_ver, "1.0.1");
  EXPECT_EQ(version.maintenance_prepare_ver, "1.0.2");
  EXPECT_EQ(version.latest_news.text, "a\nb");
  EXPECT_EQ(version.latest_news.date.tm_mday, 2);
  // The reward list and the value map are absent from the document and come out empty, so neither
  // is required.
  EXPECT_TRUE(version.broadcast_reward_vlist.empty());
  EXPECT_TRUE(version.value_map.empty());
}

// Each key gets its position in the list as its value, 1 to 27. A field filled from the wrong key
// therefore shows a wrong number: friendly_boost_rate is third and must read 3, flyer_coin_max is
// eighth and must read 8.
TEST(MasterReader, HouseTuningReadsEveryValue) {
  std::string json = "{";
  const char* keys[] = {"servant_appear_frame", "friendly_boost_lottery_rate", "friendly_boost_rate",
                        "friendly_boost_video_sec", "flyer_appear_first_sec", "flyer_appear_sec", "flyer_coin_min",
                        "flyer_coin_max", "tv_appear_first_sec", "tv_appear_sec", "poo_friendly_factor", "drop_rate",
                        "drop_odds_medal", "drop_odds_badge", "drop_odds_goods_ticket", "servant_max_level",
                        "banner_hide_lottery_rate", "banner_hide_video_sec", "favorite_change_count_video",
                        "favorite_change_sec_video", "pr_medal_rate", "pr_medal_count", "pr_medal_ad_count",
                        "day_medal_qty", "tv_medal_qty", "kembo_pr_medal_rate", "golden_offline_max_sec"};
  int n = 0;
  for (const char* key : keys) {
    // The comma is chosen before n is raised on the next line, so the first key, with n still 0,
    // gets none.
    json += std::string(n ? "," : "") + "\"" + key + "\":";
    json += std::to_string(++n);
  }
  json += "}";
  auto document = parse(json);
  House house = HouseData::makeHouse(document);
  EXPECT_EQ(house.servant_appear_frame, 1);
  EXPECT_FLOAT_EQ(house.friendly_boost_rate, 3.0f);
  EXPECT_EQ(house.flyer_coin_max, 8);
  EXPECT_FLOAT_EQ(house.drop_rate, 12.0f);
  EXPECT_EQ(house.servant_max_level, 16);
  EXPECT_EQ(house.pr_medal_rate, 21);
  EXPECT_EQ(house.kembo_pr_medal_rate, 26);
  EXPECT_EQ(house.golden_offline_max_sec, 27);

  // Every one of the 27 is required.
  for (const char* key : keys) {
    // Parsed afresh for each key, because removing a member changes the document. On a shared copy
    // the second round would already lack the first key, and a throw would no longer prove that
    // the second is required.
    rapidjson::Document copy = parse(json);
    copy.RemoveMember(key);
    EXPECT_THROW(HouseData::makeHouse(copy), int) << key;
  }
}

}  // namespace
