#pragma once
// The care button and the shelf panel with the food, goods and golden lists. For now empty: no button,
// no panel; the controller's calls do nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "util/ItemDefine.h"

namespace house {

struct HouseParam;

class HouseShelf {
 public:
  struct Data {};
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
    std::function<void()> onBuyFood;
    std::function<void()> onBuyGoods;
    std::function<void(const std::string& foodId, std::int64_t points)> onPutFood;
    std::function<void(const std::string& goodsId, std::int64_t points)> onPutGoods;
    std::function<void()> onEndFoodEffect;
    std::function<void()> onEndGoodsEffect;
    std::function<void(const std::string& goodsId)> onLevelUpGoods;
    std::function<void()> onEditGolden;
    std::function<void(const std::string& goldenId)> onPutEditGolden;
    std::function<void(const std::string& goldenId)> onRemoveGolden;
    std::function<void(const std::string& goldenId)> onUpGoldenLevel;
    std::function<void()> onShelfShow;
    std::function<void()> onShelfHide;
    std::function<void()> onGetAlbum;
  };

  HouseShelf(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseShelf() = default;

  void update();
  void updateUi();
  // keepTab: reopen on the tab shown last instead of the food tab.
  void showShelf(bool keepTab);
  void showBtn();
  void hideBtn();
  void changeActiveFood(const std::string& foodId);

  HouseShelf(const HouseShelf&) = delete;
  HouseShelf& operator=(const HouseShelf&) = delete;

 private:
  HouseParam* _param;
  Events _events;
};

}  // namespace house
