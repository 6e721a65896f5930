/*
 * Builds the list of owned items and badges as cards in a scroll view and runs what a card's
 * button starts. Building the content area fills maps from item or badge id to the nodes on the
 * cards, and later steps change the counts and texts through those maps without rebuilding the
 * rows. A tap on a button goes either through a check, a confirm and a spend that grants the
 * effect, or through a confirm to the item shop. Callbacks that outlast a tap hold a RefPtr to the
 * dialog, so the maps are still there when an answer arrives.
 */
#include "shop/BelongingsDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "data/BadgeUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "platform/MsgManager.h"
#include "scene/house/GameEventUtil.h"
#include "shop/ShopDialog.h"
#include "shop/ShopItemNode.h"
#include "shop/ShopLabel.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopUtil.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/DialogUtil.h"
#include "ui/NumNode.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/BelongingsDialog";
constexpr const char* kShopDir = "image/common/shop/";
constexpr int kSecondsPerHour = 3600;

const MsgManager& msg() { return MsgManager::getInstance(); }

// Fills a pattern with one number, so "item_name_%03d" and 7 give "item_name_007". A result longer
// than 63 characters is cut by snprintf, so patterns have to stay short.
std::string key(const char* pattern, int value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

// The id is text in the master but a zero-padded number in the message key, hence the atoi; an id
// that does not start with a number reads as 0.
std::string itemName(const Item& item) { return msg().getMsg(key("item_name_%03d", std::atoi(item.id.c_str()))); }

bool isListedByOpenEvent(const Item& item) {
  // One open event that lists the item's id is enough, so the search ends at the first hit.
  for (const GameEvent& event : GameEventUtil::getOpeningGameEvent()) {
    if (event.item_map.count(item.id)) return true;
  }
  return false;
}

// The friendly points of one pack; -1 when its food is unknown.
std::int64_t packQty(const Item& item) {
  // Asks for the quantity of a single pack, the same amount that one use spends.
  return ShopItemNode::getFriendlyPackQty(ItemDefine::createItemReward(item.type, 1));
}

}  // namespace

