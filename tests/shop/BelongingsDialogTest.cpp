// The belongings: which items get a card, the count drawn on every card, the rows' layout, boosts and
// friendly packs used in one transaction (and refused while a boost runs), and a card brought up to date
// by the shop opened from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameEvent.h"
#include "data/HouseUserData.h"
#include "data/ServantUserData.h"
#include "scene/SceneUtil.h"
#include "scene/house/ServantUtil.h"
#include "shop/BelongingsDialog.h"
#include "shop/ShopDialog.h"
#include "shop/ShopFixture.h"
#include "engine/2d/Label.h"
#include "ui/NumNode.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/StringUtil.h"

namespace {

using shoptest::Item;
using shoptest::item;

::Item record(const std::string& id, ItemDefine::eITEM_TYPE type, const std::string& effect = "", bool eventOnly = false) {
  ::Item r;
  // The leading :: in the signature picks the master data record; plain Item in these tests is the
  // reward type of the shop fixture.
  r.id = id;
  r.type = type;
  r.effect = effect;
  r.is_event_only = eventOnly;
  return r;
}

std::time_t at(const char* local) { return DateUtil::getTime(DateUtil::convertStrToTmByDefaultFormat(local)); }

// Packs are counted in frames at 60 a second. An hour is 216000 frames and so holds 60 spans of
// this length.
constexpr int kAppearFrames = 3600;

// Opens the dialog over a small set of master items, one badge and one servant, and keeps what its
// events report as strings. Tests store counts first and then call open(), since the cards are
// chosen from the stored counts.
class BelongingsDialogTest : public shoptest::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    Food food;
    food.id = "1";
    food.servant_appear_frame = kAppearFrames;
    master().foodVlist = {food};
    // The effect text is read by type. A boost's is its length in hours; a friendly pack's is a
    // food id and hours, so "1:6" means 6 hours worked out with the appear frames of food 1.
    master().itemVlist = {record("1", ItemDefine::FRIENDLY_BOOST, "2"), record("4", ItemDefine::COIN_PACK_S, "1000"),
                          record("7", ItemDefine::FRIENDLY_PACK_S, "1:3"), record("8", ItemDefine::FRIENDLY_PACK_M, "1:6"),
                          record("9", ItemDefine::FRIENDLY_PACK_L, "1:12"), record("10", ItemDefine::GOLDEN_MAX_PLUS)};
    Badge badge;
    badge.id = "2";
    master().badgeVlist = {badge};
    // One visiting servant whose taps give 5 points: a pack of H hours gives 5 per 3600 frames.
    ServantHouse servant;
    servant.id = "1";
    servant.level_up_effect_exponent = 1.5f;
    servant.tap_reward = item(ItemDefine::FRIENDLY, 4);
    servant.motion_list.push_back(ServantHouseMotion{});
    servant.motion_list.back().motion_no = 1;
    master().servantHouseMap["1"] = servant;
    ServantUserData::insertServantUser("1", 1);
    ServantUserData::insertServantMotionUser("1", 1, 0);
    setEvenLevels(1000);
    MsgData::MsgMap map;
    auto add = [&map](const std::string& id, const std::string& text) { map[id] = Msg{id, text}; };
    // Each text is its own id followed by its placeholders. A result such as
    // using_now(item_name_001) thus shows both which message was chosen and what was filled in.
    for (const char* id : {"not_enough", "using_now", "item_use_confirm"}) add(id, std::string(id) + "(%s)");
    for (const char* id : {"go_to_item_shop", "item_use", "item_name_001", "item_name_007", "item_description_001"}) {
      add(id, id);
    }
    // The pack descriptions take the hours as a number and the amount as text, because the amount
    // is formatted with separators and can also be left blank.
    for (const char* id : {"item_description_007", "item_description_008", "item_description_009"}) {
      add(id, std::string(id) + "(%d,%s)");
    }
    // The map is set as a whole, so the new texts are merged into a copy of the current one to
    // keep those the base fixture installed.
    MsgData::MsgMap old = MsgManager::getInstance().getMsgMap();
    for (auto& [id, msg] : map) old[id] = msg;
    MsgManager::getInstance().setMsgMap(old);
  }

  BelongingsDialog* open() {
    BelongingsDialog::Data data{SceneUtil::getRunningBaseScene(), DialogConductor::kTopZOrder};
    BelongingsDialog::Events events;
    // A use is kept as used type, granted type and granted quantity, joined by colons.
    events.onUseItem = [this](ItemDefine::eITEM_TYPE type, const Item& got) {
      used_.push_back(std::to_string(type) + ":" + std::to_string(got.type) + ":" + std::to_string(got.qty));
    };
    events.onBuyItem = [this](const Item& got) { bought_.push_back(std::to_string(got.type)); };
    BelongingsDialog* dialog = BelongingsDialog::create(data, events);
    DialogConductor::getInstance().showWithBackKey(dialog, data.parent, data.zOrder, AudioManager::SE_NONE);
    settle();
    return dialog;
  }
  static std::vector<std::string> cardIds(BelongingsDialog* dialog) {
    std::vector<std::string> ids;
    for (const auto& entry : dialog->getCountNodes()) ids.push_back(entry.first);
    return ids;
  }
  // The digits a count node draws.
  static std::string digits(NumNode* node) {
    // Each digit is a picture of its own whose file name ends in the digit and a four-character
    // extension, so the digit is the fifth character from the end: "3.png" gives "3". The children
    // must be in reading order.
    std::string out;
    for (engine::Node* child : node->getChildren()) {
      const std::string path = uitest::texturePath(child);
      out += path.substr(path.size() - 5, 1);
    }
    return out;
  }
  static void tapUse(BelongingsDialog* dialog, const std::string& id) {
    TouchSprite* use = dialog->getUseButtons().at(id);
    // Converting the zero point gives the button's anchor in world coordinates, so the tap lands
    // on it wherever its card lies in the rows.
    const engine::Vec2 p = use->convertToWorldSpaceAR(engine::Vec2::ZERO);
    tap(p.x, p.y);
    settle();
    settle();
  }
  static long long friendly(int hours) {
    // The same calculation as the dialog is expected to use, with hours turned into frames: 3
    // hours are 648000 frames, or 180 spans of 3600.
    return ServantUtil::getTimeServantFriendly(static_cast<std::int64_t>(hours) * 216000, kAppearFrames);
  }
  static HouseActive boost() { return HouseUserData::selectHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST); }

  std::vector<std::string> used_;
  std::vector<std::string> bought_;
};

