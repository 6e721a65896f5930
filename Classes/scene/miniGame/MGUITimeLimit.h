#pragma once
// The "finish" notice in the middle of the screen. Once open it takes every touch; it is never closed,
// since the scene is replaced soon after.
#include "scene/miniGame/MGUIBase.h"

namespace engine {
class Label;
}  // namespace engine

namespace MiniGame {

class MGUITimeLimit : public MGUIBase {
 public:
  static constexpr float kFontSize = 60;
  static constexpr float kFadeSeconds = 0.2f;

  ENGINE_CREATE_FUNC(MGUITimeLimit)
  bool init() override;

  void open();
  void close() {}

  engine::Label* getLabel() const { return _label; }

 protected:
  MGUITimeLimit() = default;

 private:
  engine::Label* _label = nullptr;
};

}  // namespace MiniGame
