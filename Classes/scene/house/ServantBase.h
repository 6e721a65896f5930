#pragma once
// One servant shown in one motion: the motion's animation and an invisible touch area over it. Touch stays
// off until the servant fades in, and a tap reaches the owner only while a touch callback is set.
#include <functional>
#include <string>

#include "engine/2d/Node.h"

class FlashNode;
class TouchLayer;

class ServantBase : public engine::Node {
 public:
  using TouchCallback = std::function<void(ServantBase*)>;

  static constexpr float kFadeSeconds = 0.5f;

  void update(float dt) override;

  void setTouchEvent(const TouchCallback& callback) { _touchCallback = callback; }
  engine::Size getFlashSize() const;
  engine::Size getTouchSize() const;
  // Mirrors the animation, reversed again for a motion whose file faces the other way.
  void setFlippedX(bool flip);
  // Fades in after `delay` seconds and turns touch on.
  void startFadeAppear(float delay);
  // Turns touch off at once, fades out, then hides the node.
  void hide();
  // Puts a new animation in place of the previous one, with a touch area of `size`.
  void changeServantNode(FlashNode* flash, const engine::Size& size);

  const std::string& getServantId() const { return _servantId; }
  int getMotionNo() const { return _motionNo; }
  FlashNode* getFlashNode() const { return _flash; }
  TouchLayer* getTouchLayer() const { return _touchLayer; }

 protected:
  ServantBase(const std::string& id, int motionNo) : _servantId(id), _motionNo(motionNo) {}
  using engine::Node::init;
  virtual bool init(bool swallow);

 private:
  std::string _servantId;
  int _motionNo = 0;
  TouchCallback _touchCallback;
  TouchLayer* _touchLayer = nullptr;
  FlashNode* _flash = nullptr;
};
