#pragma once
// The mini game: a 30-second game in which white squares cross the screen, with a score, a count-down, a
// pause menu and a finish notice, followed by the result screen. No screen of the game opens it.
//
// The scene makes the common services and the model; entering the stage it adds the timer, starts the
// manager singleton on both with a new character pool, and adds the control, which builds the view and
// the phases. The end of the entry transition starts the game.
#include <memory>

#include "engine/base/Macros.h"
#include "scene/BaseScene.h"

namespace MiniGame {

class MGCommon;
class MGControl;
class MGModel;
class MGTimer;

class MGScene : public BaseScene {
 public:
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(MGScene)
  ~MGScene() override;

  bool _init() override { return true; }
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  MGControl* getControl() const { return _control; }
  MGTimer* getTimer() const { return _timer; }
  std::shared_ptr<MGModel> getModel() const { return _model; }

 protected:
  MGScene();

 private:
  // Compared only, never used: the common services this scene made.
  const MGCommon* _common = nullptr;
  MGControl* _control = nullptr;
  MGTimer* _timer = nullptr;
  std::shared_ptr<MGModel> _model;
};

}  // namespace MiniGame
