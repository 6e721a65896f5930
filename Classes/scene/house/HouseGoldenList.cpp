/*
 * Builds the golden tab: a card for each golden row of the master data in a horizontal scroll
 * layer, two panels of which one shows at a time, and one detail dialog shared by the cards. A tap
 * goes through onClickGolden, which picks the display type from what is owned and placed and
 * refills the dialog. The dialog's callbacks come back here, where they are passed on through
 * _events, with the card redrawn after a level-up or removal. Cards and count read their state
 * from HouseParam, so it has to be current before updateUi runs.
 */
#include "scene/house/HouseGoldenList.h"

#include <algorithm>

#include "data/MasterCacheManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/Util.h"
#include "scene/house/HouseGoldenDetailDialog.h"
#include "scene/house/HouseGoldenShelfItem.h"
#include "scene/house/HouseParam.h"
#include "shop/ShopUtil.h"
#include "ui/DialogConductor.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchSprite.h"
#include "ui/UiLabel.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);

constexpr const char* kLogFile = "Classes/scene/house/HouseGoldenList";

const MsgManager& msg() { return MsgManager::getInstance(); }

}  // namespace

HouseGoldenList* HouseGoldenList::create(HouseParam* param, const Data& /*data*/, const Events& events) {
  auto* list = new HouseGoldenList();
  list->_events = events;
  return initCreated(list, param);
}

bool HouseGoldenList::initList() {
  if (!engine::Node::init()) return false;
  engine::Sprite* background = engine::Sprite::create("image/house/shelf/tab/golden/panel_shelf_golden.png");
  background->setScale(2);
  background->setPosition(375, 385);
  addChild(background);

  // The callbacks hold a plain this while the dialog hangs under the house root, so the list must
  // still exist whenever the dialog fires one.
  HouseGoldenDetailDialog::Events dialogEvents;
  dialogEvents.onBuyItem = [this](const ItemDefine::ItemInfo& item) {
    if (_events.onBuyItem) _events.onBuyItem(item);
  };
  dialogEvents.onLevelUp = [this](const std::string& id) {
    auto card = _items.find(id);
    // The card reads its level from goldenUserMap, so the new level must be stored there before
    // the dialog fires this.
    if (card != _items.end()) card->second->updateUi();
    if (_events.onUpGoldenLevel) _events.onUpGoldenLevel(id);
  };
  dialogEvents.onPut = [this](const std::string& id) {
    if (_events.onPutEditGolden) _events.onPutEditGolden(id);
  };
  dialogEvents.onRemove = [this](const std::string& id) {
    // The removal is reported first because the count below is taken from snapshotGoldenMap: it
    // drops only if the handler has already taken the item out. The card's mark is cleared
    // directly, without asking the map.
    if (_events.onRemoveGolden) _events.onRemoveGolden(id);
    auto card = _items.find(id);
    if (card != _items.end()) card->second->setOnPlace(false);
    remakeNowCountLabel();
  };
  _detailDialog = HouseGoldenDetailDialog::create(_param, dialogEvents);
  _detailDialog->setVisible(false);
  _param->rootNode->addChild(_detailDialog, kDialogZOrder);

  const std::vector<Golden>& goldens = MasterCacheManager::getInstance()->goldenVlist;
  engine::Node* content = engine::Node::create();
  for (size_t i = 0; i < goldens.size(); ++i) {
    HouseGoldenShelfItem::Data data;
    data.goldenId = goldens[i].id;
    HouseGoldenShelfItem::Events cardEvents;
    cardEvents.onClick = [this](const std::string& id) { onClickGolden(id); };
    HouseGoldenShelfItem* card = HouseGoldenShelfItem::create(_param, data, cardEvents);
    // A card that cannot be built leaves a gap, since i still counts it. Centres lie at 87 + 175 *
    // i, so the third card stands at 437.
    if (!card) continue;
    card->setPosition(87 + kCardWidth * static_cast<float>(i), 90);
    content->addChild(card);
    // Keyed by id: with a duplicate id only the last card would be found here and refreshed later.
    _items[data.goldenId] = card;
  }

  // Shown once at least one golden item is owned; updateUi swaps it with _nothingNode.
  _mainNode = engine::Node::create();
  TouchSprite* shop = TouchSprite::create(kShopButtonPath);
  shop->setPosition(95, 260);
  shop->setClickEvent([this] { openShop(); });
  _mainNode->addChild(shop);
  TouchSprite* edit = TouchSprite::create(kEditButtonPath);
  edit->setPosition(255, 260);
  edit->setClickEvent([this] {
    if (_events.onEditGolden) _events.onEditGolden();
  });
  _mainNode->addChild(edit);
  engine::Label* hint = UiLabel::create(msg().getMsg("golden_scrool"), 24, engine::Color4B(64, 64, 64, 255));
  hint->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
  hint->setAnchorPoint(engine::Vec2(1, 0.5f));
  hint->setPosition(750, 283);
  _mainNode->addChild(hint);
  engine::Label* now = UiLabel::create(msg().getMsg("golden_now"), 32);
  now->setPosition(540, 245);
  _mainNode->addChild(now);
  _countLabel = UiLabel::create("", 32);
  _countLabel->setPosition(690, 244);
  _mainNode->addChild(_countLabel);
  addChild(_mainNode);

  _nothingNode = engine::Node::create();
  engine::Label* nothing = UiLabel::create(msg().getMsg("golden_nothing"), 40);
  nothing->setPosition(375, 420);
  _nothingNode->addChild(nothing);
  TouchSprite* nothingShop = TouchSprite::create(kShopButtonPath);
  nothingShop->setPosition(375, 350);
  nothingShop->setClickEvent([this] { openShop(); });
  _nothingNode->addChild(nothingShop);
  addChild(_nothingNode);

  const engine::Size visible = Util::getDisplayVisibleSize();
  // The content size ignores the scale, so the factor 2 repeats the background's setScale.
  const float height = background->getContentSize().height * 2 + 20;
  // At least as wide as the window: on a 750 wide display 4 cards need 700 and get 750, while 10
  // cards give 1750 to scroll through.
  const float width = std::max(visible.width, static_cast<float>(goldens.size()) * kCardWidth);
  ScrollLayer::Option option;
  option.horizontal = true;
  _scrollLayer = ScrollLayer::create(engine::Size(visible.width, height), content, engine::Size(width, height), option);
  // Centres the window on the 750 wide layout; a visible width of 850 puts its left edge at -50.
  _scrollLayer->setPosition((750 - visible.width) * 0.5f, 292);
  addChild(_scrollLayer);
  ScrollLayer* scroll = _scrollLayer;
  // A card scrolled out of the window still exists beside it, so its picture also asks whether the
  // touch lies within the layer. This waits until here because the cards are built before the
  // layer.
  for (auto& card : _items) {
    card.second->getPicture()->setAdditionalTouchTest(
        [scroll](engine::Touch* touch) { return scroll->isTouchInLayer(touch); });
  }

  setVisible(false);
  // Comes last, as it uses the scroll layer, both panels and the count label.
  updateUi();
  return true;
}

