/*
 * Builds a button whose only visible part is its title label and wires the end of a touch to the
 * given function.
 */
#include "scene/miniGame/TextButton.h"

#include "engine/2d/Label.h"
#include "engine/ui/Button.h"

namespace MiniGame {

engine::ui::Button* createTextButton(const std::string& text, const engine::Vec2& position,
                                     const std::function<void()>& onEnded) {
  auto* button = engine::ui::Button::create();
  button->setTouchEnabled(true);
  button->setPosition(position);
  button->setTitleLabel(engine::Label::createWithSystemFont(text, "", kTextButtonFontSize, engine::Size::ZERO,
                                                            engine::TextHAlignment::LEFT,
                                                            engine::TextVAlignment::TOP));
  // The function is copied into the listener, so the caller's own may go away. An empty function
  // gives a button that does nothing.
  button->addTouchEventListener([onEnded](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED && onEnded) onEnded();
  });
  return button;
}

}  // namespace MiniGame
