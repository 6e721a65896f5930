#pragma once
// Base of the mini game's UI layers: an optional full-screen touch blocker and a switch that shows and
// runs the layer (blocking while the flag is set) or hides and freezes it.
#include "engine/2d/Layer.h"
#include "scene/miniGame/BgTouchBlocker.h"
#include "util/IEventListener.h"

namespace MiniGame {

class MGUIBase : public engine::Layer, public IEventListener {
 public:
  ~MGUIBase() override;

  // Builds nothing and answers false; subclasses call it, build their content and answer true.
  bool init() override { return false; }

  void setEnableBGTouch(bool enable) { _blocker.setEnable(this, enable); }
  void setActive(bool active);
  virtual bool getIsBgTouchEnable() const { return _blocker.isEnable(); }
  const BgTouchBlocker& getBlocker() const { return _blocker; }

 protected:
  MGUIBase() = default;

 private:
  BgTouchBlocker _blocker;
};

}  // namespace MiniGame
