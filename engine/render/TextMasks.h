#pragma once
// One line of text drawn once into an alpha mask and kept, for short texts drawn many times at one size in
// any orientation (the names of stand-in boxes): masking with a kept surface costs far less than laying
// out glyphs again, and cairo would rasterise the glyphs anew for every rotation. Main thread only.
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {
namespace render {

struct TextMask {
  cairo_surface_t* surface = nullptr;  // A8; owned by the cache; null when there is no font
  double advance = 0;                  // the text's width at the size
  double margin = 0;                   // the line's box starts this far right of and below the mask's corner
};

// The mask of the text at a font size in pixels (rounded to a tenth); valid until the next call.
TextMask textMask(const std::string& text, double size);
// The text's width at a font size, without drawing it.
double textAdvance(const std::string& text, double size);

}  // namespace render
}  // namespace engine
