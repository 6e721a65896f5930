/*
 * Supplies the phases' shared pointers; the model is passed raw, so the manager singleton must
 * keep it alive.
 */
#include "scene/result/ResultProcessManager.h"

#include "scene/result/ResultManager.h"
#include "scene/result/ResultModel.h"

namespace Result {

void ResultProcessManager::setup(ResultControl* control, ResultView* view) {
  setScreen(control, ResultManager::getInstance()->getModel().get(), view);
}

}  // namespace Result
