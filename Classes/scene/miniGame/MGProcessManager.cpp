#include "scene/miniGame/MGProcessManager.h"

#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGModel.h"
#include "scene/miniGame/MGProcessBase.h"

namespace MiniGame {

void MGProcessManager::setup(MGControl* control, MGView* view) {
  _control = control;
  _view = view;
  _model = MGManager::getInstance()->getModel().get();
}

void MGProcessManager::doAdd(const std::shared_ptr<ProcessBase>& process) {
  if (auto* phase = dynamic_cast<MGProcessBase*>(process.get())) phase->setup(_control, _model, _view);
}

}  // namespace MiniGame
