/*
 * Shows the open trade: an offer card, an optional reward video and a scrolling list of exchanges.
 * makeContent is the hub: it finds the trade, loads its items if needed, groups them by the
 * player's rows and rebuilds both areas. A click on a card runs onTrade or onTradeForever, which
 * pay and grant through ShopPurchase; after success, closing the reward dialog leads through
 * onAfterTrade back to makeContent. Callbacks that may come late either hold the dialog with a
 * RefPtr or test the shared _alive flag before touching it.
 */
#include "shop/TradeDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <set>

#include "data/MasterCacheManager.h"
#include "data/TradeUserData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "platform/AnalyzeManager.h"
#include "platform/HttpManager.h"
#include "platform/MsgManager.h"
#include "shop/ItemRewardDialog.h"
#include "shop/ShopBanner.h"
#include "shop/ShopLabel.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopUtil.h"
#include "shop/TradeProductsNode.h"
#include "shop/TradeResourceNode.h"
#include "shop/TradeUtil.h"
#include "ui/DialogConductor.h"
#include "ui/DialogUtil.h"
#include "ui/ItemVideoButton.h"
#include "ui/ScrollLayer.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/TradeDialog";
constexpr int kCardGap = 10;
constexpr float kListWidth = 550;

const MsgManager& msg() { return MsgManager::getInstance(); }
Log* log() { return Singleton<Log>::getInstance(); }

engine::Label* makeLabel(const std::string& text, float size) {
  ShopLabel::Style style;
  style.fontSize = size;
  style.hAlign = engine::TextHAlignment::CENTER;
  return ShopLabel::create(text, style);
}

engine::Sprite* addPicture(engine::Node* parent, const char* path, float x, float y) {
  engine::Sprite* sprite = engine::Sprite::create(path);
  if (!sprite) return nullptr;
  sprite->setPosition(x, y);
  parent->addChild(sprite);
  return sprite;
}

}  // namespace

// Late answers hold their own copy of this pointer, so the flag outlives the dialog and can still
// be read after the destructor has set it to false. Unlike a RefPtr, it does not keep the dialog
// in memory.
TradeDialog::TradeDialog() : _alive(std::make_shared<bool>(true)) {}

TradeDialog::~TradeDialog() { *_alive = false; }

TradeDialog* TradeDialog::create(const TradeCallback& callback) {
  auto* dialog = new (std::nothrow) TradeDialog();
  if (!dialog) return nullptr;
  dialog->_callback = callback;
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

bool TradeDialog::init() { return Dialog::init(); }

// The nodes are all created before makeContent runs, since it positions, hides and fills them
// without null checks. The banner starts as an empty sprite and gets its texture in
// setBannerTexture.
Dialog::NodeInfo TradeDialog::getContentAreaNode() {
  engine::Node* content = engine::Node::create();
  engine::Label* title = makeLabel(msg().getMsg("trade_title"), 40);
  title->setPosition(0, 460);
  content->addChild(title);
  _banner = engine::Sprite::create();
  _banner->setPosition(0, 330);
  content->addChild(_banner);
  _resourceNode = TradeResourceNode::create();
  content->addChild(_resourceNode);
  _tradeArea = engine::Node::create();
  content->addChild(_tradeArea);
  _listArea = engine::Node::create();
  content->addChild(_listArea);
  _statusLabel = makeLabel("", 40);
  _statusLabel->setPosition(0, 0);
  content->addChild(_statusLabel);
  makeContent(true);
  return NodeInfo(content, engine::Size(kContentWidth, kContentHeight), false);
}

Dialog::NodeInfo TradeDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
}

void TradeDialog::hideEnd() { removeFromParent(); }