TEST_F(BelongingsDialogTest, TheDisplayRuleAndTheCountOnEveryCard) {
  // A boost keeps its card with none left, unlike a pack, so its count is stored as 0 on purpose.
  store(ItemDefine::FRIENDLY_BOOST, 0);
  store(ItemDefine::FRIENDLY_PACK_M, 1);
  store(ItemDefine::GOLDEN_MAX_PLUS, 2);
  BelongingsDialog* dialog = open();
  // The small pack and the coin pack have none, the large pack no row; the placement plus never shows.
  EXPECT_EQ(cardIds(dialog), (std::vector<std::string>{"1", "8"}));
  EXPECT_EQ(digits(dialog->getCountNodes().at("1")), "0") << "a count of 0 is drawn";
  EXPECT_EQ(digits(dialog->getCountNodes().at("8")), "1") << "a count of 1 is drawn";
  ASSERT_EQ(dialog->getBadgeCountNodes().size(), 1u) << "badge cards follow the items";
  EXPECT_EQ(digits(dialog->getBadgeCountNodes().at("2")), "0");
  EXPECT_EQ(dialog->getDescriptionLabels().at("8")->getString(),
            "item_description_008(6," + StringUtil::makeCurrencyFormat(friendly(6)) + ")");

  // The cards stack down from the top of the rows; with few cards the rows keep the view's height.
  EXPECT_FLOAT_EQ(dialog->getRowsHeight(), 615);
  int offset = 0;
  std::vector<engine::Node*> cards;
  for (const char* id : {"1", "8"}) {
    engine::Node* card = dialog->getCountNodes().at(id)->getParent();
    cards.push_back(card);
    const float text = dialog->getDescriptionLabels().at(id)->getContentSize().height;
    // The height follows the description, and halving it as an integer drops an odd unit. With a
    // text 40 high it is 55 + 125 = 180, half is 90, the first centre lies at -(0 + 90 + 6) = -96,
    // and the next card starts at 192.
    const int half = std::max(125, static_cast<int>(text + 15) + 125) / 2;
    EXPECT_FLOAT_EQ(card->getPositionY(), -(offset + half + 6)) << id;
    EXPECT_FLOAT_EQ(card->getPositionX(), 275);
    offset += 2 * half + 12;
  }
  EXPECT_LT(offset, 615);
  // The cards have negative positions, so their holder has to sit at the top of the rows, 615, for
  // them to run downwards from there.
  EXPECT_FLOAT_EQ(cards.front()->getParent()->getPositionY(), 615);
}