BelongingsDialog* BelongingsDialog::create(const Data& data, const Events& events) {
  auto* dialog = new (std::nothrow) BelongingsDialog();
  if (!dialog) return nullptr;
  // Both are set before init, so that they are in place for any virtual method the base class
  // calls from there.
  dialog->_data = data;
  dialog->_events = events;
  if (!dialog->init()) {
    // The dialog is not in the autorelease pool yet, so a failed init has to delete it by hand.
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

bool BelongingsDialog::init() { return Dialog::init(); }

bool BelongingsDialog::isFriendlyPack(ItemDefine::eITEM_TYPE type) {
  // A range test: it holds as long as the enum keeps the small, medium and large packs next to
  // each other with no other type between S and L.
  return type >= ItemDefine::FRIENDLY_PACK_S && type <= ItemDefine::FRIENDLY_PACK_L;
}

bool BelongingsDialog::isBoost(ItemDefine::eITEM_TYPE type) {
  return type == ItemDefine::FRIENDLY_BOOST || type == ItemDefine::FRIENDLY_BOOST_SMALL;
}

bool BelongingsDialog::isUsable(ItemDefine::eITEM_TYPE type) { return isBoost(type) || isFriendlyPack(type); }

bool BelongingsDialog::isDisp(const Item& item, std::int64_t count) {
  // This test comes before the switch, so an event-only item of an open event gets a card even
  // with a count of 0, and even if its type is hidden below.
  if (item.is_event_only && isListedByOpenEvent(item)) return true;
  switch (item.type) {
    case ItemDefine::COIN_PACK_S:
    case ItemDefine::COIN_PACK_M:
    case ItemDefine::COIN_PACK_L:
    case ItemDefine::FRIENDLY_PACK_S:
    case ItemDefine::FRIENDLY_PACK_M:
    case ItemDefine::FRIENDLY_PACK_L:
      // Packs take up a card from the first one owned; the types under default show with a count
      // of 0 too.
      return count >= 1;
    case ItemDefine::GOLDEN_MAX_PLUS:
      return false;
    default:
      return true;
  }
}

// Items other than friendly packs use their message as it stands. A pack's message takes two
// arguments in this order: the hours, then the points with currency separators. The formatted
// string is a temporary that lives until the getMsg call has returned, so its c_str() must not be
// stored for later.
std::string BelongingsDialog::makeDescription(const Item& item) {
  const std::string id = key("item_description_%03d", std::atoi(item.id.c_str()));
  if (!isFriendlyPack(item.type)) return msg().getMsg(id);
  const int hours = ShopItemNode::getFriendlyPackData(ItemDefine::createItemReward(item.type, 1)).second;
  const std::int64_t qty = packQty(item);
  return msg().getMsg(id, hours, qty < 0 ? "" : StringUtil::makeCurrencyFormat(qty).c_str());
}

// Lays a card out around its own centre, so that place() needs no more than half its height. The
// description is created before the frame is sized, because its wrapped height decides how tall
// the card becomes. The labels returned in the Card are owned by the card's node, not by the
// caller.
BelongingsDialog::Card BelongingsDialog::makeCard(const std::string& picturePath, std::int64_t count,
                                                  const std::string& name, const std::string& description) {
  Card card;
  card.node = engine::Node::create();
  engine::Sprite* header = engine::Sprite::create(std::string(kShopDir) + "dialog_shopitemframe_header.png");
  engine::Scale9Sprite* center = engine::Scale9Sprite::create(std::string(kShopDir) + "dialog_shopitemframe_center.png");
  engine::Sprite* footer = engine::Sprite::create(std::string(kShopDir) + "dialog_shopitemframe_footer.png");
  // The frame parts go in first, so the picture, the count and the texts are drawn over them. The
  // casts give the braced list one common element type.
  for (engine::Node* part : {static_cast<engine::Node*>(header), static_cast<engine::Node*>(center),
                             static_cast<engine::Node*>(footer)}) {
    if (part) card.node->addChild(part);
  }
  if (engine::Sprite* picture = engine::Sprite::create(picturePath)) {
    picture->setScale(0.8f);
    picture->setPosition(-210, 0);
    card.node->addChild(picture);
  }
  // The count shows also for 0 and 1.
  if (engine::Sprite* times = engine::Sprite::create("image/common/num/num_timer_11.png")) {
    times->setScale(0.8f);
    times->setPosition(-195, -45);
    card.node->addChild(times);
  }
  NumNode::Option option;
  option.spacing = -4;
  card.count = NumNode::create("image/common/num/num_timer_0", count, option);
  if (card.count) {
    card.count->setScale(0.8f);
    card.count->setPosition(-183, -42);
    card.node->addChild(card.count);
  }

  ShopLabel::Style nameStyle;
  nameStyle.fontSize = 35;
  nameStyle.maxLineWidth = 380;
  nameStyle.lineHeight = 40;
  nameStyle.anchor = engine::Vec2(0, 0.5f);
  engine::Label* nameLabel = ShopLabel::create(name, nameStyle);
  card.node->addChild(nameLabel);
  ShopLabel::Style descriptionStyle;
  descriptionStyle.fontSize = 25;
  descriptionStyle.color = engine::Color4B(71, 71, 71, 255);
  descriptionStyle.maxLineWidth = 380;
  descriptionStyle.lineHeight = 25;
  descriptionStyle.vAlign = engine::TextVAlignment::TOP;
  // Anchored at its top left corner, so a longer text grows downwards from a fixed start below the
  // name.
  descriptionStyle.anchor = engine::Vec2(0, 1);
  card.description = ShopLabel::create(description, descriptionStyle);
  card.node->addChild(card.description);

  // The card grows with its description. A text 50 high gives 50 + 15 + 125 = 190, so half is 95:
  // header at 82, footer at -82, the centre piece 164 high, the name at 65 and the top of the
  // description at 45.
  const int h = std::max(kMinCardHeight, static_cast<int>(card.description->getContentSize().height + 15) + kMinCardHeight);
  card.half = h / 2;
  if (header) header->setPosition(0, static_cast<float>(card.half - 13));
  if (center) center->setContentSize(engine::Size(center->getOriginalSize().width, static_cast<float>(h - 26)));
  if (footer) footer->setPosition(0, static_cast<float>(13 - card.half));
  nameLabel->setPosition(-130, static_cast<float>(card.half - 30));
  card.description->setPosition(-130, static_cast<float>(card.half - 50));
  return card;
}

// Builds the frame, then the rows, then the scroll layer around them. The order matters: the
// scroll layer needs the total height of the rows, and the buttons' touch test needs the scroll
// layer.
Dialog::NodeInfo BelongingsDialog::getContentAreaNode() {
  engine::Node* content = engine::Node::create();
  ShopLabel::Style titleStyle;
  titleStyle.fontSize = 40;
  titleStyle.hAlign = engine::TextHAlignment::CENTER;
  engine::Label* title = ShopLabel::create(msg().getMsg("dialog_title_belongings"), titleStyle);
  title->setPosition(0, 338);
  content->addChild(title);
  if (engine::Sprite* top = engine::Sprite::create(std::string(kShopDir) + "dialog_shopframe_footer.png")) {
    // The footer picture turned upside down serves as the upper edge of the frame.
    top->setRotation(180);
    top->setPosition(0, 300);
    content->addChild(top);
  }
  if (engine::Scale9Sprite* center = engine::Scale9Sprite::create(std::string(kShopDir) + "dialog_shopframe_center.png")) {
    center->setContentSize(engine::Size(center->getOriginalSize().width, 617));
    center->setPosition(0, -5);
    content->addChild(center);
  }
  if (engine::Sprite* bottom = engine::Sprite::create(std::string(kShopDir) + "dialog_shopframe_footer.png")) {
    bottom->setPosition(0, -318);
    content->addChild(bottom);
  }

  engine::Node* rows = engine::Node::create();
  int offset = 0;
  // Stacks cards downwards from y = 0 with a gap of 12; x = 275 is the middle of the 550 wide
  // view. Two cards with half 95 get their centres at -101 and -303, and offset ends at 404.
  auto place = [&rows, &offset](const Card& card) {
    card.node->setPosition(275, static_cast<float>(-(offset + card.half + 6)));
    rows->addChild(card.node);
    offset += 2 * card.half + 12;
  };
  UserManager* users = UserManager::getInstance();
  MasterCacheManager* master = MasterCacheManager::getInstance();
  for (const Item& item : master->itemVlist) {
    const std::int64_t count = users->hasItem(item.type) ? users->getNowCount(item.type) : 0;
    if (!isDisp(item, count)) continue;
    Card card = makeCard(ItemDefine::getItemImageFileName(item.type, item.id, 0), count, itemName(item),
                         makeDescription(item));
    if (isUsable(item.type)) {
      if (TouchSprite* use = TouchSprite::create(kUseButtonPath)) {
        use->setPosition(180, static_cast<float>(40 - card.half));
        // Ownership is asked again at the tap, because the count may have changed since the card
        // was built. After the last pack is used its card stays, and the same button then leads to
        // the shop.
        use->setClickEvent([this, item] {
          if (UserManager::getInstance()->hasItem(item.type)) {
            useItem(item);
          } else {
            goToShop(item);
          }
        });
        card.node->addChild(use);
        _useButtons[item.id] = use;
      }
    }
    place(card);
    // The three maps share the item id as key. _cardTypes lets refreshCount find a card when just
    // the type is known.
    _countNodes[item.id] = card.count;
    _cardTypes[item.id] = item.type;
    _descriptionLabels[item.id] = card.description;
  }
  // Read once for all badges instead of one query for each; a badge without a user row counts as
  // 0.
  const BadgeUserData::BadgeUserMap badges = BadgeUserData::selectBadgeUserMap();
  for (const Badge& badge : master->badgeVlist) {
    auto row = badges.find(badge.id);
    const std::int64_t count = row == badges.end() ? 0 : row->second.qty;
    if (!isDisp(badge, count)) continue;
    const int number = std::atoi(badge.id.c_str());
    Card card = makeCard(ItemDefine::getItemImageFileName(ItemDefine::BADGE, badge.id, 0), count,
                         msg().getMsg(key("badge_name_%02d", number)), msg().getMsg(key("badge_description_%02d", number)));
    place(card);
    _badgeCountNodes[badge.id] = card.count;
  }

  // The rows hang below their origin, so they are lifted by the full height to fill the list from
  // its top. With 404 of rows the height is still the view's 615, and the first card's centre lies
  // at 615 - 101 = 514.
  _rowsHeight = std::max(static_cast<float>(offset), kViewHeight);
  rows->setPositionY(_rowsHeight);
  engine::Node* list = engine::Node::create();
  list->addChild(rows);
  ScrollLayer::Option option;
  option.vertical = true;
  _scrollLayer = ScrollLayer::create(engine::Size(kViewWidth, kViewHeight), list, engine::Size(kViewWidth, _rowsHeight), option);
  if (_scrollLayer) {
    _scrollLayer->setPosition(-275, -315);
    _scrollLayer->moveToTop();
    content->addChild(_scrollLayer);
    for (auto& entry : _useButtons) {
      // Cards scrolled out of view keep their buttons, so a touch also has to lie inside the
      // scroll layer to count for them.
      entry.second->setAdditionalTouchTest([this](engine::Touch* t) { return _scrollLayer->isTouchInLayer(t); });
    }
  }
  return NodeInfo(content, engine::Size(kContentWidth, kContentHeight), false);
}

Dialog::NodeInfo BelongingsDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
}

// Drops the parent's reference; from then on the dialog lives as long as a pending callback still
// holds it.
void BelongingsDialog::hideEnd() { removeFromParent(); }

// Refuses a second boost while one is running, and tells the player so itself; the caller just
// stops. Friendly packs pass without a check.
bool BelongingsDialog::isUseOk(const Item& item) {
  if (!isBoost(item.type)) return true;
  const HouseActive boost = HouseUserData::selectHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST);
  if (!DateUtil::isFutureFromNow(boost.finish_time, true)) return true;
  DialogConductor::getInstance().showSimpleAlert(msg().getMsg("using_now", itemName(item).c_str()));
  return false;
}

