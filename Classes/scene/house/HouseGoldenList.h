#pragma once
// The golden tab of the shelf: a scrolling row of every golden item of the master data (owned ones in
// colour with their level), the count of placed items against the room's limit, a shop button opening the
// golden gacha and an edit button starting the room's edit mode. A tap on an owned item opens its detail.
#include <functional>
#include <map>
#include <string>

#include "scene/house/HouseShelfListBase.h"
#include "util/ItemDefine.h"

class ScrollLayer;

namespace engine {
class Label;
}  // namespace engine

namespace house {

class HouseGoldenDetailDialog;
class HouseGoldenShelfItem;
struct HouseParam;

class HouseGoldenList : public HouseShelfListBase {
 public:
  struct Data {};
  struct Events {
    std::function<void()> onEditGolden;
    std::function<void(const std::string& goldenId)> onPutEditGolden;
    std::function<void(const std::string& goldenId)> onRemoveGolden;
    std::function<void(const std::string& goldenId)> onUpGoldenLevel;
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
  };

  static constexpr int kBasePlaces = 3;
  static constexpr float kCardWidth = 175;
  static constexpr const char* kShopButtonPath = "image/house/shelf/tab/golden/btn_golden_shop.png";
  static constexpr const char* kEditButtonPath = "image/house/shelf/tab/golden/btn_golden_edit.png";

  static HouseGoldenList* create(HouseParam* param, const Data& data, const Events& events);

  void update() override {}
  void setActive(bool active) override;
  void updateUi() override;

  void remakeNowCountLabel();
  // 3 and the places bought (setting 25).
  static int getMaxOnPlace();
  bool isMaxOnPlace() const;
  void onClickGolden(const std::string& goldenId);

  HouseGoldenDetailDialog* getDetailDialog() const { return _detailDialog; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }
  const Events& getEvents() const { return _events; }
  const std::map<std::string, HouseGoldenShelfItem*>& getItems() const { return _items; }
  engine::Node* getMainNode() const { return _mainNode; }
  engine::Node* getNothingNode() const { return _nothingNode; }
  engine::Label* getCountLabel() const { return _countLabel; }

 protected:
  HouseGoldenList() = default;
  ~HouseGoldenList() override = default;
  bool initList() override;

 private:
  void openShop();

  Events _events;
  HouseGoldenDetailDialog* _detailDialog = nullptr;  // a child of the house root
  ScrollLayer* _scrollLayer = nullptr;
  std::map<std::string, HouseGoldenShelfItem*> _items;
  engine::Node* _mainNode = nullptr;
  engine::Label* _countLabel = nullptr;
  engine::Node* _nothingNode = nullptr;
};

}  // namespace house
