#pragma once
// Play: the count-down runs and a crossing character spawns each drawn interval of running time.
#include "scene/miniGame/MGProcessBase.h"
#include "util/ProcessTypeDef.h"

namespace MiniGame {

class PMain : public MGProcessBase, public ProcessTypeDef<2> {
 public:
  void init() override;
  void proc() override;

  // Running time since the last spawn; kept across pauses.
  float getTime() const { return _time; }

 private:
  float _time = 0;
};

}  // namespace MiniGame
