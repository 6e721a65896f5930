/*
 * Lists the products and raffle cards in a scrolling column and runs the purchase of the one
 * pressed. A click goes through a price check and a confirm dialog to ShopPurchase::buy, which is
 * given one callback that makes the goods and another that shows the outcome and tells the opener.
 * _productCards pairs each listed product with its card, so updateNowQty can find the owned count
 * to refresh. Missing master records are caught as a thrown int and lead to a product being left
 * out or shown disabled. The tab retains itself while a purchase or its closing alert is pending.
 */
#include "shop/ShopItemNode.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "platform/AnalyzeManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/ServantUtil.h"
#include "shop/ShopProductsNode.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopRaffle.h"
#include "ui/DialogConductor.h"
#include "ui/ScrollLayer.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/ShopItemNode";
constexpr const char* kRaffleImage = "image/common/shop/raffle/shop_raffle.png";

// The pattern must take exactly one int, and the result is cut at 63 characters. "badge_name_%02d"
// with 7 gives "badge_name_07".
std::string key(const char* pattern, int value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

const MsgManager& msg() { return MsgManager::getInstance(); }

// Relies on the small to large packs having neighbouring enum values; a type inserted between them
// would count as a pack. The friendly packs below follow the same rule.
bool isCoinPack(ItemDefine::eITEM_TYPE type) { return type >= ItemDefine::COIN_PACK_S && type <= ItemDefine::COIN_PACK_L; }
bool isFriendlyPack(ItemDefine::eITEM_TYPE type) {
  return type >= ItemDefine::FRIENDLY_PACK_S && type <= ItemDefine::FRIENDLY_PACK_L;
}

// Whether an open game event lists the product.
bool isListedByOpenEvent(const std::string& id) {
  for (const GameEvent& event : GameEventUtil::getOpeningGameEvent()) {
    if (event.shop_set.count(id)) return true;
  }
  return false;
}

}  // namespace

