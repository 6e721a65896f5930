/*
 * Turns taps on food cards into dialogs, database writes and room events. A tap leads through
 * giveFood or buyFood to putFood, which feeds at once or, while a food is still active, first asks
 * for the replacement price; putFoodExecute does the writing for these paths and for the two video
 * paths. Database and memory are kept in step by one order: write inside runInTransaction, and
 * only after the commit refresh the maps in HouseParam, redraw the cards and call the events.
 */
#include "scene/house/HouseFoodList.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "data/FoodUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/RewardedVideoConductor.h"
#include "platform/UserDefaultManager.h"
#include "scene/Util.h"
#include "scene/house/HouseFoodShelfItem.h"
#include "scene/house/HouseParam.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemUseDialog.h"
#include "shop/ShopDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/ScrollLayer.h"
#include "util/CheckedFormat.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace house {

namespace {

constexpr const char* kLogFile = "Classes/scene/house/HouseFoodList";

Log* log() { return Singleton<Log>::getInstance(); }

const MsgManager& msg() { return MsgManager::getInstance(); }

std::string foodName(const std::string& foodId) {
  return msg().getMsg(CheckedFormat::format("food_name_%02d", StringUtil::toInt(foodId)).text);
}

// Runs the writes inside one transaction. Statements that failed, or a spend whose completion did not run
// while useItem ran, undo everything. False, with the cause, when it was rolled back.
template <class Body>
bool runInTransaction(Body body, std::string& cause) {
  SqliteManager* db = SqliteManager::getInstance();
  // Set only after the start succeeded, so a failed start is not followed by a rollback of a
  // transaction that never began.
  bool begun = false;
  try {
    db->startTransactionWithOpen();
    begun = true;
    body();
    // A body that returns normally may still have failed statements, so this count decides between
    // commit and rollback.
    const int failed = db->getFailedStatementCount();
    if (failed > 0) {
      cause = std::to_string(failed) + " statements failed";
      db->rollbackTransactionWithClose();
      return false;
    }
    db->commitTransactionWithClose();
    return true;
  } catch (int code) {
    // The bodies below throw 1 when a spend did not complete, which is reported as "error 1".
    cause = "error " + std::to_string(code);
  } catch (const std::exception& e) {
    cause = e.what();
  }
  // Also reached when the commit itself throws.
  if (begun) db->rollbackTransactionWithClose();
  return false;
}

}  // namespace

HouseFoodList* HouseFoodList::create(HouseParam* param, const Data& /*data*/, const Events& events) {
  auto* list = new HouseFoodList();
  list->_events = events;
  return initCreated(list, param);
}

bool HouseFoodList::initList() {
  if (!engine::Node::init()) return false;
  const std::vector<Food>& foods = MasterCacheManager::getInstance()->foodVlist;
  engine::Node* content = engine::Node::create();
  for (size_t i = 0; i < foods.size(); ++i) {
    HouseFoodShelfItem::Events events;
    events.onGive = [this](const Food& food) { giveFood(food); };
    events.onBuy = [this](const Food& food) { buyFood(food); };
    HouseFoodShelfItem::Data data;
    data.foodId = foods[i].id;
    HouseFoodShelfItem* card = HouseFoodShelfItem::create(_param, data, events);
    // A card that cannot be made leaves a gap: positions follow the index in the master data, and
    // the row width counts every food.
    if (!card) continue;
    // Half a card is added to reach the middle of the slot: index 2 lands at 2 * 250 + 125 = 625.
    card->setPosition(static_cast<float>(i) * kCardWidth + kCardWidth / 2, kCardY);
    content->addChild(card);
    _items.push_back(card);
  }
  _scrollLayer = createCardRow(content, static_cast<float>(foods.size()) * kCardWidth,
                               foods.size() > static_cast<size_t>(kScrollAbove), {_items.begin(), _items.end()});
  addChild(_scrollLayer);
  // Hidden until setActive shows the tab.
  setVisible(false);
  return true;
}

void HouseFoodList::updateUi() {
  for (HouseFoodShelfItem* card : _items) card->updateUi();
}

void HouseFoodList::reportFailure(const char* what, const std::string& cause) {
  // Memory would otherwise keep counts the rollback undid.
  UserManager::getInstance()->reloadItemCounts();
  log()->error(kLogFile, __LINE__, "%s rolled back (%s)", what, cause.c_str());
}

// Only opens the dialog. Nothing is spent until its callback reaches putFood, which checks the
// stock again because it may have changed while the dialog was open.
void HouseFoodList::giveFood(const Food& food) {
  if (!_param->isHaveFood(food.id)) return;
  // The check above has to come first, since at() throws for a food without a record.
  const std::int64_t owned = _param->foodUserMap.at(food.id).qty;
  showDialog(ItemUseDialog::create(msg().getMsg("food_give", foodName(food.id)), ItemDefine::FOOD, food.id, owned, 1,
                                   [this, food] { putFood(food); }));
}

