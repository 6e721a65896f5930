#pragma once
// The food tab of the shelf: one card per food of the master data. Feeding puts the food into the room's
// food slot for its effect time and grants its affection points (and its special motion the first time);
// a food can be bought with coins and is then fed at once; replacing a food that is still active costs
// coins in proportion to the time it has left.
//
// Every action that spends writes its spend, its grants and the slot in one transaction: a failure rolls
// all of it back, reads the user counts again and leaves the room as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Food.h"
#include "scene/house/HouseShelfListBase.h"
#include "util/ItemDefine.h"

class ScrollLayer;

namespace house {

class HouseFoodShelfItem;
struct HouseParam;

class HouseFoodList : public HouseShelfListBase {
 public:
  struct Data {};
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
    std::function<void()> onBuyFood;
    std::function<void(const std::string& foodId, std::int64_t points)> onPutFood;
    std::function<void()> onGetAlbum;
  };

  static constexpr float kCardWidth = 250;
  static constexpr float kCardY = 315;
  static constexpr int kScrollAbove = 3;  // cards that fit without scrolling

  static HouseFoodList* create(HouseParam* param, const Data& data, const Events& events);

  void update() override {}
  void setActive(bool active) override { setVisible(active); }
  void updateUi() override;

  void giveFood(const Food& food);
  void buyFood(const Food& food);
  void putFood(const Food& food);
  void showFoodUpdateDialog(const std::string& foodId);
  // Feeds the food; `coinPrice` coins (a replacement's price) are spent with it.
  void putFoodExecute(const Food& food, bool boosted, std::int64_t coinPrice = 0);
  void showBoostVideo(const std::string& foodId);
  void showBannerHideVideo(const std::string& foodId);
  void showGoToShopDialog(ItemDefine::eITEM_TYPE type);

  // The coins a replacement of the active food costs now: its time left over its effect time, times its
  // coefficient, truncated; 0 when the active food's record is missing or its effect time is not positive.
  std::int64_t getReplacePrice() const;

  ScrollLayer* getScrollLayer() const { return _scrollLayer; }
  const std::vector<HouseFoodShelfItem*>& getItems() const { return _items; }
  bool isBoosted() const { return _boosted; }

 protected:
  HouseFoodList() = default;
  ~HouseFoodList() override = default;
  bool initList() override;

 private:
  void reportFailure(const char* what, const std::string& cause);

  Events _events;
  ScrollLayer* _scrollLayer = nullptr;
  std::vector<HouseFoodShelfItem*> _items;  // children of the scroll content
  bool _boosted = false;
};

}  // namespace house
