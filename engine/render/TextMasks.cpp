/*
 * Measures and rasterises single lines of text with cairo and keeps the results in one
 * process-wide cache keyed by rounded size and text. textMask takes the width from textAdvance,
 * allocates an A8 surface to fit and draws the glyphs once; later calls return the kept surface.
 * Both functions can empty the whole cache when a map is full, which destroys surfaces handed out
 * before.
 */
#include "engine/render/TextMasks.h"

#include <cairo.h>

#include <cmath>
#include <unordered_map>

#include "engine/render/FontLibrary.h"

namespace engine {
namespace render {
namespace {

// Enough for every name on a few screens; the cache starts afresh beyond it.
constexpr size_t kMaxMasks = 512;
// Room around the ink for antialiasing and glyphs that reach past their advance.
constexpr int kMargin = 2;

struct Cache {
  std::unordered_map<std::string, TextMask> masks;
  std::unordered_map<std::string, double> advances;
  // Never drawn on: cairo needs a target for a context even to measure text.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_font_options_t* options = cairo_font_options_create();

  Cache() {
    // As the renderer draws text: unhinted, so masks look the same at every size and on every machine.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  }
  // Destroys the surfaces as well as the entries, since TextMask holds a bare pointer; copies
  // returned earlier must not be used afterwards.
  void clear() {
    for (auto& entry : masks) cairo_surface_destroy(entry.second.surface);
    masks.clear();
    advances.clear();
  }
  cairo_t* context(cairo_surface_t* surface, double size) const {
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_options(cr, options);
    cairo_set_font_face(cr, FontLibrary::getInstance().getFontFace());
    cairo_set_font_size(cr, size);
    return cr;
  }
};

// Lives as long as the program, like the font.
Cache& cache() {
  static Cache* instance = new Cache();
  return *instance;
}

double rounded(double size) { return std::round(size * 10) / 10; }

std::string keyOf(const std::string& text, double size) { return std::to_string(rounded(size)) + '\n' + text; }

}  // namespace

double textAdvance(const std::string& text, double size) {
  const FontLibrary& fonts = FontLibrary::getInstance();
  if (!fonts.isAvailable() || text.empty() || size <= 0) return 0;
  Cache& c = cache();
  const std::string key = keyOf(text, size);
  const auto found = c.advances.find(key);
  if (found != c.advances.end()) return found->second;
  if (c.advances.size() >= kMaxMasks) c.clear();
  cairo_t* cr = c.context(c.scratch, rounded(size));
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_destroy(cr);
  c.advances.emplace(key, extents.x_advance);
  return extents.x_advance;
}

TextMask textMask(const std::string& text, double size) {
  const FontLibrary& fonts = FontLibrary::getInstance();
  if (!fonts.isAvailable() || text.empty() || size <= 0) return TextMask();
  Cache& c = cache();
  const std::string key = keyOf(text, size);
  const auto found = c.masks.find(key);
  if (found != c.masks.end()) return found->second;
  // Measured before the mask is added, as this call may itself clear the cache.
  const double advance = textAdvance(text, size);
  if (c.masks.size() >= kMaxMasks) c.clear();
  const double px = rounded(size);
  TextMask mask;
  mask.advance = advance;
  mask.margin = kMargin;
  // An advance of 50.3 gives 51 + 4 = 55 pixels.
  const int width = static_cast<int>(std::ceil(advance)) + 2 * kMargin;
  const int height = static_cast<int>(std::ceil((fonts.getAscent() + fonts.getDescent()) * px)) + 2 * kMargin;
  mask.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* cr = c.context(mask.surface, px);
  // cairo_show_text starts at the baseline, so the pen goes one ascent below the top margin.
  cairo_move_to(cr, kMargin, kMargin + fonts.getAscent() * px);
  cairo_show_text(cr, text.c_str());
  cairo_destroy(cr);
  cairo_surface_flush(mask.surface);
  c.masks.emplace(key, mask);
  return mask;
}

}  // namespace render
}  // namespace engine