// With first true and no open trade, the not-open text appears at once; with first false, after an
// exchange or a load, an alert announces the end and the text follows when it closes. Each call
// reads the open trade and the player's rows afresh, which is how the dialog catches up after an
// exchange.
void TradeDialog::makeContent(bool first) {
  Trade open;
  if (!TradeUtil::getOpeningTrade(open)) {
    if (first) {
      makeNotOpenView();
    } else {
      engine::RefPtr<TradeDialog> self(this);
      DialogConductor::getInstance().showSimpleAlert(msg().getMsg("trade_disp_end"), [self] { self->makeNotOpenView(); });
    }
    return;
  }
  if (!first && _hasTrade && open.id != _trade.id) {
    engine::RefPtr<TradeDialog> self(this);
    DialogConductor::getInstance().showSimpleAlert(msg().getMsg("trade_disp_end"), [self] { self->makeContent(true); });
  }
  _trade = open;
  _hasTrade = true;

  MasterCacheManager* master = MasterCacheManager::getInstance();
  if (master->tradeItemMap.count(_trade.id) == 0) {
    // No touch mask: a read that never answers must leave the close button working.
    makeLoadingView();
    // The flag has to be tested before isRunning, because a deleted dialog cannot even be asked
    // that. Once the answer has filled the trade's entry, the repeated makeContent goes past this
    // block.
    std::shared_ptr<bool> alive = _alive;
    master->cacheTradeItem(_trade, [this, alive] {
      // A dialog that has left the screen builds nothing; the answer stays in the master cache.
      if (*alive && isRunning()) makeContent(false);
    });
    return;
  }

  // No rows at all means that nothing of this trade has been opened for the player yet, so its
  // starting items are. The rows are read again below to include them.
  if (TradeUserData::selectTradeItemUserMap(_trade.id).empty()) {
    TradeUserData::insertTradeItemUserList(_trade.id, newRowIds(_trade.first_trade_item_id_list), true);
  }
  const TradeUserData::TradeItemUserMap rows = TradeUserData::selectTradeItemUserMap(_trade.id);

  _statusLabel->setString("");
  setVisibleContent(true);
  // Without a banner the resource node and the offer move up into its place, and makeTradeListArea
  // makes the list view 500 high instead of 345.
  if (hasBanner()) {
    setBannerTexture(_trade.banner_image_url);
    _resourceNode->setPosition(150, 190);
    _tradeArea->setPosition(0, 70);
  } else {
    _banner->setVisible(false);
    _resourceNode->setPosition(150, 455);
    _tradeArea->setPosition(0, 300);
  }
  _listArea->setPosition(0, -450);

  // A row means that the item has been opened for the player. With items 1, 2 and 3 and rows for 1
  // (received) and 2 (not received), 1 goes to received, 2 to available and 3 to locked. Each
  // group keeps the order of the items.
  std::vector<TradeItem> available, received, locked;
  _tradeItemMap.clear();
  const std::vector<TradeItem>& items = master->tradeItemMap[_trade.id];
  for (const TradeItem& item : items) {
    auto row = rows.find(item.id);
    if (row == rows.end()) {
      locked.push_back(item);
    } else if (row->second.is_receive) {
      received.push_back(item);
    } else {
      available.push_back(item);
    }
    _tradeItemMap[item.id] = item;
  }

  // A trade without items shows the forever exchange's currency.
  const ItemDefine::ItemInfo& currency = items.empty() ? _trade.forever_trade_item.need : items.front().need;
  _resourceNode->updateItem(ItemDefine::ItemBasicInfo{currency.type, currency.id, currency.extraId});
  makeTradeArea(available, received);
  makeTradeListArea(locked, received);
}

// Keeps the order and drops ids that already have a row or appear twice: a, b, a, c with a row for
// b gives a, c. An item opened by two exchanges therefore keeps its first row and the received
// mark in it.
std::vector<std::string> TradeDialog::newRowIds(const std::vector<std::string>& ids) const {
  const TradeUserData::TradeItemUserMap rows = TradeUserData::selectTradeItemUserMap(_trade.id);
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const std::string& id : ids) {
    if (rows.count(id) || !seen.insert(id).second) continue;
    out.push_back(id);
  }
  return out;
}

void TradeDialog::makeNotOpenView() {
  setVisibleContent(false);
  _statusLabel->setString(msg().getMsg("trade_not_open"));
}

void TradeDialog::makeLoadingView() {
  setVisibleContent(false);
  _statusLabel->setString(msg().getMsg("trade_loading"));
}

// The loading label is the banner's sibling, so hiding the banner does not hide it; it is removed
// here or it would stay on screen with the status text. That text is left to the callers.
void TradeDialog::setVisibleContent(bool visible) {
  _banner->setVisible(visible);
  _resourceNode->setVisible(visible);
  _tradeArea->setVisible(visible);
  _listArea->setVisible(visible);
  if (!visible) {
    if (engine::Node* parent = _banner->getParent()) {
      if (engine::Node* loading = parent->getChildByName(kLoadingName)) loading->removeFromParent();
    }
  }
}

