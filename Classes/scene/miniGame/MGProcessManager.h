#pragma once
// The mini game's phases, each handed the control, the model and the view as it is added.
#include "util/ProcessManager.h"

namespace MiniGame {

class MGControl;
class MGModel;
class MGView;

class MGProcessManager : public ProcessManager {
 public:
  // The model is the manager singleton's.
  void setup(MGControl* control, MGView* view);

  MGControl* getControl() const { return _control; }
  MGModel* getModel() const { return _model; }
  MGView* getView() const { return _view; }

 protected:
  void doAdd(const std::shared_ptr<ProcessBase>& process) override;

 private:
  MGControl* _control = nullptr;
  MGModel* _model = nullptr;
  MGView* _view = nullptr;
};

}  // namespace MiniGame
