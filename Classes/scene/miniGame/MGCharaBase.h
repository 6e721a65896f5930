#pragma once
// A pooled figure of the mini game. Built hidden and paused; in use from the pool's getChara until its
// movement ends, when it goes back to the pool and leaves the layer (the pool keeps it alive). The used
// mark, once set, stays set.
#include <memory>

#include "engine/2d/Node.h"
#include "scene/miniGame/MGPool.h"

namespace MiniGame {

class MGCharaManager;
class MGMoveBase;

class MGCharaBase : public engine::Node, public MGPool {
 public:
  virtual bool getIsUsed() const { return _isUsed; }
  virtual std::shared_ptr<MGMoveBase> getMove() const { return _move; }
  // Builds the look.
  virtual void doSetup() = 0;

  // Builds the look and deactivates the figure.
  void setup(MGCharaManager* manager);
  void setUsed(bool used) { _isUsed = used; }
  // Shows and runs the figure, then starts its movement.
  void start();
  void stop() {}
  // Back to the pool and off the layer, when it was ever used.
  void dispose();
  // The movement's end disposes the figure.
  void setMove(const std::shared_ptr<MGMoveBase>& move);

 protected:
  MGCharaBase() = default;

 private:
  MGCharaManager* _manager = nullptr;
  bool _isUsed = false;
  std::shared_ptr<MGMoveBase> _move;
};

}  // namespace MiniGame
