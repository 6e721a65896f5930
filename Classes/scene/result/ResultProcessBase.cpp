/*
 * Reaches the process manager through the control, giving null while no control is set.
 */
#include "scene/result/ResultProcessBase.h"

#include "scene/result/ResultControl.h"

namespace Result {

std::shared_ptr<ResultProcessManager> ResultProcessBase::getProcessManager() const {
  return getControl() ? getControl()->getProcessManager() : nullptr;
}

}  // namespace Result
