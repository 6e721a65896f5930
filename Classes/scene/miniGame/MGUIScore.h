#pragma once
// The score in the top right corner. A new score is counted up (or down) to over 0.5 s; one arriving
// mid-count starts over from the value shown.
#include "scene/miniGame/MGUIBase.h"

namespace engine {
class Label;
}  // namespace engine

namespace MiniGame {

class MGUIScore : public MGUIBase {
 public:
  static constexpr const char* kFontName = "HiraKakuProN-W6";
  static constexpr float kFontSize = 48;

  ENGINE_CREATE_FUNC(MGUIScore)
  bool init() override;

  // Starts counting towards n.
  void set(int n);
  // Shows n now.
  void render(int n);
  void update(float dt) override;

  // The value shown.
  virtual int getScore() const { return _score; }
  int getTarget() const { return _target; }
  engine::Label* getLabel() const { return _label; }

 protected:
  MGUIScore() = default;

 private:
  int _score = 0;
  int _target = 0;
  int _difference = 0;
  float _time = 0;
  engine::Label* _label = nullptr;
};

}  // namespace MiniGame
