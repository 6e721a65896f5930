#pragma once
// The room: the outside behind the window, the main room, the door, the TV set and the two front objects
// that stand before everything else. For now it draws the room only; the TVs, the medal offers, the daily
// service and the event news button come with the room's own work.
#include <functional>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {
class Sprite;
}

namespace house {

struct HouseParam;

class HouseBackground {
 public:
  struct Data {};
  struct Events {
    std::function<void()> onShowTv;
    std::function<void()> onHideTv;
    std::function<void()> onRewardedFlyer;
    std::function<void()> onRewardedTvRush;
    std::function<void()> onRewardedTvMedal;
    std::function<void()> onRewardedServiceMedal;
    std::function<void()> onRewardedKemboPrMedal;
    std::function<bool()> isKemboWait;
  };

  static constexpr int kFrontZOrder = 19;

  HouseBackground(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseBackground() = default;

  void update();
  void showTv();
  void hideTv();
  // Either TV is on screen.
  bool isShowingTv() const;
  // The point lies in a front object's bounding box (no poo goes there).
  bool isContainBackFrontObject(const engine::Vec2& point) const;

  HouseBackground(const HouseBackground&) = delete;
  HouseBackground& operator=(const HouseBackground&) = delete;

 private:
  HouseParam* _param;
  Events _events;
  std::vector<engine::Sprite*> _frontObjects;  // children of the root
};

}  // namespace house