TEST_F(BelongingsDialogTest, AnEventOnlyItemShowsWhileAnOpenEventListsIt) {
  // None of this pack is stored, so its type rule alone hides it and only the event can bring its
  // card up.
  master().itemVlist = {record("7", ItemDefine::FRIENDLY_PACK_S, "1:3", true)};
  struct Case {
    const char* what;
    bool listed;
    bool shown;
  };
  for (const Case& c : {Case{"listed by an open event", true, true}, Case{"listed by none: its type rule", false, false}}) {
    SCOPED_TRACE(c.what);
    GameEvent event;
    event.id = "1";
    event.from = DateUtil::getTm(at("2023/01/01 00:00:00"));
    event.to = DateUtil::getTm(at("2030/01/01 00:00:00"));
    // The event has the same dates in both cases. Only its item list differs, so the card can
    // depend on nothing else.
    if (c.listed) event.item_map["7"] = GameEventItem{"7"};
    master().gameEventVlist = {event};
    BelongingsDialog* dialog = open();
    EXPECT_EQ(dialog->getCountNodes().count("7"), c.shown ? 1u : 0u);
    // The dialog is taken down before the next case opens its own.
    dialog->hideImmediate();
    settle();
  }
}

TEST_F(BelongingsDialogTest, ABoostRunsForItsHoursAndAnotherWaitsUntilItHasEnded) {
  clock_.setWall(at("2023/11/15 08:30:00"));
  store(ItemDefine::FRIENDLY_BOOST, 3);
  BelongingsDialog* dialog = open();
  tapUse(dialog, "1");
  EXPECT_EQ(topMsg(), "item_use_confirm(item_name_001)");
  tapYes();
  settle();
  EXPECT_EQ(topMsg(), "item_use");
  EXPECT_EQ(boost().id, "1");
  // The boost's effect is "2", so one started at 08:30:00 ends two hours later, at 10:30:00.
  EXPECT_EQ(DateUtil::getTime(boost().finish_time), at("2023/11/15 10:30:00"));
  EXPECT_EQ(stored(ItemDefine::FRIENDLY_BOOST), 2);
  EXPECT_EQ(digits(dialog->getCountNodes().at("1")), "2");
  EXPECT_TRUE(used_.empty()) << "reported when the alert closes";
  tapClose();
  settle();
  EXPECT_EQ(used_, (std::vector<std::string>{"3:23:0"})) << "a boost grants nothing to report";

  struct Case {
    const char* when;
    bool allowed;
  };
  // The finish time itself still counts as running. At exactly 10:30:00 a second boost is refused,
  // and one second later it is offered.
  for (const Case& c : {Case{"2023/11/15 10:30:00", false}, Case{"2023/11/15 10:30:01", true}}) {
    SCOPED_TRACE(c.when);
    clock_.setWall(at(c.when));
    tapUse(dialog, "1");
    EXPECT_EQ(topMsg(), c.allowed ? "item_use_confirm(item_name_001)" : "using_now(item_name_001)");
    EXPECT_EQ(stored(ItemDefine::FRIENDLY_BOOST), 2) << "nothing is spent before yes";
    if (c.allowed) {
      // The offer is answered with no, so the count stays 2 for the check. The refusal is an alert
      // and has only a close button.
      tapNo();
    } else {
      tapClose();
    }
    settle();
  }
}

