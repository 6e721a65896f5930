#include "scene/result/ResultProcessManager.h"

#include "scene/result/ResultManager.h"
#include "scene/result/ResultModel.h"
#include "scene/result/ResultProcessBase.h"

namespace Result {

void ResultProcessManager::setup(ResultControl* control, ResultView* view) {
  _control = control;
  _view = view;
  _model = ResultManager::getInstance()->getModel().get();
}

void ResultProcessManager::doAdd(const std::shared_ptr<ProcessBase>& process) {
  if (auto* phase = dynamic_cast<ResultProcessBase*>(process.get())) phase->setup(_control, _model, _view);
}

}  // namespace Result
