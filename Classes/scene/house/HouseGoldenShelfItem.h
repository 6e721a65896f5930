#pragma once
// One golden item on the golden tab: in colour with its level when owned, greyed out and inert otherwise,
// with a mark while it stands in the room.
#include <functional>
#include <string>

#include "scene/house/HouseShelfItemBase.h"

class NumNode;
class TouchSprite;

namespace engine {
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseGoldenShelfItem : public HouseShelfItemBase {
 public:
  struct Data {
    std::string goldenId;
  };
  struct Events {
    std::function<void(const std::string& goldenId)> onClick;
  };

  static constexpr const char* kDisabledPattern = "image/common/golden/item_golden_disable_%03d.png";
  static constexpr const char* kPlaceMarkPath = "image/house/shelf/tab/golden/golden_place_on_mark.png";

  static HouseGoldenShelfItem* create(HouseParam* param, const Data& data, const Events& events);

  void update() {}
  void updateUi();
  void setEnable(bool enable);
  void setOnPlace(bool onPlace);

  const std::string& getGoldenId() const { return _data.goldenId; }
  TouchSprite* getPicture() const { return _picture; }
  engine::Sprite* getPlaceMark() const { return _placeMark; }
  NumNode* getLevelNum() const { return _levelNum; }

 protected:
  HouseGoldenShelfItem() = default;
  using engine::Node::update;
  bool initItem() override;

 private:
  Data _data;
  Events _events;
  TouchSprite* _picture = nullptr;
  engine::Sprite* _placeMark = nullptr;
  NumNode* _levelNum = nullptr;
};

}  // namespace house