TEST_F(BelongingsDialogTest, APackSpendsOneGrantsItsPointsAndRewritesThePackDescriptions) {
  store(ItemDefine::FRIENDLY_PACK_S, 2);
  store(ItemDefine::FRIENDLY_PACK_L, 1);
  const long long before = users().getNowCount(ItemDefine::FRIENDLY);
  BelongingsDialog* dialog = open();
  // A text the dialog would never write itself. If it is gone afterwards, using the small pack has
  // rewritten the large pack's description as well.
  dialog->getDescriptionLabels().at("9")->setString("stale");
  tapUse(dialog, "7");
  tapYes();
  settle();
  EXPECT_EQ(topMsg(), "item_use");
  // One use takes one pack and adds its points together, so both the stored pack count and the
  // user's points are checked after a single yes.
  EXPECT_EQ(stored(ItemDefine::FRIENDLY_PACK_S), 1);
  EXPECT_EQ(users().getNowCount(ItemDefine::FRIENDLY), before + friendly(3));
  EXPECT_EQ(digits(dialog->getCountNodes().at("7")), "1");
  EXPECT_EQ(dialog->getDescriptionLabels().at("9")->getString(),
            "item_description_009(12," + StringUtil::makeCurrencyFormat(friendly(12)) + ")");
  tapClose();
  settle();
  // Unlike a boost, a pack reports what it granted: type 2, the friendly points, with the amount
  // for three hours.
  EXPECT_EQ(used_, (std::vector<std::string>{"10:2:" + std::to_string(friendly(3))}));
}

TEST_F(BelongingsDialogTest, APackWhoseFoodIsUnknownShowsNoAmountAndIsNotUsed) {
  // Food 99 is not in the master data, so there is no appear interval to work the amount out from.
  // The hours are still shown, since they stand in the effect text itself.
  master().itemVlist = {record("7", ItemDefine::FRIENDLY_PACK_S, "99:3")};
  store(ItemDefine::FRIENDLY_PACK_S, 1);
  BelongingsDialog* dialog = open();
  EXPECT_EQ(dialog->getDescriptionLabels().at("7")->getString(), "item_description_007(3,)");
  const size_t before = dialogs().size();
  tapUse(dialog, "7");
  // The use button is there but opens nothing, so neither the number of dialogs nor the stored
  // count may change.
  EXPECT_EQ(dialogs().size(), before) << "no confirmation";
  EXPECT_EQ(stored(ItemDefine::FRIENDLY_PACK_S), 1);
}

TEST_F(BelongingsDialogTest, ABoostBoughtInTheShopOpenedFromThereUpdatesItsCard) {
  store(ItemDefine::FRIENDLY_BOOST, 0);
  BelongingsDialog* dialog = open();
  tapUse(dialog, "1");
  // With none in stock the button leads to the shop instead. The shortage and the question are
  // joined by an empty line in one dialog, and yes opens the shop.
  EXPECT_EQ(topMsg(), "not_enough(item_name_001)\n\ngo_to_item_shop");
  tapYes();
  settle();
  settle();
  auto* shop = top<ShopDialog>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getInitType(), ShopDialog::ITEM);
  // The shop grants three boosts; its reward carries no master item id.
  users().gainItem(item(ItemDefine::FRIENDLY_BOOST, 3, ""));
  // The tab's event is called by hand in place of a purchase. The gain comes before it, so the
  // stored count is already up when the card is refreshed.
  shop->makeTabEvents(ShopDialog::ITEM).onBought(item(ItemDefine::FRIENDLY_BOOST, 3, ""));
  EXPECT_EQ(digits(dialog->getCountNodes().at("1")), "3");
  EXPECT_EQ(bought_, (std::vector<std::string>{"3"}));
  // A badge is found by its id.
  users().gainItem(item(ItemDefine::BADGE, 4, "2"));
  // Badge cards have their own node map, so this event must reach that one and not an item card.
  shop->makeTabEvents(ShopDialog::ITEM).onBought(item(ItemDefine::BADGE, 4, "2"));
  EXPECT_EQ(digits(dialog->getBadgeCountNodes().at("2")), "4");
}

}  // namespace
