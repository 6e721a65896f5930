#pragma once
// A touch layer that reports the direction of a swipe once the finger is 50 points from where it went
// down, vertically first: a swipe both up and sideways counts as up. The gesture's touch is given up at
// that moment; every later move of the same gesture that is still 50 points away reports again.
#include <functional>

#include "ui/TouchLayer.h"

class FlickLayer : public TouchLayer {
 public:
  enum eFLICK_DIRECTION : int {
    UP = 0,
    DOWN = 1,
    RIGHT = 2,
    LEFT = 3,
  };
  using FlickEvent = std::function<void(eFLICK_DIRECTION)>;

  static constexpr float kFlickDistance = 50;

  // Centred on the node's position; the first two forms do not swallow.
  static FlickLayer* create(const engine::Size& size);
  static FlickLayer* create(const engine::Size& size, const engine::Vec2& anchor);
  static FlickLayer* create(const engine::Size& size, const engine::Vec2& anchor, bool swallow);

  bool init(const engine::Size& size, const engine::Vec2& anchor, bool swallow) override;

  void addFlickEvent(const FlickEvent& handler) { _flickEvent = handler; }

 protected:
  FlickLayer() = default;
  using TouchLayer::init;

 private:
  void onMoved(engine::Touch* touch);

  FlickEvent _flickEvent;
};
