#pragma once
// The result screen's phases, each handed the control, the model and the view as it is added.
#include "scene/miniGame/ScreenProcess.h"

namespace Result {

class ResultControl;
class ResultModel;
class ResultView;

class ResultProcessManager : public MiniGame::ScreenProcessManager<ResultControl, ResultModel, ResultView> {
 public:
  // The model is the manager singleton's (empty).
  void setup(ResultControl* control, ResultView* view);
};

}  // namespace Result
