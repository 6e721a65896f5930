#pragma once
// The result screen's control: handles back to title and restart, and steps the phases once a frame
// from the time it enters the stage.
#include <memory>

#include "engine/2d/Node.h"
#include "util/IEventListener.h"

namespace Result {

class ResultProcessManager;
class ResultScene;
class ResultView;

class ResultControl : public engine::Node, public IEventListener {
 public:
  ENGINE_CREATE_FUNC(ResultControl)
  ~ResultControl() override;

  // Registers the handlers of back to title and restart.
  bool init() override;
  // Once: the view and the phases, from phase 0.
  void setup(ResultScene* scene);
  // The scene's entry transition has finished: phase 2 opens the buttons.
  void onStart();
  void onEnter() override;
  void update(float dt) override;

  virtual std::shared_ptr<ResultProcessManager> getProcessManager() const { return _processManager; }
  ResultView* getView() const { return _view; }

 protected:
  ResultControl();

 private:
  ResultView* _view = nullptr;
  std::shared_ptr<ResultProcessManager> _processManager;
};

}  // namespace Result
