#pragma once
// The golden tab's list of the shelf panel. For now empty: no cards; it only shows and hides with its tab.
#include <functional>
#include <string>

#include "scene/house/HouseShelfListBase.h"
#include "util/ItemDefine.h"

namespace house {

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

  static HouseGoldenList* create(HouseParam* param, const Data& data, const Events& events);

  void update() override {}
  void setActive(bool active) override { setVisible(active); }
  void updateUi() override {}

  HouseParam* getParam() const { return _param; }
  const Events& getEvents() const { return _events; }

 protected:
  HouseGoldenList() = default;
  ~HouseGoldenList() override = default;

 private:
  HouseParam* _param = nullptr;
  Events _events;
};

}  // namespace house
