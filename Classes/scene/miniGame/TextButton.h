#pragma once
// The text-only buttons of the mini game's pause menu and of the result screen.
#include <functional>
#include <string>

#include "engine/math/Vec2.h"

namespace engine {
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace MiniGame {

constexpr float kTextButtonFontSize = 40;

// A button without pictures showing the text in the default system face, size 40, at the position; the
// function runs when a touch ends on it.
engine::ui::Button* createTextButton(const std::string& text, const engine::Vec2& position,
                                     const std::function<void()>& onEnded);

}  // namespace MiniGame
