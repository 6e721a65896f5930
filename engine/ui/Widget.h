#pragma once
// Base of the touchable UI nodes. While touch is enabled it owns a one-by-one touch listener (scene-graph
// priority, swallowing by default) that takes a touch beginning inside the widget's content rectangle,
// when the widget is enabled and neither it nor any ancestor is invisible. It then reports began, moved,
// and at the end either ended (released inside) or cancelled (released outside, or the touch was
// cancelled). The anchor is the centre.
#include <functional>

#include "engine/2d/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;

namespace ui {

class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELLED };
  using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
  using ClickCallback = std::function<void(Ref* sender)>;

  ENGINE_CREATE_FUNC(Widget)
  bool init() override;

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  // A disabled widget takes no touch.
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // While a touch that began on it is inside it.
  bool isHighlighted() const { return highlighted_; }

  void addTouchEventListener(const TouchCallback& callback) { touchCallback_ = callback; }
  // Called after ended.
  void addClickEventListener(const ClickCallback& callback) { clickCallback_ = callback; }

  // Whether a point in world space lies in the content rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;

 protected:
  Widget();
  ~Widget() override;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  virtual void onPressStateChanged(bool) {}
  void report(TouchEventType type);

 private:
  void setHighlighted(bool highlighted);

  bool touchEnabled_ = false;
  bool swallowTouches_ = true;
  bool enabled_ = true;
  bool highlighted_ = false;
  EventListenerTouchOneByOne* listener_ = nullptr;
  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
};

}  // namespace ui
}  // namespace engine
