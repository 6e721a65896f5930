#pragma once
// Shared types of the mini game's records.
#include <utility>

namespace MiniGame {

struct MGConst {
  // (minimum, maximum) in design pixels.
  using LimitPos = std::pair<float, float>;
};

}  // namespace MiniGame
