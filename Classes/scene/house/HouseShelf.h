#pragma once
// The care button at the bottom right of the room, its bouncing mark (shown while no food is active) and
// the shelf panel with the food, goods and golden lists. The shelf holds no game rules: it opens and closes
// the panel, keeps the mark up to date and relays the panel's events to the controller.
#include <cstdint>
#include <functional>
#include <string>

#include "util/ItemDefine.h"

namespace engine {
class Node;
}  // namespace engine
class TouchSprite;

namespace house {

class HouseShelfUi;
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

  static constexpr const char* kCareButtonPath = "image/house/shelf/btn_care.png";
  static constexpr int kButtonZOrder = 21;
  static constexpr int kPanelZOrder = 26;

  HouseShelf(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseShelf();

  void update();
  void updateUi();
  // keepTab: reopen on the tab shown last instead of the food tab.
  void showShelf(bool keepTab);
  void showBtn();
  void hideBtn();
  void changeActiveFood(const std::string& foodId);

  TouchSprite* getCareButton() const { return _careButton; }
  engine::Node* getCareMark() const { return _careMark; }
  HouseShelfUi* getPanel() const { return _panel; }

  HouseShelf(const HouseShelf&) = delete;
  HouseShelf& operator=(const HouseShelf&) = delete;

 private:
  void onTapCare();

  HouseParam* _param;
  Events _events;
  TouchSprite* _careButton = nullptr;  // children of the house root
  engine::Node* _careMark = nullptr;
  HouseShelfUi* _panel = nullptr;
};

}  // namespace house
