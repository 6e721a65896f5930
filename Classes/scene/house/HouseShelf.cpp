/*
 * Puts the care button, its mark and the shelf panel under the house root and wires them together.
 * A tap on the button opens the panel, and the panel's events come back through handlers that may
 * first hide it or switch the mark before passing the event to the owner. The root node must exist
 * before the shelf is built.
 */
#include "scene/house/HouseShelf.h"

#include "engine/2d/Node.h"
#include "scene/house/HouseNodeUtil.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseShelfUi.h"
#include "scene/house/TutorialConductor.h"
#include "ui/TouchSprite.h"

namespace house {

namespace {

// An event the owner left unset is skipped, since calling an empty std::function throws.
template <class F, class... Args>
void fire(const F& callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

HouseShelf::HouseShelf(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {
  _careButton = TouchSprite::create(kCareButtonPath, true);
  _careButton->setPosition(655, 195);
  _careButton->setClickEvent([this] { onTapCare(); });
  _param->rootNode->addChild(_careButton, kButtonZOrder);

  _careMark = HouseNodeUtil::getExclamationMark(true);
  _careMark->setPosition(695, 256);
  _careMark->setVisible(!_param->isActiveFood());
  _param->rootNode->addChild(_careMark, kButtonZOrder);

  HouseShelfUi::Events ui;
  ui.onBuyItem = [this](const ItemDefine::ItemInfo& item) { fire(_events.onBuyItem, item); };
  ui.onBuyFood = [this] { fire(_events.onBuyFood); };
  ui.onBuyGoods = [this] { fire(_events.onBuyGoods); };
  // The panel closes before the owner hears of the food, and onShelfHide comes last. _panel is
  // assigned only after these handlers are made, which works because they read it through this
  // when called.
  ui.onPutFood = [this](const std::string& id, std::int64_t points) {
    _panel->hideShelf();
    _careMark->setVisible(false);
    fire(_events.onPutFood, id, points);
    fire(_events.onShelfHide);
  };
  ui.onPutGoods = [this](const std::string& id, std::int64_t points) {
    _panel->hideShelf();
    fire(_events.onPutGoods, id, points);
    fire(_events.onShelfHide);
  };
  // The mark follows the button, so a food effect that ends while hideBtn is in force does not
  // bring the mark back alone.
  ui.onEndFoodEffect = [this] {
    _careMark->setVisible(_careButton->isVisible());
    fire(_events.onEndFoodEffect);
  };
  ui.onEndGoodsEffect = [this] { fire(_events.onEndGoodsEffect); };
  ui.onLevelUpGoods = [this](const std::string& id) { fire(_events.onLevelUpGoods, id); };
  // Unlike onPutFood, this closes the panel without firing onShelfHide; the owner gets
  // onEditGolden alone.
  ui.onEditGolden = [this] {
    _panel->hideShelf();
    _careMark->setVisible(false);
    fire(_events.onEditGolden);
  };
  ui.onPutEditGolden = [this](const std::string& id) {
    _panel->hideShelf();
    _careMark->setVisible(false);
    fire(_events.onPutEditGolden, id);
  };
  ui.onRemoveGolden = [this](const std::string& id) { fire(_events.onRemoveGolden, id); };
  ui.onUpGoldenLevel = [this](const std::string& id) { fire(_events.onUpGoldenLevel, id); };
  ui.onClose = [this] { fire(_events.onShelfHide); };
  ui.onGetAlbum = [this] { fire(_events.onGetAlbum); };
  _panel = HouseShelfUi::create(_param, HouseShelfUi::Data(), ui);
  _panel->setVisible(false);
  _param->rootNode->addChild(_panel, kPanelZOrder);
}

// Their handlers point at this shelf, so the nodes leave with it.
HouseShelf::~HouseShelf() {
  _careButton->removeFromParent();
  _careMark->removeFromParent();
  _panel->removeFromParent();
}

void HouseShelf::onTapCare() {
  _panel->showShelf(false);
  fire(_events.onShelfShow);
  TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_1);
}

void HouseShelf::update() { _panel->update(); }

void HouseShelf::updateUi() { _panel->updateUi(); }

// Does not fire onShelfShow or start the tutorial, as a tap on the care button does.
void HouseShelf::showShelf(bool keepTab) { _panel->showShelf(keepTab); }

// The mark is worked out afresh, because the active food may have changed while the buttons were
// hidden.
void HouseShelf::showBtn() {
  _careButton->setVisible(true);
  _careMark->setVisible(!_param->isActiveFood());
}

void HouseShelf::hideBtn() {
  _careButton->setVisible(false);
  _careMark->setVisible(false);
}

void HouseShelf::changeActiveFood(const std::string& foodId) { _panel->changeActiveFood(foodId); }

}  // namespace house
