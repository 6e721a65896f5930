/*
 * Asks the billing manager for the store's products, turns the answer into sorted cards in a
 * scroll list, and carries a tap on a card through purchase, grant and refresh. The product list
 * and the purchase result both arrive through callbacks, which hold a weak handle made from _self
 * and turn it into a tab pointer only when they run. makeContent hands back a content node that
 * fillContent completes once the products are known. A reported purchase goes through the static
 * onPurchaseResult, which grants through ShopUtil first and touches the tab afterwards.
 */
#include "shop/ShopMedalNode.h"

#include <algorithm>
#include <new>

#include "data/MasterCacheManager.h"
#include "engine/base/RefPtr.h"
#include "platform/AnalyzeManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "shop/ShopProductsNode.h"
#include "shop/ShopUtil.h"
#include "ui/DialogConductor.h"
#include "ui/ScrollLayer.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/ShopMedalNode";

const MsgManager& msg() { return MsgManager::getInstance(); }

// The live tab behind a weak handle, or null once it is gone.
ShopMedalNode* liveTab(const std::weak_ptr<ShopMedalNode*>& tab) {
  // Locking fails once the tab's destructor has dropped its strong reference. The raw pointer
  // outlives the lock, so use it within the same callback and do not store it.
  std::shared_ptr<ShopMedalNode*> held = tab.lock();
  return held ? *held : nullptr;
}

// A grant that failed after the store had charged is offered again, as a store error is.
void retryAfterFailedGrant() {
  Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "the purchase's grant failed; asking the store again");
  BillingManager::getInstance().purchaseRetry();
}

}  // namespace

// The shared pointer owns a small cell holding the tab's address, not the tab itself, so the
// engine's reference counting alone decides when the node is deleted.
ShopMedalNode::ShopMedalNode() : _self(std::make_shared<ShopMedalNode*>(this)) {}

// Expires the weak handles before the members and the base class are torn down, so a late answer
// finds no tab.
ShopMedalNode::~ShopMedalNode() { _self.reset(); }

ShopMedalNode* ShopMedalNode::create(const BaseEvents& events) {
  auto* node = new (std::nothrow) ShopMedalNode();
  if (node && node->init(events)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool ShopMedalNode::init(const BaseEvents& events) { return ShopTabBase::init(events); }

std::string ShopMedalNode::getItemFileName(const ShopStore& store) {
  return store.is_limit_pack ? "image/common/item/item_" + store.id + ".png" : "image/common/item/medal.png";
}

int ShopMedalNode::getDispQty(const ShopStore& store) {
  // A pack counts as one, which the card shows without a number. Medals show paid plus bonus, so
  // 100 and 20 give 120.
  return store.is_limit_pack ? 1 : store.medal_qty + store.medal_service;
}

bool ShopMedalNode::isDesable(const ShopStore& store) {
  // Only packs can be disabled; for plain medals the stored flag is not even read.
  return store.is_limit_pack &&
         UserDefaultManager::getInstance().getBool(UserDefaultManager::MEDAL_PACK_BOUGHT, store.id);
}

engine::Node* ShopMedalNode::makeContent() {
  engine::Node* content = createContentNode();
  std::vector<std::string> ids;
  for (const ShopStore& store : MasterCacheManager::getInstance()->shopStoreVlist) ids.push_back(store.id);
  std::weak_ptr<ShopMedalNode*> tab = _self;
  // The answer may come after the caller has let go of the content, so the callback retains the
  // node. The tab's own lifetime is checked separately through the weak handle.
  engine::RefPtr<engine::Node> keep(content);
  BillingManager::getInstance().getBillingList(ids, [tab, keep](const std::vector<BillingInfo>& products) {
    if (ShopMedalNode* self = liveTab(tab)) self->fillContent(keep.get(), products);
  });
  return content;
}

void ShopMedalNode::fillContent(engine::Node* content, const std::vector<BillingInfo>& products) {
  MasterCacheManager* master = MasterCacheManager::getInstance();
  struct Entry {
    ShopStore store;
    ShopProductsNode* card;
  };
  std::vector<Entry> entries;
  for (const BillingInfo& product : products) {
    ShopStore store;
    try {
      // An unknown id throws an int here; that product is logged and left out while the rest of
      // the list is still built.
      store = master->getShopStore(product.productId);
    } catch (int) {
      Singleton<Log>::getInstance()->warning(kLogFile, __LINE__, "store product %s has no master record",
                                             product.productId.c_str());
      continue;
    }
    ShopProductsNode::Data data;
    data.id = product.productId;
    data.imagePath = getItemFileName(store);
    data.qty = getDispQty(store);
    data.name = product.title;
    data.description = product.description;
    // The price is the store's own display text, so the card gets neither an item type nor an
    // icon.
    data.priceType = ItemDefine::NONE;
    data.priceText = product.dispPrice;
    data.noPriceIcon = true;
    data.disabled = isDesable(store);
    ShopProductsNode::Events events;
    const std::string id = product.productId;
    events.onClick = [this, id] { purchase(id); };
    ShopProductsNode* card = ShopProductsNode::create(data, events);
    if (!card) continue;
    _cards[id] = card;
    entries.push_back({store, card});
  }
  // The sort is stable, so cards with equal disp_order keep the order of the store's answer.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const bool aOff = a.card->getData().disabled;
    const bool bOff = b.card->getData().disabled;
    if (aOff != bOff) return !aOff;
    return a.store.disp_order < b.store.disp_order;
  });

  engine::Node* list = engine::Node::create();
  _orderedCards.clear();
  int s = 0;
  // y grows upward, so stacking starts with the last entry at the bottom. With heights 150 and 170
  // the last card sits at 85, s becomes 180, the first sits at 255 and s ends at 340.
  for (size_t n = entries.size(); n-- > 0;) {
    ShopProductsNode* card = entries[n].card;
    card->setPosition(kViewWidth / 2, static_cast<float>(s + card->getHeight() / 2));
    list->addChild(card);
    s += card->getHeight() + kCardGap;
  }
  for (const Entry& entry : entries) _orderedCards.push_back(entry.card);
  // Takes off the gap added above the top card: 340 gives 330, raised to the view's 535. An empty
  // list gives -10 and also ends at 535.
  const float height = std::max(static_cast<float>(s - kCardGap), kViewHeight);
  ScrollLayer::Option option;
  option.vertical = true;
  _scrollLayer = ScrollLayer::create(engine::Size(kViewWidth, kViewHeight), list, engine::Size(kViewWidth, height), option);
  if (!_scrollLayer) return;
  _scrollLayer->setPosition(-275, -245);
  _scrollLayer->moveToTop();
  content->addChild(_scrollLayer);
  // The cards were built before the scroll layer existed, so they can be given it only now.
  for (ShopProductsNode* card : _orderedCards) card->setScrollTouchTest(_scrollLayer);
}

