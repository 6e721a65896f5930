/*
 * Builds the row of goods cards and carries out buying, putting and replacing. A card's give or
 * buy tap passes whenAvailable and then giveGoods or buyGoods; both lead to putGoods, which goes
 * on to putGoodsExecute directly or through the replace dialog. Database writes run inside
 * ShopPurchase, and _param's maps are refreshed only on DONE, before the cards are redrawn and the
 * owner's final event fires. Cards and checks read those maps, so a new write needs a matching
 * refresh.
 */
#include "scene/house/HouseGoodsList.h"

#include <algorithm>

#include "data/GameEvent.h"
#include "data/GoodsUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "platform/Analyze.h"
#include "platform/AnalyzeManager.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "scene/Util.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/HouseGoodsDetailDialog.h"
#include "scene/house/HouseGoodsShelfItem.h"
#include "scene/house/HouseParam.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemUseDialog.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopUtil.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/ScrollLayer.h"
#include "ui/UiLabel.h"
#include "util/CheckedFormat.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace house {

namespace {

constexpr const char* kLogFile = "Classes/scene/house/HouseGoodsList";

Log* log() { return Singleton<Log>::getInstance(); }

const MsgManager& msg() { return MsgManager::getInstance(); }

MasterCacheManager* master() { return MasterCacheManager::getInstance(); }

// The id is turned into a number and padded to two digits for the message key, so "7" looks up
// goods_name_07.
std::string goodsName(const std::string& goodsId) {
  return msg().getMsg(CheckedFormat::format("goods_name_%02d", StringUtil::toInt(goodsId)).text);
}

}  // namespace

HouseGoodsList* HouseGoodsList::create(HouseParam* param, const Data& /*data*/, const Events& events) {
  auto* list = new HouseGoodsList();
  // Stored ahead of initCreated so that the events are in place once the list is built.
  list->_events = events;
  return initCreated(list, param);
}

bool HouseGoodsList::initList() {
  if (!engine::Node::init()) return false;
  HouseGoodsDetailDialog::Events events;
  events.onBuyItem = [this](const ItemDefine::ItemInfo& granted) {
    if (_events.onBuyItem) _events.onBuyItem(granted);
  };
  events.onLevelUp = [this](const std::string& id) {
    // The dialog has reloaded _param's goods before this event, so the card picks up the new level
    // from the map.
    for (HouseGoodsShelfItem* card : _items) {
      if (card->getGoodsId() == id) card->updateUi();
    }
    if (_events.onLevelUpGoods) _events.onLevelUpGoods(id);
  };
  _detailDialog = HouseGoodsDetailDialog::create(_param, events);
  _detailDialog->setVisible(false);
  _detailDialog->addShowCallback([] { TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_13); },
                                 false);
  // Attached to the house root and not to this list, because makeList removes all of the list's
  // children and would take the dialog along.
  _param->rootNode->addChild(_detailDialog, kDialogZOrder);
  makeList();
  return true;
}

// Event goods need both an open event and their id in that event's goods_map; `event` is looked at
// only after the lookup has succeeded. The answer can change while the cards are on screen, which
// is why whenAvailable asks again on a tap.
bool HouseGoodsList::isAvailable(const Goods& goods) {
  if (!goods.is_event_only) return true;
  GameEvent event;
  return GameEventUtil::getOpeningGameEvent(event) && event.goods_map.count(goods.id) > 0;
}