// Serves the shop buttons of both panels. A purchase is only passed on; the cards are not redrawn
// here.
void HouseGoldenList::openShop() {
  ShopUtil::showShopDialogTop(ShopDialog::GACHA, [this](const ItemDefine::ItemInfo& item) {
    if (_events.onBuyItem) _events.onBuyItem(item);
  });
}

void HouseGoldenList::setActive(bool active) {
  setVisible(active);
  if (!active) return;
  // What is owned is read again: a golden item can be won over the house (a shop with its own callback)
  // without the controller hearing of it, and the cards would stay grey until the house is rebuilt.
  _param->loadGolden();
  updateUi();
  // Joins id and level for the log, so items 1 at level 2 and 4 at level 1 read "1:2 4:1".
  std::string owned;
  for (const auto& row : _param->goldenUserMap) {
    owned += (owned.empty() ? "" : " ") + row.first + ":" + std::to_string(row.second.level);
  }
  // The placed count is taken from the label, which updateUi has just rewritten, so the log shows
  // what the player sees.
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "golden tab: owned [%s], %s in the room", owned.c_str(),
                                       _countLabel->getString().c_str());
}

void HouseGoldenList::updateUi() {
  const bool any = !_param->goldenUserMap.empty();
  _scrollLayer->setVisible(any);
  _mainNode->setVisible(any);
  _nothingNode->setVisible(!any);
  // With nothing owned the cards sit in the hidden scroll layer and are left as they are.
  if (any) {
    for (auto& card : _items) card.second->updateUi();
  }
  remakeNowCountLabel();
}

void HouseGoldenList::remakeNowCountLabel() {
  const int placed = static_cast<int>(_param->snapshotGoldenMap.size());
  const int max = getMaxOnPlace();
  _countLabel->setString(msg().getMsg("count_now_max", placed, max));
  _countLabel->setTextColor(placed == max ? kBlack : kRed);
}

int HouseGoldenList::getMaxOnPlace() {
  // Read anew on each call, so a changed setting counts at the next check; 2 extra places give 2 +
  // 3 = 5.
  return UserDefaultManager::getInstance().getInt(UserDefaultManager::GOLDEN_EXTRA_PLACES) + kBasePlaces;
}

bool HouseGoldenList::isMaxOnPlace() const {
  // At or above the limit, so a room holding more than the limit still counts as full.
  return static_cast<int>(_param->snapshotGoldenMap.size()) >= getMaxOnPlace();
}

void HouseGoldenList::onClickGolden(const std::string& goldenId) {
  HouseGoldenDetailDialog::eDISP_TYPE type = HouseGoldenDetailDialog::NOT_HAVE;
  // Being placed is tested before the room being full, otherwise nothing could be taken out of a
  // full room. With 3 of 3 places used, a placed item gives ON_PLACE and an owned one still on the
  // shelf gives PLACE_MAX.
  if (_param->isActiveGolden(goldenId)) {
    type = HouseGoldenDetailDialog::ON_PLACE;
  } else if (isMaxOnPlace()) {
    type = HouseGoldenDetailDialog::PLACE_MAX;
  } else if (_param->isHaveGolden(goldenId)) {
    type = HouseGoldenDetailDialog::CAN_PUT;
  }
  // The one dialog still holds the previous item, so it is refilled before it is shown.
  _detailDialog->changeGolden(goldenId, type);
  DialogConductor::getInstance().showWithBackKey(_detailDialog, AudioManager::SE_NONE);
}

}  // namespace house
