#pragma once
// The count-down in the top left corner, in whole seconds rounded up; empty until the first report.
#include "scene/miniGame/MGUIBase.h"

namespace engine {
class Label;
}  // namespace engine

namespace MiniGame {

class MGUITimer : public MGUIBase {
 public:
  static constexpr const char* kFontName = "HiraKakuProN-W6";
  static constexpr float kFontSize = 48;

  ENGINE_CREATE_FUNC(MGUITimer)
  bool init() override;

  // 29.2 shows "30", 0 shows "0".
  void set(float seconds);
  engine::Label* getLabel() const { return _label; }

 protected:
  MGUITimer() = default;

 private:
  engine::Label* _label = nullptr;
};

}  // namespace MiniGame
