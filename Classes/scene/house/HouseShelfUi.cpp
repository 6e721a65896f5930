/*
 * Assembles the three-tab pop-up and routes its input. init lays down the two touch layers, has
 * addTab build the pictures, list and optional timer of each type into a TabNodeInfo, and then
 * opens the food tab. Taps on an inactive tab pass through onTapTab, which may refuse, to
 * changeTab, which switches all tabs off and one on. List and timer callbacks first adjust the
 * tab's own icon or mark where needed and are then forwarded to the matching handler in _events,
 * if one is set. The nodes are children of this node, while _tabMap owns just the structs that
 * point to them.
 */
#include "scene/house/HouseShelfUi.h"

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/Util.h"
#include "scene/house/HouseFoodList.h"
#include "scene/house/HouseGoldenList.h"
#include "scene/house/HouseGoodsList.h"
#include "scene/house/HouseNodeUtil.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseShelfTimerBase.h"
#include "scene/house/TutorialConductor.h"
#include "ui/AlertDialog.h"
#include "ui/DialogConductor.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"

namespace house {

namespace {
constexpr const char* kCloseButtonPath = "image/common/button/btn_close.png";
}  // namespace

// Swaps the two looks of a tab: the active pictures and panel are shown exactly when the inactive
// picture and its button are hidden. The mark and the timer are left alone, so both stay as they
// are whichever tab is open.
void HouseShelfUi::TabNodeInfo::setActive(bool active) {
  activeTab->setVisible(active);
  activeLabel->setVisible(active);
  panel->setVisible(active);
  inactiveTab->setVisible(!active);
  inactiveButton->setVisible(!active);
  list->setActive(active);
}

void HouseShelfUi::TabNodeInfo::changeHouseActive(const std::string& itemId) {
  // Golden has no timer, so the call does nothing for that tab.
  if (timer) timer->changeActive(itemId);
}

HouseShelfUi* HouseShelfUi::create(HouseParam* param, const Data& /*data*/, const Events& events) {
  auto* ui = new HouseShelfUi();
  ui->_param = param;
  ui->_events = events;
  if (!ui->init()) {
    delete ui;
    return nullptr;
  }
  ui->autorelease();
  return ui;
}

HouseShelfUi::~HouseShelfUi() = default;

bool HouseShelfUi::init() {
  if (!engine::Node::init()) return false;
  const engine::Size visible = Util::getDisplayVisibleSize();

  // A tap anywhere outside the panel closes it; the layer does not swallow.
  _outsideLayer = TouchLayer::create(visible, false);
  _outsideLayer->setPosition(375, 667);
  // Both this layer and the close button go through close(), so either way of closing raises
  // onClose.
  _outsideLayer->setClickEvent([this] { close(); });
  addChild(_outsideLayer);

  // Taps on the panel area never reach what lies behind it.
  _panelLayer = TouchLayer::create(engine::Size(visible.width, kTouchAreaHeight), engine::Vec2(0.5f, 0.5f), true);
  _panelLayer->setPosition(375, kTouchAreaY);
  addChild(_panelLayer);

  addTab(FOOD, {123, "image/house/shelf/tab/panel_buy_01.png", "image/house/shelf/tab/tab_food_01.png",
                "image/house/shelf/tab/btn_food_01.png", "image/house/shelf/tab/tab_food_02.png",
                "image/house/shelf/tab/btn_food_02.png"});
  addTab(GOODS, {375, "image/house/shelf/tab/panel_buy_02.png", "image/house/shelf/tab/tab_goods_01.png",
                 "image/house/shelf/tab/btn_goods_01.png", "image/house/shelf/tab/tab_goods_02.png",
                 "image/house/shelf/tab/btn_goods_02.png"});
  addTab(GOLDEN, {627, "image/house/shelf/tab/panel_buy_03.png", "image/house/shelf/tab/tab_golden_01.png",
                  "image/house/shelf/tab/btn_golden_01.png", "image/house/shelf/tab/tab_golden_02.png",
                  "image/house/shelf/tab/btn_golden_02.png"});

  _closeButton = TouchSprite::create(kCloseButtonPath);
  _closeButton->setPosition(375, 175);
  _closeButton->setClickEvent([this] { close(); });
  addChild(_closeButton);

  // Needs the tabs added above: changeTab looks its type up with at(), which throws if the entry
  // is missing.
  setNonActiveAll();
  changeTab(FOOD);
  return true;
}

engine::Node* HouseShelfUi::makePanelNode(const std::string& path) {
  engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
  const float height = texture ? texture->getContentSize().height : 0;
  // The stretchable part starts one pixel in, is two pixels wide and covers the full height, so
  // the picture grows in width while its height stays that of the texture.
  engine::Scale9Sprite* panel = engine::Scale9Sprite::create(path, engine::Rect(1, 0, 2, height));
  // An empty node stands in for a picture that could not be made, so addChild and setActive still
  // have a panel to work on.
  if (!panel) return engine::Node::create();
  panel->setContentSize(engine::Size(Util::getDisplayBigCoverSize().width, height));
  panel->setPosition(375, kPanelY);
  return panel;
}

// Builds one tab and files it under its type. Call it once per type: the callbacks below keep a
// pointer to the struct, and a second call would replace the entry and destroy the struct they
// point to.
void HouseShelfUi::addTab(eSHELF_TYPE type, const TabPictures& pictures) {
  auto tab = std::make_unique<TabNodeInfo>();
  const float x = pictures.x;
  tab->panel = makePanelNode(pictures.panel);
  addChild(tab->panel);

  tab->activeTab = engine::Sprite::create(pictures.activeTab);
  tab->activeTab->setPosition(x, kTabY);
  addChild(tab->activeTab);
  tab->activeLabel = engine::Sprite::create(pictures.activeLabel);
  tab->activeLabel->setPosition(x + 2, 555);
  addChild(tab->activeLabel);

  tab->inactiveTab = engine::Sprite::create(pictures.inactiveTab);
  tab->inactiveTab->setPosition(x, kTabY);
  tab->inactiveTab->setVisible(false);
  addChild(tab->inactiveTab);
  tab->inactiveButton = TouchSprite::create(pictures.inactiveButton);
  tab->inactiveButton->setPosition(x + 2, 555);
  tab->inactiveButton->setVisible(false);
  tab->inactiveButton->setClickEvent([this, type] { onTapTab(type); });
  addChild(tab->inactiveButton);

  // Taken before the unique_ptr moves into _tabMap. The move hands over ownership but leaves the
  // struct at the same address, so the lambdas can keep using this pointer while the map entry
  // exists.
  TabNodeInfo* info = tab.get();
  if (type == FOOD) {
    tab->mark = HouseNodeUtil::getExclamationMark(true);
    tab->mark->setPosition(194, 570);
    tab->mark->setScale(0.8f);
    // The mark is shown while no food is active. Putting food out hides it and the end of the food
    // timer brings it back, so these three places have to agree.
    tab->mark->setVisible(!_param->isActiveFood());
    addChild(tab->mark);

    HouseFoodList::Events events;
    events.onBuyItem = [this](const ItemDefine::ItemInfo& item) {
      if (_events.onBuyItem) _events.onBuyItem(item);
    };
    events.onBuyFood = [this] {
      if (_events.onBuyFood) _events.onBuyFood();
    };
    events.onPutFood = [this, info](const std::string& id, std::int64_t points) {
      // The icon and the mark are brought up to date before the outer handler runs, so that
      // handler finds the tab already showing the new food.
      info->changeHouseActive(id);
      info->mark->setVisible(false);
      if (_events.onPutFood) _events.onPutFood(id, points);
    };
    events.onGetAlbum = [this] {
      if (_events.onGetAlbum) _events.onGetAlbum();
    };
    tab->list = HouseFoodList::create(_param, HouseFoodList::Data(), events);
    addChild(tab->list);
    tab->timer = HouseFoodTimer::create(_param, [this, info] {
      info->mark->setVisible(true);
      if (_events.onEndFoodEffect) _events.onEndFoodEffect();
    });
    addChild(tab->timer);
  } else if (type == GOODS) {
    // Goods have no mark to show.
    tab->mark = HouseNodeUtil::getExclamationMark(true);
    tab->mark->setVisible(false);
    addChild(tab->mark);

    HouseGoodsList::Events events;
    events.onBuyItem = [this](const ItemDefine::ItemInfo& item) {
      if (_events.onBuyItem) _events.onBuyItem(item);
    };
    events.onBuyGoods = [this] {
      if (_events.onBuyGoods) _events.onBuyGoods();
    };
    events.onPutGoods = [this, info](const std::string& id, std::int64_t points) {
      info->changeHouseActive(id);
      if (_events.onPutGoods) _events.onPutGoods(id, points);
    };
    // The list and the timer below both lead to the same outer onEndGoodsEffect, so its handler
    // can be reached from either source.
    events.onEndGoodsEffect = [this] {
      if (_events.onEndGoodsEffect) _events.onEndGoodsEffect();
    };
    events.onGetAlbum = [this] {
      if (_events.onGetAlbum) _events.onGetAlbum();
    };
    events.onLevelUpGoods = [this](const std::string& id) {
      if (_events.onLevelUpGoods) _events.onLevelUpGoods(id);
    };
    tab->list = HouseGoodsList::create(_param, HouseGoodsList::Data(), events);
    addChild(tab->list);
    tab->timer = HouseGoodsTimer::create(_param, [this] {
      if (_events.onEndGoodsEffect) _events.onEndGoodsEffect();
    });
    addChild(tab->timer);
  } else {
    HouseGoldenList::Events events;
    events.onEditGolden = [this] {
      if (_events.onEditGolden) _events.onEditGolden();
    };
    events.onPutEditGolden = [this](const std::string& id) {
      if (_events.onPutEditGolden) _events.onPutEditGolden(id);
    };
    events.onRemoveGolden = [this](const std::string& id) {
      if (_events.onRemoveGolden) _events.onRemoveGolden(id);
    };
    events.onUpGoldenLevel = [this](const std::string& id) {
      if (_events.onUpGoldenLevel) _events.onUpGoldenLevel(id);
    };
    events.onBuyItem = [this](const ItemDefine::ItemInfo& item) {
      if (_events.onBuyItem) _events.onBuyItem(item);
    };
    tab->list = HouseGoldenList::create(_param, HouseGoldenList::Data(), events);
    addChild(tab->list);
  }
  _tabMap[type] = std::move(tab);
}

// Handles a tap on an inactive tab. Goods and golden also ask for their tutorial, after the
// switch, so it starts with the right tab on screen.
void HouseShelfUi::onTapTab(eSHELF_TYPE type) {
  switch (type) {
    case FOOD: changeTab(FOOD); break;
    case GOODS:
      // While the unlock flag is unset, the tap shows a message and returns before the tab changes
      // or the tutorial starts. The check belongs to the tap alone; changeTab does not repeat it.
      if (!UserDefaultManager::getInstance().getBool(UserDefaultManager::UNLOCK_GOODS_TAB)) {
        AlertDialog* alert = AlertDialog::create(MsgManager::getInstance().getMsg("no_open_goods"));
        DialogConductor::getInstance().showWithBackKey(alert, _param->rootNode, kDialogZOrder, AudioManager::SE_NONE);
        return;
      }
      changeTab(GOODS);
      TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_12);
      break;
    case GOLDEN:
      changeTab(GOLDEN);
      TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_15);
      break;
  }
}

