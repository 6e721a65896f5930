#pragma once
// The mini game's control: handles the bus events of the game and steps the phases once a frame.
#include <memory>

#include "engine/2d/Node.h"
#include "util/IEventListener.h"

namespace MiniGame {

class MGProcessManager;
class MGScene;
class MGView;

class MGControl : public engine::Node, public IEventListener {
 public:
  static constexpr int kPoolSize = 10;
  static constexpr float kIntervalMin = 3;
  static constexpr float kIntervalMax = 5;
  // How far from the window's edges a crossing may start.
  static constexpr float kSideMargin = 100;
  static constexpr float kTopBottomMargin = 50;

  ENGINE_CREATE_FUNC(MGControl)
  ~MGControl() override;

  // Registers the handlers of pause, resume, back to title, restart and time out, in this order.
  bool init() override;
  // Once: the view, the phases from PStart on, the stage limits and interval, the pool, the update.
  void setup(MGScene* scene);
  // The scene's entry transition has finished.
  void onStart();
  void update(float dt) override;

  virtual std::shared_ptr<MGProcessManager> getProcessManager() const { return _processManager; }
  MGView* getView() const { return _view; }

 protected:
  MGControl();

 private:
  MGView* _view = nullptr;
  std::shared_ptr<MGProcessManager> _processManager;
};

}  // namespace MiniGame
