#pragma once
// The result screen's common services, one instance reached through Result::common: the twin of
// MiniGame::MGCommon (see MiniGame::ScreenCommon).
#include "scene/miniGame/ScreenCommon.h"

namespace Result {

class ResultCommon;

// The current instance; null before the first result screen and after the last one went.
extern ResultCommon* common;

class ResultCommon : public MiniGame::ScreenCommon<ResultCommon> {
 public:
  class Impl;
  static ResultCommon*& current() { return common; }

 private:
  friend class MiniGame::ScreenCommon<ResultCommon>;
  ResultCommon();
};

}  // namespace Result