// Rebuilds the tab from nothing and leaves it hidden, so a caller that wants it on screen must
// call setActive(true) afterwards.
void HouseGoodsList::makeList() {
  removeAllChildren();
  // The pointers refer to cards under the children just removed, so they are dropped together with
  // them.
  _items.clear();
  engine::Node* content = engine::Node::create();
  for (const Goods& goods : master()->goodsVlist) {
    if (!isAvailable(goods)) continue;
    HouseGoodsShelfItem::Data data;
    data.goodsId = goods.id;
    HouseGoodsShelfItem::Events events;
    events.onGive = [this](const Goods& g) { whenAvailable(g, [this, g] { giveGoods(g); }); };
    events.onBuy = [this](const Goods& g) { whenAvailable(g, [this, g] { buyGoods(g); }); };
    events.onDetail = [this](const std::string& id) {
      // The dialog is filled before it is shown, as it still holds the goods of the last visit.
      _detailDialog->changeGoods(id);
      DialogConductor::getInstance().showWithBackKey(_detailDialog, AudioManager::SE_NONE);
    };
    HouseGoodsShelfItem* card = HouseGoodsShelfItem::create(_param, data, events);
    if (!card) continue;
    // The index is the number of cards placed so far, not the loop position, so skipped goods
    // leave no gap. Centres fall at 125, 375, 625 and so on.
    card->setPosition(static_cast<float>(_items.size()) * kCardWidth + kCardWidth / 2, kCardY);
    content->addChild(card);
    _items.push_back(card);
  }
  const size_t cards = _items.size();
  _container = engine::Node::create();
  _container->setVisible(false);
  addChild(_container);
  // The content width follows the number of cards: four give 1000 and turn scrolling on, three
  // give 750 and leave it off.
  _scrollLayer = createCardRow(content, static_cast<float>(cards) * kCardWidth,
                               cards > static_cast<size_t>(kScrollAbove), {_items.begin(), _items.end()});
  _container->addChild(_scrollLayer);
  if (cards > static_cast<size_t>(kScrollAbove)) {
    engine::Label* hint = UiLabel::create(msg().getMsg("golden_scrool"), 22, engine::Color4B(64, 64, 64, 255));
    hint->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    // Anchored at its right edge, so the text ends at 750, the width of three cards, whatever its
    // length.
    hint->setAnchorPoint(engine::Vec2(1, 0.5f));
    hint->setPosition(750, 220);
    _container->addChild(hint);
  }
}

// Needs the container from makeList, which initList has run by the time the list is handed out.
void HouseGoodsList::setActive(bool active) {
  _container->setVisible(active);
  if (active) log()->print(kLogFile, __LINE__, "goods tab: %zu cards", _items.size());
}

void HouseGoodsList::updateUi() {
  for (HouseGoodsShelfItem* card : _items) card->updateUi();
}

// Guards against a card that outlived its event. On a failed check the action is dropped, and the
// alert's callback rebuilds the row without the goods that left.
void HouseGoodsList::whenAvailable(const Goods& goods, const std::function<void()>& action) {
  if (isAvailable(goods)) {
    action();
    return;
  }
  DialogConductor::getInstance().showSimpleAlert(msg().getMsg("goods_event_out"), [this] {
    makeList();
    // makeList creates its container hidden, so the tab would stay blank without this.
    setActive(true);
  });
}

// The goods is copied into the callback because the confirmation comes later; putGoods then checks
// ownership once more.
void HouseGoodsList::giveGoods(const Goods& goods) {
  if (!_param->isHaveGoods(goods.id)) return;
  showDialog(ConfirmDialog::create(msg().getMsg("goods_give", goodsName(goods.id)), [this, goods](ConfirmDialog* dialog) {
    putGoods(goods);
    dialog->hide();
  }));
}

void HouseGoodsList::buyGoods(const Goods& goods) {
  // An early check that spares the player a confirmation they can't pay for; the purchase itself
  // can still come back with NOT_ENOUGH.
  if (countOf(goods.price_type) < goods.price) {
    showGoToShopDialog(goods.price_type);
    return;
  }
  const ItemDefine::ItemInfo price = makeItem(goods.price_type, "", goods.price);
  showDialog(ItemUseDialog::create(msg().getMsg("goods_buy_give", goodsName(goods.id)), goods.price_type, goods.price,
                                   [this, goods, price] {
                                     // The goods and every servant it attracts that the player lacks.
                                     ShopPurchase::Items grants = {makeItem(ItemDefine::GOODS, goods.id, 1)};
                                     for (const GoodsServantUpSpecific& up : goods.servant_up_specific_list) {
                                       if (!_param->servantUserMap.count(up.id)) {
                                         grants.push_back(makeItem(ItemDefine::SERVANT, up.id, 1));
                                       }
                                     }
                                     ShopPurchase::buy(
                                         price,
                                         [grants] {
                                           UserManager::getInstance()->gainItem(grants);
                                           return grants;
                                         },
                                         [this, goods, price](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
                                           if (result == ShopPurchase::NOT_ENOUGH) {
                                             showGoToShopDialog(goods.price_type);
                                             return;
                                           }
                                           if (result != ShopPurchase::DONE) return;
                                           // The report goes out under a medal event, so purchases
                                           // in another currency are left out.
                                           if (goods.price_type == ItemDefine::MEDAL) {
                                             sendAnalyzeBuyGoods(goods.id, price.qty);
                                           }
                                           log()->print(kLogFile, __LINE__, "bought goods %s for %d of item type %d",
                                                        goods.id.c_str(), goods.price, goods.price_type);
                                           // The new row must be in the map before updateUi, which
                                           // swaps the buy button for the give button, and before
                                           // putGoods, which stops if _param doesn't report the
                                           // goods as owned.
                                           _param->goodsUserMap[goods.id] = GoodsUserData::selectGoodsUser(goods.id);
                                           _param->loadServants();
                                           _param->loadServantMotions();
                                           updateUi();
                                           if (_events.onBuyGoods) _events.onBuyGoods();
                                           // Buying leads straight into putting. If other goods
                                           // are still active the player gets the replace dialog
                                           // here, and the purchase stands whatever they choose.
                                           putGoods(goods);
                                         });
                                   }));
}

