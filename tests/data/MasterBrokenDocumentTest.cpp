// Master documents come from the cloud: a broken one fails its read with the int -1, never an assertion or
// a record of garbage.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <rapidjson/document.h>

#include "data/AlbumData.h"
#include "data/BadgeData.h"
#include "data/FriendlyData.h"
#include "data/GameEventData.h"
#include "data/GoldenData.h"
#include "data/GoodsData.h"
#include "data/HouseData.h"
#include "data/ItemData.h"
#include "data/MasterVersionData.h"
#include "data/RaffleData.h"
#include "data/ServantData.h"
#include "data/ShopData.h"
#include "data/TradeData.h"

namespace {

using Reader = std::function<void(const rapidjson::Value&)>;

// Each wrapper throws away the result of its make function, so that readers returning different
// types fit one signature. The test needs nothing but the way a call ends: by returning or by
// throwing. The item reader also stands for the general checks, such as a missing field, a number
// given as text or a fraction.
const Reader kItem = [](const rapidjson::Value& v) { ItemData::makeItemVlist(v); };
// Takes one object, where the readers of lists take an array. So [] is a broken house document,
// while {"id":"1"} is a broken item list.
const Reader kHouse = [](const rapidjson::Value& v) { HouseData::makeHouse(v); };
// A known word is demanded for both motion_type and open_type. An open_id of 3 must fail although
// the field is optional: it may be left out, but when present it has to be text.
const Reader kHouseMotion = [](const rapidjson::Value& v) { HouseData::makeHouseMotionVlist(v); };
// Nothing is converted or rounded: an exp of "0" fails like one of 0.5.
const Reader kFriendlyLevel = [](const rapidjson::Value& v) { FriendlyData::makeFriendlyLevelVlist(v); };
// The faults sit one or two levels down, inside a level entry that is otherwise well formed. A bad
// reward must fail the whole read and not just be skipped.
const Reader kFriendlyReward = [](const rapidjson::Value& v) { FriendlyData::makeFriendlyRewardVlist(v); };
const Reader kGoods = [](const rapidjson::Value& v) { GoodsData::makeGoodsVlist(v); };
// Covers nested objects and two sets of words, the effect type and the item type of an effect.
const Reader kGolden = [](const rapidjson::Value& v) { GoldenData::makeGoldenVlist(v); };
// Its dates fail as plain words, with dashes in place of slashes and as the number 20210101. The
// odds map has free keys, so there it is the value "5" that has to be checked.
const Reader kPickup = [](const rapidjson::Value& v) { GoldenData::makeGoldenPickupVlist(v); };
// Builds a map and not a list, but still reads from an array of servants.
const Reader kServant = [](const rapidjson::Value& v) { ServantData::makeServantHouseMap(v); };
const Reader kAlbum = [](const rapidjson::Value& v) { AlbumData::makeAlbumVlist(v); };
const Reader kBadge = [](const rapidjson::Value& v) { BadgeData::makeBadgeVlist(v); };
const Reader kShop = [](const rapidjson::Value& v) { ShopData::makeShopVlist(v); };
const Reader kRaffle = [](const rapidjson::Value& v) { RaffleData::makeRaffleVlist(v); };
// The date 2025/02/31 has the right format but no such day. mktime would quietly move it to March
// 3, so the reader has to compare the day with the month.
const Reader kTrade = [](const rapidjson::Value& v) { TradeData::makeTradeVlist(v); };
const Reader kTradeItem = [](const rapidjson::Value& v) { TradeData::makeTradeItemVlist(v); };
// The cases about active lists carry a filled init_info, so that they differ from one another in
// the list alone.
const Reader kEvent = [](const rapidjson::Value& v) { GameEventData::makeGameEventVlist(v); };
// Like the house document, this is a single object and not an array.
const Reader kVersion = [](const rapidjson::Value& v) { MasterVersionData::makeMasterVersion(v); };

// The fragments have no braces around them and no comma at either end. A case puts "[{" before
// one, adds its own fields with a leading comma and closes with "}]", so cases sharing a fragment
// differ only in what they add.
const std::string kGoldenCosts = R"("cost_base":{"type":"coin","cost":1},"cost_special":{"type":"badge","cost":1})";
// The line break within the raw text becomes part of the JSON. Between two members it counts as
// white space; inside a quoted value it would make the document unparsable.
const std::string kTradeHead = R"("id":"1","collection_name":"c","banner_image_url":"","first_trade_item_id_list":[],
    "from":"2021/01/01 00:00:00","to":"2021/12/31 23:59:59","video_reward_base_qty":0,"video_reward_up_rate":1)";
const std::string kEventHead = R"("id":"1","from":"2021/04/01 00:00:00","to":"2021/04/30 23:59:59")";
// The tap reward case spells out its own servant, because that one has tap_reward where this head
// has coin.
const std::string kServantHead = R"("id":"1","disp_order":1,"appear_odds":1,"move_speed":1,"level_up_effect_exponent":1,
    "level_up_money_base":1,"level_up_money_exponent":1,"type":"cat","coin":1)";

