#pragma once
// The goods tab's list of the shelf panel. For now empty: no cards; it only shows and hides with its tab.
#include <cstdint>
#include <functional>
#include <string>

#include "scene/house/HouseShelfListBase.h"
#include "util/ItemDefine.h"

namespace house {

struct HouseParam;

class HouseGoodsList : public HouseShelfListBase {
 public:
  struct Data {};
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
    std::function<void()> onBuyGoods;
    std::function<void(const std::string& goodsId, std::int64_t qty)> onPutGoods;
    std::function<void()> onEndGoodsEffect;
    std::function<void()> onGetAlbum;
    std::function<void(const std::string& goodsId)> onLevelUpGoods;
  };

  static HouseGoodsList* create(HouseParam* param, const Data& data, const Events& events);

  void update() override {}
  void setActive(bool active) override { setVisible(active); }
  void updateUi() override {}

  HouseParam* getParam() const { return _param; }
  const Events& getEvents() const { return _events; }

 protected:
  HouseGoodsList() = default;
  ~HouseGoodsList() override = default;

 private:
  HouseParam* _param = nullptr;
  Events _events;
};

}  // namespace house
