#pragma once
// The base of the result screen's phases: the control, model and view they act on.
#include <memory>

#include "scene/miniGame/ScreenProcess.h"

namespace Result {

class ResultControl;
class ResultModel;
class ResultProcessManager;
class ResultView;

class ResultProcessBase : public MiniGame::ScreenProcessBase<ResultControl, ResultModel, ResultView> {
 public:
  // The control's.
  std::shared_ptr<ResultProcessManager> getProcessManager() const;
};

}  // namespace Result
