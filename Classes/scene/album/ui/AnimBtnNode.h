#pragma once
// One motion button of the servant dialog: the motion's number picture, or the locked picture with the lock
// widget.
#include <functional>

#include "engine/2d/Node.h"
#include "engine/base/Macros.h"

class TouchSprite;

namespace album {

class AlbumLockNode;

class AnimBtnNode : public engine::Node {
 public:
  using Func = std::function<void()>;

  ENGINE_CREATE_FUNC(AnimBtnNode)

  virtual int getLockType() const { return _lockType; }
  virtual const Func& getOnClick() const { return _onClick; }
  virtual void setOnClick(const Func& func) { _onClick = func; }

  // Lock type 0: open.
  void setup(int motionNo, int lockType);
  void updateLock(int lockType);
  void unlock();

  TouchSprite* getButton() const { return _button; }
  AlbumLockNode* getLockNode() const { return _lockNode; }
  int getMotionNo() const { return _motionNo; }

 private:
  TouchSprite* _button = nullptr;
  AlbumLockNode* _lockNode = nullptr;
  int _motionNo = 0;
  int _lockType = 0;
  Func _onClick;
};

}  // namespace album