// Too few coins lead to an offer of the shop. Otherwise one confirmation buys the food and then
// feeds it in a second transaction: if the feeding fails, or the player declines to replace an
// active food, the bought food stays in stock.
void HouseFoodList::buyFood(const Food& food) {
  if (countOf(ItemDefine::COIN) < food.price) {
    ConfirmDialog* confirm = ConfirmDialog::create(
        msg().getMsg("not_enough", msg().getMsg("item_type_name_000")) + "\n\n" + msg().getMsg("go_to_item_shop"),
        [this](ConfirmDialog* dialog) {
          // The shop hangs on the hide callback, so it opens as the confirmation goes away and not
          // on top of it.
          dialog->addHideCallback(
              [this] {
                showDialog(ShopDialog::create(ShopDialog::ITEM, [this](const ItemDefine::ItemInfo& granted) {
                  if (_events.onBuyItem) _events.onBuyItem(granted);
                }));
              },
              true);
          dialog->hide();
        });
    showDialog(confirm);
    return;
  }
  ItemUseDialog* dialog =
      ItemUseDialog::create(msg().getMsg("food_buy_give", foodName(food.id)), ItemDefine::COIN, food.price, [this, food] {
        // The coins and the food they bought go in together.
        std::string cause;
        const bool ok = runInTransaction(
            [&] {
              // useItem reports completion through its callback, and the flag records whether that
              // happened before this body ends. Without the check, the transaction could be
              // committed with no food granted.
              bool granted = false;
              UserManager::getInstance()->useItem(makeItem(ItemDefine::COIN, "", food.price), [&] {
                UserManager::getInstance()->gainItem(makeItem(ItemDefine::FOOD, food.id, 1));
                granted = true;
              });
              if (!granted) throw 1;
            },
            cause);
        if (!ok) {
          reportFailure("the food purchase", cause);
          return;
        }
        log()->print(kLogFile, __LINE__, "bought food %s for %d coins, %lld left", food.id.c_str(), food.price,
                     static_cast<long long>(countOf(ItemDefine::COIN)));
        // Refreshed before putFood, which checks the stock through HouseParam and would otherwise
        // return without feeding a food just bought for the first time.
        _param->foodUserMap[food.id] = FoodUserData::selectFoodUser(food.id);
        updateUi();
        if (_events.onBuyFood) _events.onBuyFood();
        putFood(food);
      });
  if (dialog) {
    dialog->addShowCallback([] { TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_2); }, true);
  }
  showDialog(dialog);
}

// Chooses between feeding at once and asking for a paid replacement; without stock it does
// nothing.
void HouseFoodList::putFood(const Food& food) {
  if (!_param->isHaveFood(food.id)) return;
  if (_param->isActiveFood()) {
    showFoodUpdateDialog(food.id);
    return;
  }
  putFoodExecute(food, false);
}

std::int64_t HouseFoodList::getReplacePrice() const {
  const HouseActive& active = _param->getActive(HOUSE_ACTIVE_FOOD);
  Food current;
  try {
    // A failed lookup is caught here, so a slot holding an unknown food can still be replaced, at
    // no cost.
    current = MasterCacheManager::getInstance()->getFoodMast(active.id);
  } catch (...) {
    log()->error(kLogFile, __LINE__, "the active food \"%s\" is not in the master data, replacing it costs 0",
                 active.id.c_str());
    return 0;
  }
  // Keeps the division below from dividing by zero.
  if (current.effect_sec <= 0) return 0;
  // An end time already past would give a negative difference; it counts as no time left, so the
  // price becomes 0.
  const long remaining = std::max(0L, DateUtil::getDiffSec(active.finish_time));
  // With 900 of 3600 seconds left and a coefficient of 50, the price is 0.25 * 50 = 12.5,
  // truncated to 12.
  const float price = static_cast<float>(remaining) / static_cast<float>(current.effect_sec) *
                      static_cast<float>(current.remove_price_coefficient);
  return static_cast<std::int64_t>(price);
}

void HouseFoodList::showFoodUpdateDialog(const std::string& foodId) {
  const Food food = MasterCacheManager::getInstance()->getFoodMast(foodId);
  // Fixed when the dialog opens and captured by its callback, so the player pays the price shown
  // even if time passes before the answer.
  const std::int64_t price = getReplacePrice();
  showDialog(ItemUseDialog::create(msg().getMsg("food_active_now"), ItemDefine::COIN, price, [this, food, price] {
    // Counted on confirmation, since the coins may change while the dialog is open.
    if (countOf(ItemDefine::COIN) < price) {
      showGoToShopDialog(ItemDefine::COIN);
      return;
    }
    putFoodExecute(food, false, price);
  }));
}

