#pragma once
// The labels of the shop's cards and panels, all in the main game font.
#include <string>

#include "engine/2d/Label.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

class ShopLabel {
 public:
  struct Style {
    float fontSize = 25;
    engine::Color4B color = engine::Color4B(0, 0, 0, 255);
    float maxLineWidth = 0;  // 0: one line
    float lineHeight = 0;    // 0: the font's own
    engine::TextHAlignment hAlign = engine::TextHAlignment::LEFT;
    engine::TextVAlignment vAlign = engine::TextVAlignment::CENTER;
    engine::Vec2 anchor = engine::Vec2(0.5f, 0.5f);
  };

  static engine::Label* create(const std::string& text, const Style& style);
};
