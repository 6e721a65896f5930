#include "scene/house/HouseMenu.h"

#include "platform/LinkManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseParam.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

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
  const std::int64_t last = settings.getLong(UserDefaultManager::NEWS_OPEN_TIME);
  settings.setLong(UserDefaultManager::NEWS_OPEN_TIME, static_cast<std::int32_t>(DateUtil::getNowTime(0)));
  openNews(last);
}

void HouseMenu::onTapMenu() {
  // The menu dialog is not part of the game yet.
  Singleton<Log>::getInstance()->print("Classes/scene/house/HouseMenu", __LINE__, "menu dialog is not built");
}

}  // namespace house