void ShopMedalNode::purchase(const std::string& productId) {
  ShopStore store;
  try {
    store = MasterCacheManager::getInstance()->getShopStore(productId);
  } catch (int) {
    Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "no store product %s", productId.c_str());
    return;
  }
  std::weak_ptr<ShopMedalNode*> tab = _self;
  // The record is captured by value and the tab weakly, so granting does not depend on this object
  // when the result arrives.
  BillingManager::getInstance().purchase(productId, [store, tab](BillingManager::eRESULT_TYPE result) {
    onPurchaseResult(result, store, tab);
  });
}

void ShopMedalNode::onPurchaseResult(BillingManager::eRESULT_TYPE result, const ShopStore& store,
                                     const std::weak_ptr<ShopMedalNode*>& tab) {
  DialogConductor& dialogs = DialogConductor::getInstance();
  switch (result) {
    case BillingManager::BOUGHT:
      break;
    case BillingManager::CANCELLED:
      return;
    case BillingManager::NETWORK_ERROR:
      dialogs.showSimpleAlert(msg().getMsg("shop_error_network"));
      return;
    case BillingManager::OTHER_ERROR:
    default:
      // The retry is handed to the alert as its callback. Unknown result values take this path
      // too.
      dialogs.showSimpleAlert(msg().getMsg("shop_error"), [] { BillingManager::getInstance().purchaseRetry(); });
      return;
  }
  const std::string id = store.id;
  if (store.is_limit_pack) {
    ShopUtil::boughtLimitPack(id, [tab, id](const std::vector<ItemDefine::ItemInfo>& items) {
      // An empty list is the failure signal, so nothing is sent to analytics or announced as
      // bought before the retry.
      if (items.empty()) return retryAfterFailedGrant();
      // Sent before the tab check, so a sale is counted even when the tab is gone.
      sendAnalyze(id);
      ShopMedalNode* self = liveTab(tab);
      if (!self) return;
      const BaseEvents& events = self->getEvents();
      if (events.onMoneyChanged) events.onMoneyChanged();
      for (const ItemDefine::ItemInfo& item : items) {
        if (events.onBought) events.onBought(item);
      }
      // The pack may have no card, for example while the product list is unanswered. Indexing the
      // map instead of searching it would insert a null card.
      auto card = self->_cards.find(id);
      if (card != self->_cards.end()) card->second->updateEnable(false);
    });
    return;
  }
  ShopUtil::boughtMedal(store.medal_qty, store.medal_service, [tab, id](const ItemDefine::ItemInfo& item) {
    // A quantity of zero or less is the failure signal on this path.
    if (item.qty <= 0) return retryAfterFailedGrant();
    sendAnalyze(id);
    ShopMedalNode* self = liveTab(tab);
    if (!self) return;
    const BaseEvents& events = self->getEvents();
    if (events.onMoneyChanged) events.onMoneyChanged();
    if (events.onBought) events.onBought(item);
  });
}

// Applies a completed sale without asking the store. Only the two quantities are set; the other
// fields keep ShopStore's defaults.
void ShopMedalNode::bought(int paidQty, int bonusQty) {
  ShopStore store;
  store.medal_qty = paidQty;
  store.medal_service = bonusQty;
  onPurchaseResult(BillingManager::BOUGHT, store, _self);
}

void ShopMedalNode::boughtLimitPack(const std::string& productId) {
  // An id with no master record throws an int to the caller, whereas purchase catches it.
  ShopStore store = MasterCacheManager::getInstance()->getShopStore(productId);
  onPurchaseResult(BillingManager::BOUGHT, store, _self);
}

void ShopMedalNode::sendAnalyze(const std::string& productId) {
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "store product %s bought", productId.c_str());
  AnalyzeManager::getInstance().sendAnalyze(AnalyzeManager::SHOP_MEDAL_BUY, Analyze::AnalyzeParam("productId", productId));
}
