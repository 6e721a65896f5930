#pragma once
// The result screen: the heading "Result" and the button panel, hidden until opened.
#include "engine/2d/Layer.h"

namespace engine {
class Label;
}  // namespace engine

namespace Result {

class ResultUIButton;

class ResultView : public engine::Layer {
 public:
  static constexpr float kHeadingFontSize = 50;
  static constexpr float kHeadingFromTop = 200;

  ENGINE_CREATE_FUNC(ResultView)
  bool init() override;

  virtual ResultUIButton* getButton() const { return _button; }
  engine::Label* getHeading() const { return _heading; }

 protected:
  ResultView() = default;

 private:
  engine::Label* _heading = nullptr;
  ResultUIButton* _button = nullptr;
};

}  // namespace Result