void HouseGoodsList::putGoods(const Goods& goods) {
  if (!_param->isHaveGoods(goods.id)) return;
  auto slot = _param->activeMap.find(HOUSE_ACTIVE_GOODS);
  // A row whose finish time has passed counts as a free slot, so the new goods go in without a
  // price or a question.
  if (slot != _param->activeMap.end() && DateUtil::isFutureFromNow(slot->second.finish_time, true)) {
    showGoodsReplaceDialog(goods.id);
    return;
  }
  putGoodsExecute(goods);
}

// The coefficient is that of the goods being removed, not of the new one. Whole hours are counted
// and one is added: with a coefficient of 2 and 5400 seconds left, 5400 / 3600 is 1, plus 1 is 2,
// so 4 medals. Exactly 3600 seconds also count as 2.
std::int64_t HouseGoodsList::getReplacePrice() const {
  const HouseActive& active = _param->getActive(HOUSE_ACTIVE_GOODS);
  Goods current;
  try {
    current = master()->getGoodsMast(active.id);
  } catch (...) {
    log()->error(kLogFile, __LINE__, "the goods \"%s\" in the room are not in the master data, replacing them costs 0",
                 active.id.c_str());
    // A price of 0 makes putGoodsExecute take its free path, so goods missing from the master data
    // don't block the slot.
    return 0;
  }
  // Time can run out while a dialog is open; the lower bound of 0 keeps the price at one hour's
  // worth instead of letting it turn negative.
  const long remaining = std::max(0L, DateUtil::getDiffSec(active.finish_time));
  return static_cast<std::int64_t>(current.remove_medal_coefficient) * (remaining / 3600 + 1);
}

void HouseGoodsList::showGoodsReplaceDialog(const std::string& goodsId) {
  const Goods goods = master()->getGoodsMast(goodsId);
  // Fixed when the dialog opens, so the player pays the amount displayed even if another hour ends
  // before they confirm.
  const std::int64_t price = getReplacePrice();
  showDialog(ItemUseDialog::create(msg().getMsg("goods_active_now"), ItemDefine::MEDAL, price, [this, goods, price] {
    if (UserManager::getInstance()->getMedalInfo().total < price) {
      showGoToShopDialog(ItemDefine::MEDAL);
      return;
    }
    putGoodsExecute(goods, price);
  }));
}

