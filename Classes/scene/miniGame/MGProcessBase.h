#pragma once
// The base of the mini game's phases: the control, model and view they act on.
#include <memory>

#include "util/ProcessBase.h"

namespace MiniGame {

class MGControl;
class MGModel;
class MGProcessManager;
class MGView;

class MGProcessBase : public ProcessBase {
 public:
  void init() override {}
  void proc() override {}
  void fin() override {}
  virtual MGControl* getControl() const { return _control; }
  virtual MGModel* getModel() const { return _model; }
  virtual MGView* getView() const { return _view; }

  // The control's.
  std::shared_ptr<MGProcessManager> getProcessManager() const;

  void setup(MGControl* control, MGModel* model, MGView* view) {
    _control = control;
    _model = model;
    _view = view;
  }

 private:
  MGControl* _control = nullptr;
  MGModel* _model = nullptr;
  MGView* _view = nullptr;
};

}  // namespace MiniGame