// First step of a use; nothing is spent before the player confirms.
void BelongingsDialog::useItem(const Item& item) {
  // An unknown food gives -1 points, which must not reach the grant, so the use ends here with the
  // pack unspent.
  if (isFriendlyPack(item.type) && packQty(item) < 0) {
    Singleton<Log>::getInstance()->warning(kLogFile, __LINE__, "item %s: its pack names no known food; not used",
                                           item.id.c_str());
    return;
  }
  if (!isUseOk(item)) return;
  engine::RefPtr<BelongingsDialog> self(this);
  DialogConductor::getInstance().showSimpleConfirm(msg().getMsg("item_use_confirm", itemName(item).c_str()),
                                                   [self, item] { self->spendAndApply(item); });
}

// Treats the use as a purchase whose price is one piece of the item itself. The grant writes the
// effect, and the result callback then brings the cards and the listener up to date.
void BelongingsDialog::spendAndApply(const Item& item) {
  // What the use grants, written inside the spend's transaction.
  auto grant = [item]() -> ShopPurchase::Items {
    if (isFriendlyPack(item.type)) {
      return ShopPurchase::grantItem(ItemDefine::createItemReward(ItemDefine::FRIENDLY, packQty(item)));
    }
    // The effect holds the boost's length in hours: "2" makes the finish time 7200 seconds from
    // now.
    const std::tm finish = DateUtil::getNow(static_cast<long>(std::atoi(item.effect.c_str())) * kSecondsPerHour);
    HouseUserData::updateHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "1", finish);
    // The update changes nothing when the row does not exist yet. Reading it back shows that, and
    // the row is then inserted.
    if (HouseUserData::selectHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST).id != "1") {
      HouseUserData::insertHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "1", finish);
    }
    // A boost grants no item, so the listener later receives an empty ItemInfo.
    return {};
  };
  engine::RefPtr<BelongingsDialog> self(this);
  ShopPurchase::buy(ItemDefine::createItemReward(item.type, 1), grant,
                    [self, item](ShopPurchase::eRESULT result, const ShopPurchase::Items& granted) {
                      if (result == ShopPurchase::NOT_ENOUGH) {
                        DialogConductor::getInstance().showSimpleAlert(
                            msg().getMsg("not_enough", itemName(item).c_str()));
                        return;
                      }
                      // Any result other than DONE ends here, with counts and texts left as they
                      // were.
                      if (result != ShopPurchase::DONE) {
                        ShopPurchase::showError();
                        return;
                      }
                      BelongingsDialog* dialog = self.get();
                      dialog->refreshCount(item.type);
                      if (isFriendlyPack(item.type)) {
                        // The points in a pack's text are worked out when the text is made, so all
                        // three pack texts are made again after a use. The ids must match those of
                        // the item master; a pack that has no card is skipped.
                        const std::pair<const char*, ItemDefine::eITEM_TYPE> packs[] = {
                            {"7", ItemDefine::FRIENDLY_PACK_S}, {"8", ItemDefine::FRIENDLY_PACK_M},
                            {"9", ItemDefine::FRIENDLY_PACK_L}};
                        for (const auto& [id, type] : packs) {
                          auto label = dialog->_descriptionLabels.find(id);
                          if (label == dialog->_descriptionLabels.end()) continue;
                          try {
                            // If the lookup throws an int, this label keeps its old text and the
                            // loop goes on with the next pack.
                            label->second->setString(makeDescription(MasterCacheManager::getInstance()->getItem(type)));
                          } catch (int) {
                          }
                        }
                      }
                      const ItemDefine::ItemInfo got = granted.empty() ? ItemDefine::ItemInfo() : granted.front();
                      Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "item %s used, %lld left",
                                                           item.id.c_str(),
                                                           static_cast<long long>(UserManager::getInstance()->getNowCount(item.type)));
                      // Copied so that the alert's callback can report the use without needing the
                      // dialog.
                      auto events = dialog->_events;
                      DialogConductor::getInstance().showSimpleAlert(msg().getMsg("item_use"), [events, item, got] {
                        if (events.onUseItem) events.onUseItem(item.type, got);
                      });
                    });
}

