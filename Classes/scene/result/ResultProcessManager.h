#pragma once
// The result screen's phases, each handed the control, the model and the view as it is added.
#include "util/ProcessManager.h"

namespace Result {

class ResultControl;
class ResultModel;
class ResultView;

class ResultProcessManager : public ProcessManager {
 public:
  // The model is the manager singleton's (empty).
  void setup(ResultControl* control, ResultView* view);

 protected:
  void doAdd(const std::shared_ptr<ProcessBase>& process) override;

 private:
  ResultControl* _control = nullptr;
  ResultModel* _model = nullptr;
  ResultView* _view = nullptr;
};

}  // namespace Result
