#pragma once
// Phase 0: the entry fade runs; nothing to do.
#include "scene/result/ResultProcessBase.h"
#include "util/ProcessTypeDef.h"

namespace Result {

class ResultProcessStart : public ResultProcessBase, public ProcessTypeDef<0> {};

}  // namespace Result
