#pragma once
// The base of every tappable element. It owns a one-by-one touch listener and turns a touch into press
// feedback, an optional drag (once the finger leaves a 25-point box around where it went down) and a
// click. Only one touch node follows a finger at a time (TouchDataManager).
//
// A click with press feedback shrinks and re-grows the node, blocks every touch for 0.15 s with a
// transparent mask on the running scene and then runs the click handler; the button sound plays at the
// moment of the click. A node that leaves the scene mid-gesture gives the touch back, and a pending
// click keeps its node alive until it has run.
#include <functional>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class Mask;

class TouchNode : public engine::Node {
 public:
  using BeganEvent = std::function<bool(engine::Touch*, engine::Event*)>;
  using TouchEvent = std::function<void(engine::Touch*, engine::Event*)>;
  using ClickEvent = std::function<void()>;
  using TouchTest = std::function<bool(engine::Touch*)>;

  static constexpr float kCancelDistance = 25.0f;
  static constexpr int kPushActionTag = 10000;
  static constexpr float kPushScaleStep = 0.15f;
  static constexpr float kPushSeconds = 0.05f;
  static constexpr float kReleaseSeconds = 0.1f;
  static constexpr float kClickDelaySeconds = 0.15f;
  static constexpr int kClickMaskZOrder = 7000;

  virtual void setBeganEvent(const BeganEvent& handler) { _beganEvent = handler; }
  virtual void setMoveEvent(const TouchEvent& handler) { _moveEvent = handler; }
  virtual void setEndedEvent(const TouchEvent& handler) { _endedEvent = handler; }
  virtual void setClickEvent(const ClickEvent& handler) { _clickEvent = handler; }
  virtual void setEnable(bool enable) { _isDisabled = !enable; }
  // The listener with that swallow setting, at scene-graph priority.
  virtual bool init(bool swallow);

  // A further condition for taking a touch (for example: inside the visible part of a list).
  void setAdditionalTouchTest(const TouchTest& test) { _additionalTest = test; }

  // testTouch2, then the additional test when one is set.
  bool testTouch(engine::Touch* touch, bool checkDisabled);
  // Refused while another node holds a touch, when disabled (if asked), or when the node or an ancestor is
  // invisible; otherwise whether the touch lies on the node.
  bool testTouch2(engine::Touch* touch, bool checkDisabled);

  void push();
  void click();
  void cancel();

  bool isTouching() const { return _isTouching; }
  bool isMovedOut() const { return _isMovedOut; }
  bool isDisabled() const { return _isDisabled; }
  bool isPushAction() const { return _isPushAction; }
  void setPushAction(bool on) { _isPushAction = on; }
  bool isClickSe() const { return _isClickSe; }
  void setClickSe(bool on) { _isClickSe = on; }
  float getBaseScale() const { return _baseScale; }
  // The mask of a click waiting for its delay; null otherwise.
  Mask* getClickMask() const { return _clickMask.get(); }

  void onExit() override;

 protected:
  TouchNode();
  ~TouchNode() override;
  using engine::Node::init;

  // Whether a point in world space lies on the node.
  virtual bool _isInNode(const engine::Vec2& worldPoint) const = 0;
  // Hooks for subclasses, after the press feedback starts and after it is undone.
  virtual void _push() {}
  virtual void _cancel() {}

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  bool _isTouching = false;
  bool _isMovedOut = false;
  bool _isDisabled = false;
  bool _isPushAction = false;
  bool _isClickSe = true;
  float _baseScale = 0;

 private:
  bool hasPushFeedback() const { return _isPushAction && static_cast<bool>(_clickEvent); }
  void releaseTouch();
  void runDelayedClick();

  BeganEvent _beganEvent;
  TouchEvent _moveEvent;
  TouchEvent _endedEvent;
  ClickEvent _clickEvent;
  TouchTest _additionalTest;
  engine::RefPtr<Mask> _clickMask;
  engine::Touch* _touch = nullptr;  // the touch held while _isTouching
};