void TradeDialog::showBannerFailed() {
  engine::Node* parent = _banner->getParent();
  if (!parent) return;
  auto* label = dynamic_cast<engine::Label*>(parent->getChildByName(kLoadingName));
  if (!label) {
    label = makeLabel("", 30);
    label->setName(kLoadingName);
    label->setPosition(_banner->getPosition());
    parent->addChild(label);
  }
  label->setString(msg().getMsg("loading_fail"));
}

// A web address is served from the texture cache or downloaded, with a loading label in the
// meantime; other text is tried as a picture among the app's files. Any earlier label is removed
// first, so rebuilding does not pile them up.
void TradeDialog::setBannerTexture(const std::string& url) {
  engine::Node* parent = _banner->getParent();
  if (parent) {
    if (engine::Node* loading = parent->getChildByName(kLoadingName)) loading->removeFromParent();
  }
  if (ShopBanner::isWebAddress(url)) {
    if (engine::Texture2D* cached = engine::TextureCache::getInstance()->getTextureForKey(url)) {
      ShopBanner::giveTexture(_banner, cached);
      _banner->setVisible(true);
      return;
    }
    _banner->setVisible(false);
    if (parent) {
      engine::Label* loading = makeLabel(msg().getMsg("loading"), 30);
      loading->setName(kLoadingName);
      loading->setPosition(_banner->getPosition());
      parent->addChild(loading);
    }
    std::shared_ptr<bool> alive = _alive;
    HttpManager::getInstance().send(url, HttpManager::GET, [this, alive, url](bool ok, const HttpManager::Data& body) {
      // Decoding touches no member, so it can come before the alive test: a picture that arrives
      // after the dialog has gone is still decoded into the cache.
      engine::Texture2D* texture = ok ? ShopBanner::decodeIntoCache(body, url) : nullptr;
      if (!texture) log()->warning(kLogFile, __LINE__, "the trade banner %s did not load", url.c_str());
      if (!*alive) return;
      if (!texture) {
        showBannerFailed();
        return;
      }
      ShopBanner::giveTexture(_banner, texture);
      _banner->setVisible(true);
      if (engine::Node* p = _banner->getParent()) {
        if (engine::Node* loading = p->getChildByName(kLoadingName)) loading->removeFromParent();
      }
    });
    return;
  }
  engine::Texture2D* texture =
      ShopBanner::isAssetPath(url) ? engine::TextureCache::getInstance()->addImage(url) : nullptr;
  if (!texture) {
    log()->warning(kLogFile, __LINE__, "the trade banner %s is not a picture among the app's files", url.c_str());
    _banner->setVisible(false);
    showBannerFailed();
    return;
  }
  ShopBanner::giveTexture(_banner, texture);
  _banner->setVisible(true);
}

// Multiplies the base by the rate once per received item and cuts off the fraction: base 10, rate
// 1.5 and 2 received give 22.5, so 22. The result is -1 when no positive count comes out, as with
// base 1, rate 0.5 and 1 received, where 0.5 is cut to 0.
long long TradeDialog::videoQty(int base, float rate, int received) {
  const double qty = static_cast<double>(base) * std::pow(static_cast<double>(rate), received);
  // Converting a double outside the range of long long is undefined, so the range is checked
  // first. As a double the maximum rounds up to 2^63, one too many, hence the >= test.
  if (!std::isfinite(qty) || !(qty > 0) || qty >= static_cast<double>(std::numeric_limits<long long>::max())) return -1;
  const long long whole = static_cast<long long>(qty);
  return whole > 0 ? whole : -1;
}

