#pragma once
// The base of the result screen's phases: the control, model and view they act on.
#include <memory>

#include "util/ProcessBase.h"

namespace Result {

class ResultControl;
class ResultModel;
class ResultProcessManager;
class ResultView;

class ResultProcessBase : public ProcessBase {
 public:
  void init() override {}
  void proc() override {}
  void fin() override {}
  virtual ResultControl* getControl() const { return _control; }
  virtual ResultModel* getModel() const { return _model; }
  virtual ResultView* getView() const { return _view; }

  // The control's.
  std::shared_ptr<ResultProcessManager> getProcessManager() const;

  void setup(ResultControl* control, ResultModel* model, ResultView* view) {
    _control = control;
    _model = model;
    _view = view;
  }

 private:
  ResultControl* _control = nullptr;
  ResultModel* _model = nullptr;
  ResultView* _view = nullptr;
};

}  // namespace Result