// Whether an active food may be replaced is settled before this call; here the slot is simply
// overwritten. Stock, slot, points and motion change together or not at all, and the events fire
// only after the commit.
void HouseFoodList::putFoodExecute(const Food& food, bool boosted, std::int64_t coinPrice) {
  const std::time_t now = GameClock::nowSeconds();
  const std::tm end = DateUtil::getTm(now + food.effect_sec);
  const float rate = boosted ? MasterCacheManager::getInstance()->house.friendly_boost_rate : 1.0f;
  // Truncated: 15 points at a rate of 1.5 give 22.5, granted as 22.
  const std::int64_t points = static_cast<std::int64_t>(static_cast<float>(food.friendly_exp) * rate);
  // Decided before any write, because both the grant inside the transaction and the reload after
  // it depend on it. Once the map holds the motion, feeding the same food again grants none.
  const bool newMotion = _param->houseMotionUserMap.count(food.house_motion_id) == 0;

  std::string cause;
  const bool ok = runInTransaction(
      [&] {
        UserManager* users = UserManager::getInstance();
        if (coinPrice > 0) users->useItem(makeItem(ItemDefine::COIN, "", coinPrice), [] {});
        bool fed = false;
        // Slot, points and motion are written in the completion of the food's spend, so none of
        // them is written unless the food was really used up.
        users->useItem(makeItem(ItemDefine::FOOD, food.id, 1), [&] {
          if (boosted) {
            const int seconds = MasterCacheManager::getInstance()->house.friendly_boost_video_sec;
            // The boost has its own slot and end time, apart from the rate applied to this
            // feeding.
            HouseUserData::updateHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "0", DateUtil::getTm(now + seconds));
          }
          HouseUserData::updateHouseActive(HOUSE_ACTIVE_FOOD, food.id, end);
          users->gainItem(makeItem(ItemDefine::FRIENDLY, "", points));
          if (newMotion) users->gainItem(makeItem(ItemDefine::SPECIAL_MOTION, food.house_motion_id, 1));
          fed = true;
        });
        // Food completes its spend at once; anything else would leave the slot unwritten.
        if (!fed) throw 1;
      },
      cause);
  if (!ok) {
    reportFailure("feeding", cause);
    return;
  }
  log()->print(kLogFile, __LINE__, "fed food %s: %lld points, %d s%s", food.id.c_str(),
               static_cast<long long>(points), food.effect_sec, newMotion ? ", a new motion" : "");
  // Memory follows only now. After a rollback the method has already returned, so these maps still
  // match what the database holds.
  _param->foodUserMap[food.id] = FoodUserData::selectFoodUser(food.id);
  _param->activeMap = HouseUserData::selectHouseActiveMap();
  if (newMotion) {
    _param->houseMotionUserMap = HouseUserData::selectHouseMotionUserMap();
    if (_events.onGetAlbum) _events.onGetAlbum();
  }
  updateUi();
  if (_events.onPutFood) _events.onPutFood(food.id, points);
}

// The type picks the item name, the question and the shop: medals lead to the medal shop, any
// other type to the item shop. The number in the message key is padded to three digits, so type 0
// gives item_type_name_000.
void HouseFoodList::showGoToShopDialog(ItemDefine::eITEM_TYPE type) {
  const bool medal = type == ItemDefine::MEDAL;
  const std::string text = msg().getMsg("not_enough", msg().getMsg(CheckedFormat::format("item_type_name_%03d",
                                                                                         static_cast<int>(type)).text)) +
                           "\n\n" + msg().getMsg(medal ? "go_to_medal_shop" : "go_to_item_shop");
  showDialog(ConfirmDialog::create(text, [this, medal](ConfirmDialog* dialog) {
    dialog->addHideCallback(
        [this, medal] {
          showDialog(ShopDialog::create(medal ? ShopDialog::MEDAL : ShopDialog::ITEM,
                                        [this](const ItemDefine::ItemInfo& granted) {
                                          if (_events.onBuyItem) _events.onBuyItem(granted);
                                        }));
        },
        true);
    dialog->hide();
  }));
}

// One callback only raises _boosted; the next one reads it, feeds at the boosted or the plain
// rate, and lowers it again so that the following video starts without it. The last callback feeds
// at the plain rate whatever the flag says.
void HouseFoodList::showBoostVideo(const std::string& foodId) {
  _boosted = false;
  const Food food = MasterCacheManager::getInstance()->getFoodMast(foodId);
  RewardedVideoConductor::getInstance().startRewardedVideo(
      AdvertiseManager::FOOD_BOOST, _param->rootNode, kDialogZOrder, msg().getMsg("goods_boost_video"), "",
      [this] { _boosted = true; },
      [this, food](bool) {
        putFoodExecute(food, _boosted);
        _boosted = false;
      },
      [this, food] { putFoodExecute(food, false); });
}

// The reward is a banner-free period, stored as the time at which it ends. It has no effect on the
// feeding, which uses the plain rate in both of the other callbacks.
void HouseFoodList::showBannerHideVideo(const std::string& foodId) {
  const Food food = MasterCacheManager::getInstance()->getFoodMast(foodId);
  RewardedVideoConductor::getInstance().startRewardedVideo(
      AdvertiseManager::BANNER_HIDE, _param->rootNode, kDialogZOrder, msg().getMsg("banner_hide_video"), "",
      [] {
        const int seconds = MasterCacheManager::getInstance()->house.banner_hide_video_sec;
        UserDefaultManager::getInstance().setLong(UserDefaultManager::BANNER_HIDE_END_TIME,
                                                  static_cast<std::int32_t>(GameClock::nowSeconds() + seconds));
      },
      [this, food](bool) { putFoodExecute(food, false); },
      [this, food] { putFoodExecute(food, false); });
}

}  // namespace house
