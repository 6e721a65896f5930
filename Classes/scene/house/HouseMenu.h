#pragma once
// The menu button and the news link it leads to.
#include <cstdint>
#include <functional>

#include "util/ItemDefine.h"

class TouchSprite;

namespace house {

struct HouseParam;

class HouseMenu {
 public:
  struct Data {};
  struct Events {
    std::function<void(ItemDefine::eITEM_TYPE type, const ItemDefine::ItemInfo& item)> onUseItem;
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
  };

  HouseMenu(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseMenu();

  void update() {}
  void showBtn();
  void hideBtn();
  // Opens the news page, telling it when the player last looked (seconds since the epoch).
  void openNews(std::int64_t lastTime);
  // The menu's news entry: remembers now as the last look and opens the news with the previous one.
  void onNews();

  TouchSprite* getButton() const { return _button; }

 private:
  void onTapMenu();

  HouseParam* _param;
  Events _events;
  TouchSprite* _button = nullptr;
};

}  // namespace house