ShopItemNode* ShopItemNode::create(const BaseEvents& events) {
  auto* node = new (std::nothrow) ShopItemNode();
  if (node && node->init(events)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool ShopItemNode::init(const BaseEvents& events) { return ShopTabBase::init(events); }

// Puts event products first, then the raffle, then the other products, each group in master order.
// Heights must be known before positions, and positions before the scroll layer, which needs the
// height of the whole list.
engine::Node* ShopItemNode::makeContent() {
  MasterCacheManager* master = MasterCacheManager::getInstance();
  std::vector<ShopProductsNode*> eventCards;
  std::vector<ShopProductsNode*> plainCards;
  for (const Shop& product : master->shopVlist) {
    if (product.is_event_only && !isListedByOpenEvent(product.id)) continue;
    ShopProductsNode* card = makeProductCard(product);
    // A product turned down here gets no entry, so each product in _productCards has at least one
    // reward. updateNowQty depends on that.
    if (!card) continue;
    _productCards.emplace_back(product, card);
    (product.is_event_only ? eventCards : plainCards).push_back(card);
  }

  // When nothing can be drawn the raffle cards are still listed, but disabled.
  const bool drawable = ShopRaffle::isDrawable(master->raffleVlist);
  std::vector<ShopProductsNode*> raffleCards;
  if (ShopProductsNode* one = makeRaffleCard(1, drawable)) raffleCards.push_back(one);
  std::int64_t coins = 0;
  // If the coins cannot be read they count as 0, and the rest of the list is still built.
  try {
    coins = UserManager::getInstance()->getNowCount(ItemDefine::COIN);
  } catch (...) {
  }
  const int count = ShopRaffle::multiDrawCount(coins);
  // A count of 1 would only repeat the single-draw card. The count is worked out when the list is
  // built and stays in the card's click handler.
  if (count >= 2) {
    if (ShopProductsNode* many = makeRaffleCard(count, drawable)) raffleCards.push_back(many);
  }

  _cards = eventCards;
  _cards.insert(_cards.end(), raffleCards.begin(), raffleCards.end());
  _cards.insert(_cards.end(), plainCards.begin(), plainCards.end());

  engine::Node* list = engine::Node::create();
  std::vector<int> heights;
  for (ShopProductsNode* card : _cards) heights.push_back(card->getHeight());
  float height = kViewHeight;
  const std::vector<float> ys = stackPositions(heights, &height);
  for (size_t n = 0; n < _cards.size(); ++n) {
    _cards[n]->setPosition(kViewWidth / 2, ys[n]);
    list->addChild(_cards[n]);
  }
  ScrollLayer::Option option;
  option.vertical = true;
  _scrollLayer = ScrollLayer::create(engine::Size(kViewWidth, kViewHeight), list, engine::Size(kViewWidth, height), option);
  engine::Node* content = createContentNode();
  if (_scrollLayer) {
    _scrollLayer->setPosition(-275, -310);
    // The list's origin is at its bottom, so it has to be moved for the first card to be in view.
    _scrollLayer->moveToTop();
    content->addChild(_scrollLayer);
    // The cards are made before the scroll layer exists, so they are given it afterwards.
    for (ShopProductsNode* card : _cards) card->setScrollTouchTest(_scrollLayer);
  }
  return content;
}

// Shows the product's first reward only, the same one that onBuy grants. Returns null, with a
// warning, when there is no reward or its master record is missing; makeContent then skips the
// product.
ShopProductsNode* ShopItemNode::makeProductCard(const Shop& product) {
  Log* log = Singleton<Log>::getInstance();
  if (product.reward_vlist.empty()) {
    log->warning(kLogFile, __LINE__, "shop product %s has no reward; not listed", product.id.c_str());
    return nullptr;
  }
  const ItemDefine::ItemInfo& reward = product.reward_vlist.front();
  MasterCacheManager* master = MasterCacheManager::getInstance();
  ShopProductsNode::Data data;
  data.priceType = product.pay_type;
  data.priceQty = product.pay_qty;
  data.qty = static_cast<int>(reward.qty);
  try {
    if (reward.type == ItemDefine::BADGE) {
      const Badge badge = master->getBadge(reward.id);
      // The id is turned into a number so that it can be padded in the message key: badge "7"
      // reads "badge_name_07".
      const int id = std::atoi(badge.id.c_str());
      data.imagePath = ItemDefine::getItemImageFileName(ItemDefine::BADGE, badge.id, 0);
      data.name = msg().getMsg(key("badge_name_%02d", id));
      data.description = msg().getMsg(key("badge_description_%02d", id));
      data.nowQty = UserManager::getInstance()->getNowCount(ItemDefine::BADGE, badge.id);
    } else {
      const Item item = master->getItem(reward.type);
      const int id = std::atoi(item.id.c_str());
      data.imagePath = ItemDefine::getItemImageFileName(reward.type, item.id, 0);
      data.name = msg().getMsg(key("item_name_%03d", id));
      const std::string description = key("item_description_%03d", id);
      if (isCoinPack(reward.type)) {
        // The effect string of a coin pack is the coins in one pack; the description shows that
        // amount and the card's qty tells how many packs are sold.
        data.description =
            msg().getMsg(description, StringUtil::makeCurrencyFormat(std::atoi(item.effect.c_str())).c_str());
      } else if (isFriendlyPack(reward.type)) {
        const std::int64_t points = getFriendlyPackQty(reward);
        // The item record was already found above, so this second lookup gives the hours even when
        // the food is missing and the points are -1.
        const int hours = getFriendlyPackData(reward).second;
        // Without its food the pack's amount is unknown: shown without it and not sold.
        data.description = msg().getMsg(description, hours,
                                        points < 0 ? "" : StringUtil::makeCurrencyFormat(points).c_str());
        data.disabled = points < 0;
      } else if (reward.type == ItemDefine::GOLDEN_MAX_PLUS) {
        data.description = msg().getMsg(description);
      } else {
        data.description = msg().getMsg(description);
        // The inner catch is needed because an int thrown by this lookup would otherwise reach the
        // outer handler and drop the product from the list. Here it only means an owned count of
        // 0.
        try {
          data.nowQty = UserManager::getInstance()->getItem(reward.type).qty;
        } catch (...) {
          data.nowQty = 0;
        }
      }
    }
  } catch (int) {
    log->warning(kLogFile, __LINE__, "shop product %s: no master record of its reward (type %d, id %s); not listed",
                 product.id.c_str(), reward.type, reward.id.c_str());
    return nullptr;
  }
  ShopProductsNode::Events events;
  const std::string name = data.name;
  // Name and product are captured by copy, so the click does not depend on the master list or on
  // data.
  events.onClick = [this, name, product] { onClickBuy(name, product); };
  return ShopProductsNode::create(data, events);
}

// The price is count times kPricePerDraw, and onClickBuyRaffle and onBuyRaffle work it out again.
// The three must stay alike, or the card would show a price other than the one charged.
ShopProductsNode* ShopItemNode::makeRaffleCard(int count, bool enabled) {
  ShopProductsNode::Data data;
  data.imagePath = kRaffleImage;
  data.name = msg().getMsg("raffle_exec");
  data.description = msg().getMsg("raffle_exec_description");
  data.qty = count;
  data.priceType = ItemDefine::COIN;
  data.priceQty = count * ShopRaffle::kPricePerDraw;
  data.disabled = !enabled;
  ShopProductsNode::Events events;
  events.onClick = [this, count] { onClickBuyRaffle(count); };
  return ShopProductsNode::create(data, events);
}

void ShopItemNode::showNotEnough(ItemDefine::eITEM_TYPE type) {
  DialogConductor::getInstance().showSimpleAlert(
      msg().getMsg("not_enough", msg().getMsg(key("item_type_name_%03d", type)).c_str()));
}

// Checks the price before asking, so the player is not made to confirm something out of reach. The
// result of the purchase is still checked in onBuy, as the balance may differ by then.
void ShopItemNode::onClickBuy(const std::string& name, const Shop& product) {
  if (!ShopPurchase::canAfford(ItemDefine::createItemReward(product.pay_type, product.pay_qty))) {
    showNotEnough(product.pay_type);
    return;
  }
  DialogConductor::getInstance().showSimpleConfirm(msg().getMsg("item_buy_confirm", name.c_str()),
                                                   [this, product] { onBuy(product); });
}

// Price and reward are copied into the callbacks, so they stay valid after product has gone.
void ShopItemNode::onBuy(const Shop& product) {
  if (product.reward_vlist.empty()) return;
  const ItemDefine::ItemInfo price = ItemDefine::createItemReward(product.pay_type, product.pay_qty);
  const ItemDefine::ItemInfo reward = product.reward_vlist.front();
  // Packs are turned into their contents at once: the pack itself is never stored.
  auto grant = [reward]() -> ShopPurchase::Items {
    if (isCoinPack(reward.type)) {
      const Item item = MasterCacheManager::getInstance()->getItem(reward.type);
      // An effect of "5000" with a reward qty of 2 grants 10000 coins.
      return ShopPurchase::grantItem(
          ItemDefine::createItemReward(ItemDefine::COIN, std::atoll(item.effect.c_str()) * reward.qty));
    }
    if (isFriendlyPack(reward.type)) {
      const std::int64_t points = getFriendlyPackQty(reward);
      // Throws rather than returning an empty list, because the result callback takes an empty
      // list on success to mean the reward itself.
      if (points < 0) throw -1;
      return ShopPurchase::grantItem(ItemDefine::createItemReward(ItemDefine::FRIENDLY, points * reward.qty));
    }
    // Nothing is stored at this point; the extra places are written to the settings in the result
    // callback, once the purchase has succeeded.
    if (reward.type == ItemDefine::GOLDEN_MAX_PLUS) return {reward};
    return ShopPurchase::grantItem(reward);
  };
  // Keeps the tab alive until the result callback has run, whose last line releases it on all
  // three outcomes.
  retain();
  ShopPurchase::buy(price, grant, [this, price, reward](ShopPurchase::eRESULT result, const ShopPurchase::Items& granted) {
    if (result == ShopPurchase::NOT_ENOUGH) {
      showNotEnough(price.type);
    } else if (result == ShopPurchase::FAILED) {
      ShopPurchase::showError();
    } else {
      if (reward.type == ItemDefine::GOLDEN_MAX_PLUS) {
        UserDefaultManager& settings = UserDefaultManager::getInstance();
        // Adds to the stored number, so repeated purchases build up: 2 places and a reward of 1
        // make 3.
        settings.setInt(UserDefaultManager::GOLDEN_EXTRA_PLACES,
                        settings.getInt(UserDefaultManager::GOLDEN_EXTRA_PLACES) + static_cast<int>(reward.qty));
      }
      sendAnalyze(price, reward);
      // For a pack this is the coins or friendly points granted, so the opener hears of the
      // contents and not of the pack.
      const ItemDefine::ItemInfo got = granted.empty() ? reward : granted.front();
      // Packs and extra places are made without an owned count on their cards, so there is nothing
      // to refresh for them.
      const bool plain = !isCoinPack(reward.type) && !isFriendlyPack(reward.type) &&
                         reward.type != ItemDefine::GOLDEN_MAX_PLUS;
      // A second hold for the alert, since the first ends with this callback while the alert may
      // still be open.
      retain();
      DialogConductor::getInstance().showSimpleAlert(msg().getMsg("shop_item_success"), [this, got, plain] {
        if (getEvents().onMoneyChanged) getEvents().onMoneyChanged();
        if (getEvents().onBought) getEvents().onBought(got);
        if (plain) updateNowQty(got);
        release();
      });
    }
    release();
  });
}

// Type, id and extra id must all match, and only the first matching card is updated. An item that
// is not on sale, such as a raffle prize, matches no card and changes nothing.
void ShopItemNode::updateNowQty(const ItemDefine::ItemInfo& item) {
  for (const auto& [product, card] : _productCards) {
    const ItemDefine::ItemInfo& reward = product.reward_vlist.front();
    if (reward.type == item.type && reward.id == item.id && reward.extraId == item.extraId) {
      card->updateNowQty(item.qty);
      return;
    }
  }
}

void ShopItemNode::onClickBuyRaffle(int count) {
  if (!ShopPurchase::canAfford(ItemDefine::createItemReward(ItemDefine::COIN, count * ShopRaffle::kPricePerDraw))) {
    showNotEnough(ItemDefine::COIN);
    return;
  }
  DialogConductor::getInstance().showSimpleConfirm(msg().getMsg("raffle_exec_confirm", count),
                                                   [this, count] { onBuyRaffle(count); });
}

void ShopItemNode::onBuyRaffle(int count) {
  // Checked again before the spend, so that no coins are taken when there is no prize to draw.
  if (!ShopRaffle::isDrawable(MasterCacheManager::getInstance()->raffleVlist)) {
    Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "the raffle has no prize to draw");
    ShopPurchase::showError();
    return;
  }
  const ItemDefine::ItemInfo price = ItemDefine::createItemReward(ItemDefine::COIN, count * ShopRaffle::kPricePerDraw);
  retain();
  // The drawing itself happens in the grant step, and the prizes come back to the result callback
  // as its items.
  ShopPurchase::buy(price, [this, count] { return onExecRaffle(count); },
                    [this](ShopPurchase::eRESULT result, const ShopPurchase::Items& rewards) {
                      if (result == ShopPurchase::NOT_ENOUGH) {
                        showNotEnough(ItemDefine::COIN);
                      } else if (result == ShopPurchase::FAILED) {
                        ShopPurchase::showError();
                      } else {
                        retain();
                        DialogConductor::getInstance().showSimpleAlert(ShopRaffle::makeResultText(rewards), [this, rewards] {
                          // The opener is told of each prize separately, then once of the money.
                          // This waits for the alert's callback, which is why the tab is retained
                          // a second time above.
                          for (const ItemDefine::ItemInfo& item : rewards) {
                            if (getEvents().onBought) getEvents().onBought(item);
                            updateNowQty(item);
                          }
                          if (getEvents().onMoneyChanged) getEvents().onMoneyChanged();
                          release();
                        });
                      }
                      release();
                    });
}

// Draws the numbers, turns them into prizes and grants the rewards collected from them. An empty
// selection throws, so it cannot pass for a raffle that succeeded with no rewards.
std::vector<ItemDefine::ItemInfo> ShopItemNode::onExecRaffle(int count) {
  const std::vector<Raffle>& raffles = MasterCacheManager::getInstance()->raffleVlist;
  const auto prizes = ShopRaffle::selectPrizes(raffles, ShopRaffle::drawNumbers(raffles, count));
  if (prizes.empty()) throw -1;
  return ShopPurchase::grantItems(ShopRaffle::collectRewards(raffles, prizes));
}

// Works from the last card upwards, because y grows upwards and the first card belongs on top.
// With heights 100 and 60 and a gap of 10, the last card is centred at 30 and the first at 70 + 50
// = 120, making a list 170 high. The gap after the top card is taken off again, and a list shorter
// than the view, or an empty one, gets the view's height.
std::vector<float> ShopItemNode::stackPositions(const std::vector<int>& heights, float* listHeight) {
  std::vector<float> ys(heights.size());
  int s = 0;
  for (size_t n = heights.size(); n-- > 0;) {
    ys[n] = static_cast<float>(s + heights[n] / 2);
    s += heights[n] + kCardGap;
  }
  if (listHeight) *listHeight = std::max(static_cast<float>(s - kCardGap), kViewHeight);
  return ys;
}

// A product type without a case here is reported as "shop_unknown", so a new kind of product needs
// its own line.
std::string ShopItemNode::getAnalyzeKind(ItemDefine::eITEM_TYPE type) {
  switch (type) {
    case ItemDefine::FRIENDLY_BOOST: return "shop_friendly_boost";
    case ItemDefine::GOODS_TICKET: return "shop_goods_ticket";
    case ItemDefine::COIN_PACK_S: return "shop_coinpack_s";
    case ItemDefine::COIN_PACK_M: return "shop_coinpack_m";
    case ItemDefine::COIN_PACK_L: return "shop_coinpack_l";
    case ItemDefine::FRIENDLY_BOOST_SMALL: return "shop_friendly_boost_small";
    case ItemDefine::FRIENDLY_PACK_S: return "shop_friendlypack_s";
    case ItemDefine::FRIENDLY_PACK_M: return "shop_friendlypack_m";
    case ItemDefine::FRIENDLY_PACK_L: return "shop_friendlypack_l";
    case ItemDefine::BADGE: return "shop_badge";
    default: return "shop_unknown";
  }
}

void ShopItemNode::sendAnalyze(const ItemDefine::ItemInfo& price, const ItemDefine::ItemInfo& reward) {
  // The event counts medals spent, so purchases paid for in another currency are not reported.
  if (price.type != ItemDefine::MEDAL) return;
  std::vector<Analyze::AnalyzeParam> params;
  params.emplace_back("kind", getAnalyzeKind(reward.type));
  // The kind is the same for every badge, so the id is sent along to tell them apart.
  if (reward.type == ItemDefine::BADGE) params.emplace_back("badgeId", reward.id);
  params.emplace_back("ammount", static_cast<int>(price.qty));
  AnalyzeManager::getInstance().sendAnalyze(AnalyzeManager::BUY_ITEM_BY_MEDAL, params);
}

// The effect holds a food id and a number of hours with a colon between: "12:3" gives "12" and 3.
// Without a colon the whole text is the id and the hours are 0. A missing item record is not
// caught here but passed on to the caller.
std::pair<std::string, int> ShopItemNode::getFriendlyPackData(const ItemDefine::ItemInfo& item) {
  const Item record = MasterCacheManager::getInstance()->getItem(item.type);
  const std::string& effect = record.effect;
  const size_t colon = effect.find(':');
  if (colon == std::string::npos) return {effect, 0};
  return {effect.substr(0, colon), std::atoi(effect.c_str() + colon + 1)};
}

// Gives the friendly points of one pack, worked out from its hours in frames and the food's appear
// frame. A missing item or food record gives -1, which makeProductCard shows as a disabled card
// and onBuy refuses to grant; callers must test for it before multiplying.
std::int64_t ShopItemNode::getFriendlyPackQty(const ItemDefine::ItemInfo& item) {
  try {
    const auto [foodId, hours] = getFriendlyPackData(item);
    const Food food = MasterCacheManager::getInstance()->getFoodMast(foodId);
    // Widened before the multiplication, so that a long time in frames does not overflow an int.
    return ServantUtil::getTimeServantFriendly(static_cast<std::int64_t>(hours) * kFramesPerHour,
                                               food.servant_appear_frame);
  } catch (int) {
    Singleton<Log>::getInstance()->warning(kLogFile, __LINE__, "friendly pack of type %d: no item or food record",
                                           item.type);
    return -1;
  }
}
