/*
 * Keeps a touchable widget exactly as large as its title label, with the label centred in it.
 * Setters create the label on demand through ensureTitle. Because the label can also be changed
 * directly through getTitleLabel, hitTest and visit refit the box before handing on to Widget.
 */
#include "engine/ui/Button.h"

#include "engine/2d/Label.h"

namespace engine {
namespace ui {

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

Label* Button::ensureTitle() {
  if (!title_) setTitleLabel(Label::createWithSystemFont("", fontName_, fontSize_));
  return title_;
}

void Button::setTitleText(const std::string& text) {
  ensureTitle()->setString(text);
  fitToTitle();
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& fontName) {
  fontName_ = fontName;
  ensureTitle()->setSystemFontName(fontName);
}

void Button::setTitleFontSize(float size) {
  // Stored first, so a label that ensureTitle has to create starts with this size.
  fontSize_ = size;
  ensureTitle()->setSystemFontSize(size);
  fitToTitle();
}

float Button::getTitleFontSize() const { return title_ ? title_->getFontSize() : fontSize_; }

void Button::setTitleColor(const Color3B& color) { ensureTitle()->setTextColor(Color4B(color, 255)); }

Color3B Button::getTitleColor() const { return title_ ? Color3B(title_->getTextColor()) : Color3B::WHITE; }

void Button::setTitleLabel(Label* label) {
  if (label == title_) return;
  if (title_) title_->removeFromParent();
  title_ = label;
  if (title_) addChild(title_);
  fitToTitle();
}

// Const because hitTest needs it, hence the cast. Without a label the size becomes zero;
// setContentSize is skipped when the size is unchanged.
void Button::fitToTitle() const {
  auto* self = const_cast<Button*>(this);
  const Size size = title_ ? title_->getContentSize() : Size::ZERO;
  if (size != getContentSize()) self->setContentSize(size);
  if (title_) {
    title_->setAnchorPoint(Vec2(0.5f, 0.5f));
    title_->setPosition(size.width / 2, size.height / 2);
  }
}

bool Button::hitTest(const Vec2& worldPoint) const {
  fitToTitle();
  return Widget::hitTest(worldPoint);
}

void Button::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  fitToTitle();
  Widget::visit(renderer, parentTransform);
}

}  // namespace ui
}  // namespace engine
