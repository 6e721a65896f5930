#pragma once
// The mini game's phases, each handed the control, the model and the view as it is added.
#include "scene/miniGame/ScreenProcess.h"

namespace MiniGame {

class MGControl;
class MGModel;
class MGView;

class MGProcessManager : public ScreenProcessManager<MGControl, MGModel, MGView> {
 public:
  // The model is the manager singleton's.
  void setup(MGControl* control, MGView* view);
};

}  // namespace MiniGame