void HouseShelfUi::close() {
  // Hidden first, so the onClose handler runs with the shelf already invisible. hideShelf by
  // itself raises no event.
  hideShelf();
  if (_events.onClose) _events.onClose();
}

void HouseShelfUi::showShelf(bool keepTab) {
  // With keepTab the shelf reopens on the tab last shown; otherwise it goes back to food.
  if (!keepTab) changeTab(FOOD);
  setVisible(true);
}

void HouseShelfUi::hideShelf() { setVisible(false); }

void HouseShelfUi::setNonActiveAll() {
  for (auto& entry : _tabMap) entry.second->setActive(false);
}

void HouseShelfUi::changeTab(eSHELF_TYPE type) {
  // Switching all tabs off first means no caller has to know which one was open, and exactly one
  // is active afterwards.
  setNonActiveAll();
  _tabMap.at(type)->setActive(true);
  _activeType = type;
}

// Steps the lists and timers of all tabs, not just the open one, so a food countdown can run out
// and report its end while another tab is shown.
void HouseShelfUi::update() {
  for (auto& entry : _tabMap) {
    entry.second->list->update();
    if (entry.second->timer) entry.second->timer->update();
  }
}

void HouseShelfUi::updateUi() {
  for (auto& entry : _tabMap) entry.second->list->updateUi();
}

// Changes just the countdown's icon; the time follows from HouseParam at the next update().
void HouseShelfUi::changeActiveFood(const std::string& foodId) { _tabMap.at(FOOD)->timer->changeActive(foodId); }

}  // namespace house
