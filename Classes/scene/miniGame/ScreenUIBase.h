#pragma once
// What the UI layers of the mini game and of its result screen share: an optional full-screen touch
// blocker and a switch that shows and runs the layer or hides and freezes it.
//
// Once enabled, the blocker is a swallowing one-by-one listener at the layer's scene-graph priority: an
// active layer with the flag set takes every touch that reaches it and that none of its children (drawn
// above it) took first. An inactive layer never blocks.
#include "engine/2d/Layer.h"
#include "util/IEventListener.h"

namespace engine {
class EventListenerTouchOneByOne;
}  // namespace engine

namespace MiniGame {

class ScreenUIBase : public engine::Layer, public IEventListener {
 public:
  ~ScreenUIBase() override;

  // Builds nothing and answers false; subclasses call it, build their content and answer true.
  bool init() override { return false; }

  // Stores the flag; the listener is made on the first true.
  void setEnableBGTouch(bool enable);
  void setActive(bool active);
  // Active at once, then fading in from transparent.
  void openFadingIn(float seconds);
  virtual bool getIsBgTouchEnable() const { return _bgTouchEnable; }
  // Null until first enabled.
  engine::EventListenerTouchOneByOne* getBgTouchListener() const { return _bgTouchListener; }

 protected:
  ScreenUIBase() = default;

 private:
  bool _bgTouchEnable = false;
  // Owned by the event dispatcher, which drops it with the layer.
  engine::EventListenerTouchOneByOne* _bgTouchListener = nullptr;
};

}  // namespace MiniGame
