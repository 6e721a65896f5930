/*
 * Puts the menu button on the house's root node and opens the menu dialog when it is tapped. Item
 * use and purchases chosen there go out through the Events given at construction, while the news
 * entry is handled here and ends in a link. The root node must be set before this is constructed,
 * because the button is added to it at once.
 */
#include "scene/house/HouseMenu.h"

#include "platform/LinkManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseParam.h"
#include "shop/MenuDialog.h"
#include "ui/DialogConductor.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {
namespace {

// House dialogs stand above everything in the room.
constexpr int kDialogZOrder = 28;

}  // namespace

HouseMenu::HouseMenu(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {
  _button = TouchSprite::create("image/house/menu/btn_menu.png");
  _button->setPosition(70, 179);
  _button->setClickEvent([this] { onTapMenu(); });
  _param->rootNode->addChild(_button, 21);
}

HouseMenu::~HouseMenu() = default;

void HouseMenu::showBtn() { _button->setVisible(true); }

void HouseMenu::hideBtn() { _button->setVisible(false); }

void HouseMenu::openNews(std::int64_t lastTime) {
  LinkManager::getInstance().openLink(
      LinkManager::NEWS,
      {{"last_news_show", DateUtil::convertTmToStr(static_cast<std::time_t>(lastTime), "%Y-%m-%d %H:%M:%S")}});
}

void HouseMenu::onNews() {
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  // Read before the new time is stored, otherwise the page would be told that the player looked
  // just now.
  const std::int64_t last = settings.getLong(UserDefaultManager::NEWS_OPEN_TIME);
  settings.setLong(UserDefaultManager::NEWS_OPEN_TIME, static_cast<std::int32_t>(DateUtil::getNowTime(0)));
  openNews(last);
}

void HouseMenu::onTapMenu() {
  MenuDialog* dialog = MenuDialog::create();
  if (!dialog) {
    Singleton<Log>::getInstance()->error("Classes/scene/house/HouseMenu", __LINE__, "the menu could not be built");
    return;
  }
  // The item callbacks hold their own copy of the handlers and do not need this object. The news
  // callback captures this, so the menu must still exist when it runs.
  Events events = _events;
  dialog->setUseCallback([events](ItemDefine::eITEM_TYPE type, const ItemDefine::ItemInfo& item) {
    if (events.onUseItem) events.onUseItem(type, item);
  });
  dialog->setBuyCallback([events](const ItemDefine::ItemInfo& item) {
    if (events.onBuyItem) events.onBuyItem(item);
  });
  dialog->setNewsCallback([this] { onNews(); });
  DialogConductor::getInstance().showWithBackKey(dialog, _param->rootNode, kDialogZOrder, AudioManager::SE_NONE);
}

}  // namespace house
