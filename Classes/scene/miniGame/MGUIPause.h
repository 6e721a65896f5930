#pragma once
// The pause menu: a dimmed screen with "[タイトルに戻る]", "[ゲームに戻る]" and "[やりなおす]". While
// open it takes every touch outside its buttons. Closing fades it out and only then reports the resume.
#include "scene/miniGame/MGUIBase.h"

namespace engine {
class LayerColor;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace MiniGame {

class MGUIPause : public MGUIBase {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kButtonSpacing = 100;

  ENGINE_CREATE_FUNC(MGUIPause)
  bool init() override;

  void open();
  void close();

  engine::LayerColor* getBackground() const { return _background; }
  engine::ui::Button* getBackTitleButton() const { return _backTitle; }
  engine::ui::Button* getResumeButton() const { return _resume; }
  engine::ui::Button* getRestartButton() const { return _restart; }

 protected:
  MGUIPause() = default;

 private:
  engine::LayerColor* _background = nullptr;
  engine::ui::Button* _backTitle = nullptr;
  engine::ui::Button* _resume = nullptr;
  engine::ui::Button* _restart = nullptr;
};

}  // namespace MiniGame
