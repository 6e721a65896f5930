#pragma once
// What the phases of the mini game and of its result screen share: each phase is handed the screen's
// control, model and view by its process manager as it is added.
#include <memory>

#include "util/ProcessBase.h"
#include "util/ProcessManager.h"

namespace MiniGame {

template <class Control, class Model, class View>
class ScreenProcessBase : public ProcessBase {
 public:
  void init() override {}
  void proc() override {}
  void fin() override {}
  virtual Control* getControl() const { return _control; }
  virtual Model* getModel() const { return _model; }
  virtual View* getView() const { return _view; }

  void setup(Control* control, Model* model, View* view) {
    _control = control;
    _model = model;
    _view = view;
  }

 private:
  Control* _control = nullptr;
  Model* _model = nullptr;
  View* _view = nullptr;
};

template <class Control, class Model, class View>
class ScreenProcessManager : public ProcessManager {
 public:
  Control* getControl() const { return _control; }
  Model* getModel() const { return _model; }
  View* getView() const { return _view; }

 protected:
  using Process = ScreenProcessBase<Control, Model, View>;

  // For the phases added from now on.
  void setScreen(Control* control, Model* model, View* view) {
    _control = control;
    _model = model;
    _view = view;
  }

  void doAdd(const std::shared_ptr<ProcessBase>& process) override {
    if (auto* phase = dynamic_cast<Process*>(process.get())) phase->setup(_control, _model, _view);
  }

 private:
  Control* _control = nullptr;
  Model* _model = nullptr;
  View* _view = nullptr;
};

}  // namespace MiniGame