// Writes the current count to each card of this type. A type without a card is passed over: no
// card is added until the dialog is built again.
void BelongingsDialog::refreshCount(ItemDefine::eITEM_TYPE type) {
  UserManager* users = UserManager::getInstance();
  for (const auto& [id, cardType] : _cardTypes) {
    if (cardType != type) continue;
    auto node = _countNodes.find(id);
    if (node != _countNodes.end() && node->second) node->second->updateNum(users->getNowCount(type));
  }
}

// Asks first, then opens the item shop over the same parent and z-order as this dialog.
void BelongingsDialog::goToShop(const Item& item) {
  const std::string text = msg().getMsg("not_enough", itemName(item).c_str()) + "\n\n" + msg().getMsg("go_to_item_shop");
  engine::RefPtr<BelongingsDialog> self(this);
  const Data data = _data;
  ConfirmDialog* confirm = ConfirmDialog::create(text, [self, data](ConfirmDialog* dialog) {
    // The shop is opened from the confirm's hide callback, so the callback has to be added before
    // hide() is called.
    dialog->addHideCallback(
        [self, data] {
          ShopUtil::showShopDialog(data.parent, data.zOrder, ShopDialog::ITEM,
                                   [self](const ItemDefine::ItemInfo& got) { self->onBought(got); });
        },
        false);
    dialog->hide();
  });
  if (!confirm || !_data.parent) return;
  DialogConductor::getInstance().showWithBackKey(confirm, _data.parent, _data.zOrder, AudioManager::SE_NONE);
}

// Badges share one type and are told apart by id, so their count is read from the badge's own row.
void BelongingsDialog::onBought(const ItemDefine::ItemInfo& item) {
  if (item.type == ItemDefine::BADGE) {
    auto node = _badgeCountNodes.find(item.id);
    if (node != _badgeCountNodes.end() && node->second) {
      node->second->updateNum(BadgeUserData::selectBadgeUser(item.id).qty);
    }
  } else {
    // Shop rewards carry no item master id: the card is found by the item's type.
    refreshCount(item.type);
  }
  if (_events.onBuyItem) _events.onBuyItem(item);
}
