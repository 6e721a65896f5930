/*
 * Looks up the phase manager through the control; null while no control is set.
 */
#include "scene/miniGame/MGProcessBase.h"

#include "scene/miniGame/MGControl.h"

namespace MiniGame {

std::shared_ptr<MGProcessManager> MGProcessBase::getProcessManager() const {
  return getControl() ? getControl()->getProcessManager() : nullptr;
}

}  // namespace MiniGame
