#pragma once
// Labels in the main game font.
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Label;
}  // namespace engine

class UiLabel {
 public:
  // Black unless a colour is given; placed by its centre.
  static engine::Label* create(const std::string& text, float fontSize);
  static engine::Label* create(const std::string& text, float fontSize, const engine::Color4B& color);
};
