#pragma once
// The TrueType font of the main game's labels.
namespace UiFont {
constexpr const char* kMain = "fonts/logotypejp_mp_b_1.1.ttf";
}  // namespace UiFont