void HouseGoodsList::putGoodsExecute(const Goods& goods, std::int64_t medalPrice) {
  auto row = _param->goodsUserMap.find(goods.id);
  // Level 1 is the fallback when the map has no row for the goods.
  const int level = row != _param->goodsUserMap.end() ? row->second.level : 1;
  const GoodsLevel* record = master()->findGoodsLevel(level);
  // Checked before any purchase starts, so neither medals nor a use of the goods are spent when
  // the reward can't be worked out.
  if (!record) {
    log()->error(kLogFile, __LINE__, "goods \"%s\" has level %d without a goods level record, not put",
                 goods.id.c_str(), level);
    return;
  }
  const std::tm end = DateUtil::getTm(GameClock::nowSeconds() + goods.effect_sec);
  ItemDefine::ItemInfo reward = goods.put_reward;
  // The same formula as HouseGoodsDetailDialog::getGain, whose figure therefore leaves out the
  // boost applied below.
  reward.qty = static_cast<std::int64_t>(static_cast<float>(goods.put_reward.qty) * record->friendly_up_rate);
  if (reward.type == ItemDefine::FRIENDLY) {
    // The boost works on the already truncated quantity. 15 at a rate of 1.5 is 22, and 22 at a
    // boost of 1.25 is 27; a single truncation at the end would give 28.
    reward.qty = static_cast<std::int64_t>(static_cast<float>(reward.qty) * _param->getFriendlyBoost());
  }
  // Decided once and shared by both lambdas, so the motion is written and announced under the same
  // condition.
  const bool newMotion = !goods.house_motion_id.empty() && !_param->houseMotionUserMap.count(goods.house_motion_id);
  const std::string id = goods.id;

  // The put's own writes: one use of the goods (its give count), the slot, the reward, the motion.
  auto put = [id, end, reward, newMotion, goods] {
    UserManager* users = UserManager::getInstance();
    bool used = false;
    users->useItem(makeItem(ItemDefine::GOODS, id, 1), [&used] { used = true; });
    // The flag stays false when the use was not carried out. Throwing then stops the put before
    // the slot, reward and motion are written.
    if (!used) throw 1;
    HouseUserData::updateHouseActive(HOUSE_ACTIVE_GOODS, id, end);
    // Truncation can bring a small reward down to 0, in which case there is nothing to gain.
    if (reward.qty > 0) users->gainItem(reward);
    if (newMotion) users->gainItem(makeItem(ItemDefine::SPECIAL_MOTION, goods.house_motion_id, 1));
    return ShopPurchase::Items();
  };
  auto done = [this, goods, reward, newMotion, medalPrice](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
    if (result == ShopPurchase::NOT_ENOUGH) {
      showGoToShopDialog(ItemDefine::MEDAL);
      return;
    }
    if (result != ShopPurchase::DONE) return;
    // A medal price means goods were removed before their time. The event fires while activeMap
    // still holds the old entry, so a listener can read what is ending.
    if (medalPrice > 0) {
      sendAnalyzeReplaceGoods(medalPrice);
      if (_events.onEndGoodsEffect) _events.onEndGoodsEffect();
    }
    _param->activeMap[HOUSE_ACTIVE_GOODS] = HouseUserData::selectHouseActive(HOUSE_ACTIVE_GOODS);
    // The put used up one of the goods, so its row is read again along with the slot.
    _param->goodsUserMap[goods.id] = GoodsUserData::selectGoodsUser(goods.id);
    if (newMotion) {
      _param->loadHouseMotions();
      if (_events.onGetAlbum) _events.onGetAlbum();
    }
    log()->print(kLogFile, __LINE__, "put goods %s: %lld of item type %d, %d s%s", goods.id.c_str(),
                 static_cast<long long>(reward.qty), reward.type, goods.effect_sec, newMotion ? ", a new motion" : "");
    updateUi();
    // Fired last, when the maps and cards are up to date, with the boosted quantity actually
    // granted.
    if (_events.onPutGoods) _events.onPutGoods(goods.id, reward.qty);
  };
  // Both paths share the same writes and the same completion; they differ only in whether medals
  // are charged along with them.
  if (medalPrice > 0) {
    ShopPurchase::buy(makeItem(ItemDefine::MEDAL, "", medalPrice), put, done);
  } else {
    ShopPurchase::grantOnly(put, done);
  }
}

// A purchase made from this offer is only passed on to the owner; the action that ran short is not
// resumed, so the player has to tap again.
void HouseGoodsList::showGoToShopDialog(ItemDefine::eITEM_TYPE type) {
  ShopUtil::startConfirmToGo(_param->rootNode, kDialogZOrder, type, "", [this](const ItemDefine::ItemInfo& granted) {
    if (_events.onBuyItem) _events.onBuyItem(granted);
  });
}

// Shares its event type with the replacement report below; the "kind" value tells the two apart.
void HouseGoodsList::sendAnalyzeBuyGoods(const std::string& goodsId, std::int64_t price) {
  AnalyzeManager::getInstance().sendAnalyze(
      AnalyzeManager::BUY_ITEM_BY_MEDAL,
      std::vector<Analyze::AnalyzeParam>{Analyze::AnalyzeParam("kind", "goods"), Analyze::AnalyzeParam("goodsId", goodsId),
                                         Analyze::AnalyzeParam("ammount", static_cast<int>(price))});
}

// `price` is the amount charged for the replacement; the goods involved are not part of the
// report.
void HouseGoodsList::sendAnalyzeReplaceGoods(std::int64_t price) {
  AnalyzeManager::getInstance().sendAnalyze(
      AnalyzeManager::BUY_ITEM_BY_MEDAL,
      std::vector<Analyze::AnalyzeParam>{Analyze::AnalyzeParam("kind", "goods_replace"),
                                         Analyze::AnalyzeParam("ammount", static_cast<int>(price))});
}

}  // namespace house