void TradeDialog::makeTradeArea(const std::vector<TradeItem>& available, const std::vector<TradeItem>& received) {
  _tradeArea->removeAllChildren();
  // The old card and button have just been removed with the other children, so these pointers must
  // not keep pointing at them. Both may stay null.
  _offerCard = nullptr;
  _videoButton = nullptr;
  const bool banner = hasBanner();
  addPicture(_tradeArea, "image/common/trade/dialog_trade_separat1.png", -150, banner ? 120 : 155);
  if (available.empty()) {
    _offerCard = createProductsNodeForever(_trade.forever_trade_item, false);
  } else if (available.size() == 1) {
    _offerCard = createProductsNode(available.front(), false, false);
  }
  if (_offerCard) {
    _offerCard->setPosition(0, 0);
    _tradeArea->addChild(_offerCard);
  }
  addPicture(_tradeArea, "image/common/trade/dialog_trade_separat2.png", -85, banner ? -120 : -155);

  if (_trade.video_reward_base_qty < 1) return;
  const long long qty =
      videoQty(_trade.video_reward_base_qty, _trade.video_reward_up_rate, static_cast<int>(received.size()));
  // The offer card is already in place, so an unusable quantity costs only the video button.
  if (qty < 0) {
    log()->warning(kLogFile, __LINE__, "trade %s: the video quantity (base %d, rate %f) is no count; no video",
                   _trade.id.c_str(), _trade.video_reward_base_qty, static_cast<double>(_trade.video_reward_up_rate));
    return;
  }
  ItemVideoButton::Data data;
  // The video gives the reward item of the first available exchange, or of the forever exchange
  // when none is available, with the quantity replaced.
  data.item = available.empty() ? _trade.forever_trade_item.reward : available.front().reward;
  data.item.qty = qty;
  data.timeKey = UserDefaultManager::TRADE_VIDEO_TIME;
  data.coolDown = kVideoCoolDown;
  ItemVideoButton::Events events;
  std::shared_ptr<bool> alive = _alive;
  // The dialog is not touched until the reward alert closes, so only that inner callback tests the
  // flag.
  events.onGet = [this, alive](const ItemDefine::ItemInfo& item) {
    ItemRewardDialog* reward = ItemRewardDialog::createAlert(
        item,
        [this, alive] {
          if (*alive) _resourceNode->updateCount();
        },
        "");
    if (!reward) {
      log()->error(kLogFile, __LINE__, "no reward dialog for the trade video's item");
      return;
    }
    DialogConductor::getInstance().showTopWithBackKey(reward, AudioManager::SE_NONE);
  };
  _videoButton = ItemVideoButton::create(data, events);
  if (!_videoButton) return;
  _videoButton->setPosition(220, banner ? -125 : -160);
  _tradeArea->addChild(_videoButton);
}

// Locked items come first, then the forever card, then the received items. Cards that could not be
// created are taken out before the layout, which calls into each one.
void TradeDialog::makeTradeListArea(const std::vector<TradeItem>& locked, const std::vector<TradeItem>& received) {
  _listArea->removeAllChildren();
  _listCards.clear();
  _scrollLayer = nullptr;
  for (const TradeItem& item : locked) _listCards.push_back(createProductsNode(item, true, false));
  _listCards.push_back(createProductsNodeForever(_trade.forever_trade_item, true));
  for (const TradeItem& item : received) _listCards.push_back(createProductsNode(item, false, true));
  _listCards.erase(std::remove(_listCards.begin(), _listCards.end(), nullptr), _listCards.end());

  engine::Node* list = engine::Node::create();
  int s = 0;
  // Cards are placed from the last one upwards, because y grows upwards and the first belongs on
  // top. Heights 100 and 120 put the second card at 60 and the first at 130 + 50 = 180, with s
  // ending at 240. Testing n before lowering it stops the unsigned counter at 0.
  for (size_t n = _listCards.size(); n-- > 0;) {
    const int h = _listCards[n]->getHeight();
    _listCards[n]->setPosition(275, static_cast<float>(s + h / 2));
    list->addChild(_listCards[n]);
    s += h + kCardGap;
  }
  const float viewHeight = hasBanner() ? 345 : 500;
  // The gap above the top card is taken off, so 240 becomes 230. The view height is the minimum,
  // which also covers an empty list, where the subtraction gives -10.
  const float height = std::max(static_cast<float>(s - kCardGap), viewHeight);
  ScrollLayer::Option option;
  option.vertical = true;
  _scrollLayer = ScrollLayer::create(engine::Size(kListWidth, viewHeight), list, engine::Size(kListWidth, height), option);
  if (!_scrollLayer) return;
  _scrollLayer->setPosition(-275, 0);
  _scrollLayer->moveToTop();
  _listArea->addChild(_scrollLayer);
  for (TradeProductsNode* card : _listCards) card->setScrollTouchTest(_scrollLayer);
}

// A special icon's path is built from both ids: trade 3 and item 7 give
// image/common/trade/trade_3/trade_item_7.png.
TradeProductsNode* TradeDialog::createProductsNode(const TradeItem& item, bool locked, bool received) {
  TradeProductsNode::Data data;
  data.id = item.id;
  if (!item.reward_item_name.empty()) data.name = msg().getMsg(item.reward_item_name);
  if (item.reward_item_icon_special) {
    data.iconPath = "image/common/trade/trade_" + _trade.id + "/trade_item_" + item.id + ".png";
  }
  data.cost = item.need;
  data.reward = item.reward;
  data.locked = locked;
  data.received = received;
  TradeProductsNode::Events events;
  events.onClick = [this](const std::string& id, const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward) {
    onTrade(id, cost, reward);
  };
  return TradeProductsNode::create(data, events);
}

