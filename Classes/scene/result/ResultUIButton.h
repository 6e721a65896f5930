#pragma once
// The result screen's buttons: "[やりなおす]" (does nothing) and below it "[タイトルに戻る]". Opening shows
// the panel at once, blocking every touch outside the buttons, and fades it in over 0.4 s.
#include "scene/result/ResultUIBase.h"

namespace engine {
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace Result {

class ResultUIButton : public ResultUIBase {
 public:
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kButtonSpacing = 100;

  ENGINE_CREATE_FUNC(ResultUIButton)
  bool init() override;

  void open();
  void close() {}

  engine::ui::Button* getBackTitleButton() const { return _backTitle; }
  engine::ui::Button* getRetryButton() const { return _retry; }

 protected:
  ResultUIButton() = default;

 private:
  engine::ui::Button* _backTitle = nullptr;
  engine::ui::Button* _retry = nullptr;
};

}  // namespace Result
