#pragma once
// A touch-driven scroll engine for one content node behind a fixed view. It tells a tap from a drag by a
// 25-point threshold, follows the finger (at a quarter of its speed past either end, up to a quarter of the
// view), keeps the content gliding after release with a step that decays over 45 frames, and springs it
// back into bounds over 45 frames. The owner feeds touches and calls update() once per fixed frame.
//
// Positions are whole points. With the content's usual anchor (0, 0) and scale 1, an axis runs from
// view - content (the content's far end at the view's far edge: the top of a vertical list) to 0.
#include <map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "ui/Easing.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class Scroll {
 public:
  struct Option {
    bool horizontal = false;
    bool vertical = false;
    bool zoom = false;       // two-finger zoom: never used by the game, so not built
    engine::Rect excluded;  // touches starting here do not scroll; empty: none
  };

  enum eSTATE : int { STATE_IDLE = 0, STATE_TOUCHED = 1, STATE_DRAGGING = 2, STATE_ANIMATING = 3 };
  enum eANIMATION : int { ANIMATION_NONE = 0, ANIMATION_INERTIA = 1, ANIMATION_SPRING = 2 };

  static constexpr float kDragDistance = 25.0f;
  static constexpr int kAnimationFrames = 45;
  static constexpr int kStillFrames = 59;

  struct ScrollInfo {
    int animation = ANIMATION_NONE;
    float velocity = 0;
    float accVelocity = 0;
    float inertiaStep = 0;
    int pos = 0;
    int prevPos = 0;
    int rawMin = 0;
    int rawMax = 0;
    int viewSize = 0;
    int contentSize = 0;
    Easing tween;
    engine::Node* content = nullptr;
    bool isX = false;
  };

  // The content node is not owned; it must outlive the engine.
  Scroll(engine::Node* content, const engine::Size& view, const engine::Size& contentSize, const Option& option);

  void touchBegan(engine::Touch* touch);
  void touchMoved(engine::Touch* touch);
  void touchEnded(engine::Touch* touch);
  void touchesBegan(const std::vector<engine::Touch*>& touches);
  void touchesMoved(const std::vector<engine::Touch*>& touches);
  void touchesEnded(const std::vector<engine::Touch*>& touches);

  // One fixed step: velocity tracking while dragging, the glide or spring-back while animating.
  void update();
  // Moves the content by whole points from where the engine has it.
  void moveView(const engine::Vec2& delta);
  // Ends a drag as a release would, then forgets every touch.
  void cancel();

  int getMin(const ScrollInfo& info) const;
  int getMax(const ScrollInfo& info) const;

  int getState() const { return _state; }
  const ScrollInfo& getInfoX() const { return _x; }
  const ScrollInfo& getInfoY() const { return _y; }
  const Option& getOption() const { return _option; }

 private:
  void start(const engine::Vec2& location);
  static void resetAxis(ScrollInfo& info);
  void scroll(int dx, int dy);
  int moveAmount(const ScrollInfo& info, int delta) const;
  bool isEnabled(const ScrollInfo& info) const { return info.isX ? _option.horizontal : _option.vertical; }
  bool isExcluded(const engine::Vec2& location) const;
  void release();
  void endAxis(ScrollInfo& info);
  float frameStep(ScrollInfo& info);
  static void stopAxis(ScrollInfo& info);
  void trackVelocity();

  Option _option;
  int _state = STATE_IDLE;
  ScrollInfo _x;
  ScrollInfo _y;
  int _framesSinceMove = 0;
  std::map<int, engine::Vec2> _touches;
  int _prevTouchCount = 0;
  engine::Vec2 _last;
};
