#pragma once
// A button without pictures: its title label is all there is, centred, and gives the button its size
// (the size follows the label whenever the label changes). Touch is enabled from creation.
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Label;

namespace ui {

class Button : public Widget {
 public:
  ENGINE_CREATE_FUNC(Button)
  bool init() override;

  // Makes a system-font label when there is none yet.
  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& fontName);
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  // Replaces the title label (null removes it).
  void setTitleLabel(Label* label);
  Label* getTitleLabel() const { return title_; }

  bool hitTest(const Vec2& worldPoint) const override;
  void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

 protected:
  Button() = default;

 private:
  Label* ensureTitle();
  // Takes the label's size and centres it.
  void fitToTitle() const;

  Label* title_ = nullptr;
  std::string fontName_;
  float fontSize_ = 14;
};

}  // namespace ui
}  // namespace engine
