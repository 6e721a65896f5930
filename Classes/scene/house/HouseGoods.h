#pragma once
// The goods placed in the room: one picture beside the characters while goods slot 1 has not run out.
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseGoods {
 public:
  struct Data {};
  struct Events {};

  HouseGoods(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseGoods();

  // Shows the picture of these goods (the id read as a decimal number).
  void show(const std::string& goodsId);
  // Hides the picture once the slot's finish time has passed.
  void update();
  // Nothing: the picture goes with update() or changes with the next show().
  void hide();

  engine::Sprite* getSprite() const { return _sprite; }

 private:
  HouseParam* _param;
  Events _events;
  engine::Sprite* _sprite = nullptr;
};

}  // namespace house