TradeProductsNode* TradeDialog::createProductsNodeForever(const TradeItemForever& forever, bool locked) {
  TradeProductsNode::Data data;
  // The click handler ignores this id, because the forever exchange has no row to mark.
  data.id = "0";
  data.name = msg().getMsg("trade_forever", msg().getMsg(ItemDefine::getItemNameMsgId(forever.reward)).c_str());
  data.cost = forever.need;
  data.reward = forever.reward;
  data.locked = locked;
  TradeProductsNode::Events events;
  events.onClick = [this](const std::string&, const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward) {
    onTradeForever(cost, reward);
  };
  return TradeProductsNode::create(data, events);
}

// The early check answers without starting a purchase, but buy can still report NOT_ENOUGH, so the
// result callback handles it again. The first callback marks the item received, opens its
// follow-ups and grants the reward; in the second, only DONE leads on to onAfterTrade.
void TradeDialog::onTrade(const std::string& id, const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward) {
  if (!ShopPurchase::canAfford(cost)) {
    showNotEnoughDialog(cost);
    return;
  }
  // The trade id and the follow-ups are copied now, because a rebuild can replace _trade and
  // clears _tradeItemMap.
  const std::string tradeId = _trade.id;
  auto found = _tradeItemMap.find(id);
  const std::vector<std::string> follow = found == _tradeItemMap.end() ? std::vector<std::string>() : found->second.open_id_list;
  engine::RefPtr<TradeDialog> self(this);
  ShopPurchase::buy(
      cost,
      [self, tradeId, id, follow, reward] {
        TradeUserData::updateTradeItemUserReceive(tradeId, id, true);
        if (!follow.empty()) TradeUserData::insertTradeItemUserList(tradeId, self->newRowIds(follow), true);
        return ShopPurchase::grantItem(reward);
      },
      [self, tradeId, id, cost, reward](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
        if (result == ShopPurchase::NOT_ENOUGH) return self->showNotEnoughDialog(cost);
        if (result != ShopPurchase::DONE) return ShopPurchase::showError();
        log()->print(kLogFile, __LINE__, "exchange %s of trade %s done", id.c_str(), tradeId.c_str());
        AnalyzeManager::getInstance().sendAnalyze(
            AnalyzeManager::TRADE, std::vector<Analyze::AnalyzeParam>{{"trade_id", tradeId}, {"trade_item_id", id}});
        self->onAfterTrade(cost, reward);
      });
}

// No row is written, so this exchange can be repeated for as long as the player can pay.
void TradeDialog::onTradeForever(const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward) {
  if (!ShopPurchase::canAfford(cost)) {
    showNotEnoughDialog(cost);
    return;
  }
  engine::RefPtr<TradeDialog> self(this);
  ShopPurchase::buy(
      cost, [reward] { return ShopPurchase::grantItem(reward); },
      [self, cost, reward](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
        if (result == ShopPurchase::NOT_ENOUGH) return self->showNotEnoughDialog(cost);
        if (result != ShopPurchase::DONE) return ShopPurchase::showError();
        log()->print(kLogFile, __LINE__, "the forever exchange of trade %s done", self->_trade.id.c_str());
        self->onAfterTrade(cost, reward);
      });
}

void TradeDialog::showNotEnoughDialog(const ItemDefine::ItemInfo& cost) { ShopUtil::showNotEnoughAlert(cost.type, cost.id); }

// The rebuild and the caller's callback wait for the reward dialog to close. If that dialog cannot
// be created they run at once, since the exchange has already gone through and the cards would
// otherwise show the old state.
void TradeDialog::onAfterTrade(const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward) {
  engine::RefPtr<TradeDialog> self(this);
  auto after = [self, cost, reward] {
    self->makeContent(false);
    if (self->_callback) self->_callback(cost, reward);
  };
  ItemRewardDialog* dialog = ItemRewardDialog::createAlert(reward, after, msg().getMsg("trade_complete"));
  if (!dialog) {
    log()->error(kLogFile, __LINE__, "no reward dialog for item type %d (%s) after the exchange", reward.type,
                 reward.id.c_str());
    after();
    return;
  }
  DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_REWARD_GET);
}
