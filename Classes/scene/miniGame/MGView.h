#pragma once
// The mini game's screen: the figures' layer, the score and the count-down, the pause button, the pause
// menu and the finish notice, from bottom to top.
#include "engine/2d/Layer.h"

namespace engine {
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace MiniGame {

class MGCharaView;
class MGUIPause;
class MGUIScore;
class MGUITimeLimit;
class MGUITimer;

class MGView : public engine::Layer {
 public:
  static constexpr int kZCharaView = 100;
  static constexpr int kZScore = 1000;
  static constexpr int kZTimer = 1000;
  static constexpr int kZPause = 10000;
  static constexpr int kZTimeLimit = 10001;
  static constexpr float kPauseButtonInset = 100;

  ENGINE_CREATE_FUNC(MGView)
  bool init() override;

  virtual MGCharaView* getCharaView() const { return _charaView; }
  virtual MGUIScore* getScore() const { return _score; }
  virtual MGUITimer* getTimer() const { return _timer; }
  virtual MGUIPause* getPause() const { return _pause; }
  virtual MGUITimeLimit* getTimeLimit() const { return _timeLimit; }
  virtual engine::ui::Button* getBtnPause() const { return _btnPause; }

 protected:
  MGView() = default;

 private:
  MGCharaView* _charaView = nullptr;
  MGUIScore* _score = nullptr;
  MGUITimer* _timer = nullptr;
  MGUIPause* _pause = nullptr;
  MGUITimeLimit* _timeLimit = nullptr;
  engine::ui::Button* _btnPause = nullptr;
};

}  // namespace MiniGame
