#pragma once
// Phase 2, for the rest of the screen's life: the buttons open.
#include "scene/result/ResultProcessBase.h"
#include "util/ProcessTypeDef.h"

namespace Result {

class ResultProcessOther : public ResultProcessBase, public ProcessTypeDef<2> {
 public:
  void init() override;
};

}  // namespace Result
