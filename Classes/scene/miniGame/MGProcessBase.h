#pragma once
// The base of the mini game's phases: the control, model and view they act on.
#include <memory>

#include "scene/miniGame/ScreenProcess.h"

namespace MiniGame {

class MGControl;
class MGModel;
class MGProcessManager;
class MGView;

class MGProcessBase : public ScreenProcessBase<MGControl, MGModel, MGView> {
 public:
  // The control's.
  std::shared_ptr<MGProcessManager> getProcessManager() const;
};

}  // namespace MiniGame