// read refers to one of the readers above, which live until the program ends, so a row copies no
// function object. json is a std::string because some rows are joined from fragments, and what is
// the label that tells the cases apart in a failure.
struct Case {
  const char* what;
  const Reader& read;
  std::string json;
};

TEST(MasterBrokenDocument, FailsTheReadWithMinusOne) {
  // The rows vary the container, a missing field, the type of a value, its range and its spelling.
  // For the range, 3000000000 is a valid JSON number but above 2147483647, the largest 32-bit int.
  // For the spelling, "Coin" must fail where "coin" would name an item type. A new check in a
  // reader deserves a row here, with a label of its own.
  const Case cases[] = {
      {"collection answer that is an object", kItem, R"({"id":"1"})"},
      {"element that is not an object", kItem, R"([1,2])"},
      {"required id missing", kItem, R"([{"type":"coin_pack_s","effect":"1","disp_order":1}])"},
      {"id given as a number", kItem, R"([{"id":1,"type":"coin_pack_s","effect":"1","disp_order":1}])"},
      {"integer given as text", kItem, R"([{"id":"1","type":"coin_pack_s","effect":"1","disp_order":"1"}])"},
      {"integer given as a fraction", kItem, R"([{"id":"1","type":"coin_pack_s","effect":"1","disp_order":1.5}])"},
      {"integer beyond 32 bits", kItem, R"([{"id":"1","type":"coin_pack_s","effect":"1","disp_order":3000000000}])"},
      {"item type differing in case", kItem, R"([{"id":"1","type":"Coin","effect":"1","disp_order":1}])"},
      {"item type that names nothing", kItem, R"([{"id":"1","type":"gem","effect":"1","disp_order":1}])"},
      {"optional flag given as text", kItem,
       R"([{"id":"1","type":"coin_pack_s","effect":"1","disp_order":1,"is_event_only":"1"}])"},
      {"house document that is an array", kHouse, R"([])"},
      {"house document missing its values", kHouse, R"({"servant_appear_frame":1})"},
      {"unknown motion type", kHouseMotion, R"([{"id":"1","motion_type":"dance","open_type":"food","disp_order":1}])"},
      {"unknown motion open type", kHouseMotion,
       R"([{"id":"1","motion_type":"food","open_type":"free","disp_order":1}])"},
      {"optional open id given as a number", kHouseMotion,
       R"([{"id":"1","motion_type":"food","open_type":"food","open_id":3,"disp_order":1}])"},
      {"exp given as text", kFriendlyLevel, R"([{"level":1,"exp":"0"}])"},
      {"exp given as a fraction", kFriendlyLevel, R"([{"level":1,"exp":0.5}])"},
      {"reward list that is an object", kFriendlyReward, R"([{"level":1,"reward":{"type":"coin","qty":1}}])"},
      {"reward that is not an object", kFriendlyReward, R"([{"level":1,"reward":["coin"]}])"},
      {"reward without qty", kFriendlyReward, R"([{"level":1,"reward":[{"type":"coin"}]}])"},
      {"reward qty given as text", kFriendlyReward, R"([{"level":1,"reward":[{"type":"coin","qty":"5"}]}])"},
      {"reward without type", kFriendlyReward, R"([{"level":1,"reward":[{"qty":5}]}])"},
      {"goods without servant_up_list", kGoods,
       R"([{"id":"1","price":1,"price_type":"coin","effect_sec":1,"need_ticket_base_qty":1,
            "servant_up_specific_list":[],"house_motion_id":"1","remove_medal_coefficient":1,"friendly_exp":1}])"},
      {"goods put_reward that is not an object", kGoods,
       R"([{"id":"1","price":1,"price_type":"coin","effect_sec":1,"need_ticket_base_qty":1,"servant_up_list":[],
            "servant_up_specific_list":[],"house_motion_id":"1","remove_medal_coefficient":1,"put_reward":5}])"},
      {"goods servant kind given as a number", kGoods,
       R"([{"id":"1","price":1,"price_type":"coin","effect_sec":1,"need_ticket_base_qty":1,
            "servant_up_list":[{"type":0,"up_num":1}],"servant_up_specific_list":[],"house_motion_id":"1",
            "remove_medal_coefficient":1,"friendly_exp":1}])"},
      {"golden without cost_base", kGolden,
       R"([{"id":"1","disp_order":1,"odds":1,"cost_special":{"type":"badge","cost":1},"effect":[]}])"},
      {"golden effect list that is an object", kGolden,
       R"([{"id":"1","disp_order":1,"odds":1,)" + kGoldenCosts + R"(,"effect":{}}])"},
      {"unknown golden effect type", kGolden,
       R"([{"id":"1","disp_order":1,"odds":1,)" + kGoldenCosts + R"(,"effect":[{"type":"magic"}]}])"},
      {"unknown golden effect item type", kGolden,
       R"([{"id":"1","disp_order":1,"odds":1,)" + kGoldenCosts +
           R"(,"effect":[{"type":"auto_effect","item_type":"gem"}]}])"},
      {"odds map value given as text", kPickup,
       R"([{"id":"1","banner_image_url":"","from":"2021/01/01 00:00:00","to":"2021/01/02 00:00:00",
            "odds_map":{"1":"5"}}])"},
      {"date that is not a date", kPickup,
       R"([{"id":"1","banner_image_url":"","from":"garbage","to":"2021/01/02 00:00:00","odds_map":{}}])"},
      {"date in another format", kPickup,
       R"([{"id":"1","banner_image_url":"","from":"2021-01-01 00:00:00","to":"2021/01/02 00:00:00","odds_map":{}}])"},
      {"date the month does not have", kTrade,
       R"([{"id":"1","collection_name":"c","banner_image_url":"","first_trade_item_id_list":[],
            "from":"2025/02/31 00:00:00","to":"2025/12/31 23:59:59",
            "forever_trade_item":{"need":{"type":"coin","qty":1},"reward":{"type":"coin","qty":1}},
            "video_reward_base_qty":0,"video_reward_up_rate":1}])"},
      {"date given as a number", kPickup,
       R"([{"id":"1","banner_image_url":"","from":20210101,"to":"2021/01/02 00:00:00","odds_map":{}}])"},
      {"servant without motion_list", kServant, "[{" + kServantHead + "}]"},
      {"servant motion without motion_no", kServant, "[{" + kServantHead + R"(,"motion_list":[{}]}])"},
      {"servant motion open type given as a number", kServant,
       "[{" + kServantHead + R"(,"motion_list":[{"motion_no":1,"open_type":1}]}])"},
      {"servant tap reward that is not an object", kServant,
       R"([{"id":"1","disp_order":1,"appear_odds":1,"move_speed":1,"level_up_effect_exponent":1,
            "level_up_money_base":1,"level_up_money_exponent":1,"type":"cat","tap_reward":[],"motion_list":[]}])"},
      {"album without disp_order", kAlbum, R"([{"id":"1"}])"},
      {"badge kind missing", kBadge, R"([{"id":"1","disp_order":1}])"},
      {"shop without pay_type", kShop, R"([{"id":"1","pay_qty":1,"disp_order":1}])"},
      {"raffle odds missing", kRaffle, R"([{"disp_order":1,"reward":[]}])"},
      {"trade without forever_trade_item", kTrade, "[{" + kTradeHead + "}]"},
      {"forever trade item without need", kTrade,
       "[{" + kTradeHead + R"(,"forever_trade_item":{"reward":{"type":"coin","qty":1}}}])"},
      {"first trade item id given as a number", kTrade,
       R"([{"id":"1","collection_name":"c","banner_image_url":"","first_trade_item_id_list":[1],
            "from":"2021/01/01 00:00:00","to":"2021/12/31 23:59:59",
            "forever_trade_item":{"need":{"type":"coin","qty":1},"reward":{"type":"coin","qty":1}},
            "video_reward_base_qty":0,"video_reward_up_rate":1}])"},
      {"trade item without open_id_list", kTradeItem,
       R"([{"id":"1","disp_order":1,"need":{"type":"coin","qty":1},"reward":{"type":"coin","qty":1}}])"},
      {"event without init_info", kEvent, "[{" + kEventHead + "}]"},
      {"event init without is_msg", kEvent, "[{" + kEventHead + R"(,"init_info":{}}])"},
      {"event servant without up_odds", kEvent,
       "[{" + kEventHead + R"(,"init_info":{"is_msg":1},"servant_active_list":[{"servant_id":"1"}]}])"},
      {"event active list that is an object", kEvent,
       "[{" + kEventHead + R"(,"init_info":{"is_msg":1},"item_active_list":{"item_id":"1"}}])"},
      {"event shop id given as a number", kEvent,
       "[{" + kEventHead + R"(,"init_info":{"is_msg":1},"shop_active_list":[12]}])"},
      {"event goods without need_levelup", kEvent,
       "[{" + kEventHead + R"(,"init_info":{"is_msg":1},"goods_active_list":[{"goods_id":"6"}]}])"},
      {"version without news", kVersion,
       R"({"ver":1,"min_ios_ver":"1","min_android_ver":"1","maintenance_prepare_ver":"1","status":"0"})"},
  };
  for (const Case& c : cases) {
    // A new document for each case: the values handed to the reader live in its memory and must
    // last until the read is over.
    rapidjson::Document document;
    document.Parse(c.json.c_str(), c.json.size());
    // The faults lie in the content, not in the syntax. Text that does not parse would leave the
    // reader without the value it is to judge, so this stops the test, while a reader that
    // misbehaves is only recorded and the loop goes on.
    ASSERT_FALSE(document.HasParseError()) << c.what;
    try {
      // rapidjson asserts when GetInt or GetString is called on a value of another type, and by
      // default that aborts the whole test program. A reader therefore has to look at the type
      // before it takes the value.
      c.read(document);
      // Reached only when the reader returned, that is, when it accepted the broken document.
      ADD_FAILURE() << c.what << ": read without failing";
    } catch (int code) {
      // Another int is recorded as a failure and the next case still runs. An exception of any
      // other type is not caught here; it leaves the loop, and the remaining cases are not tried.
      EXPECT_EQ(code, -1) << c.what;
    }
  }
}

}  // namespace
