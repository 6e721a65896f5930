/*
 * Makes the cairo surfaces that textures are drawn from and converts their pixels back to straight
 * alpha. A surface starts from an image's RGBA bytes or as a framed box coloured by path, and
 * variantSurface derives tinted, grey or mirrored copies. Pixels are 32-bit words with alpha in
 * the top byte and colour premultiplied by it. Each surface returned is a new one that the caller
 * must destroy.
 */
#include "engine/render/TextureSurfaces.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"

namespace engine {
namespace render {
namespace {

// Scales the product of two 0 to 255 values back to that range, rounded to nearest: 128 and 128
// give 16511 / 255 = 64, and 255 leaves the other value unchanged.
inline uint8_t mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

cairo_surface_t* newSurface(int width, int height) {
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
}

// FNV-1a: a stable colour per path across runs and machines.
uint32_t hashOf(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace

std::string baseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Undoes the premultiplication with rounding: alpha 128 and red 64 give (16320 + 64) / 128 = 128.
// Opaque pixels need no division, alpha 0 gives zero colour, and the cap at 255 covers a channel
// larger than its alpha.
Color4B straightColor(uint32_t p) {
  const unsigned a = p >> 24;
  if (a == 255) {
    return Color4B(static_cast<GLubyte>(p >> 16), static_cast<GLubyte>(p >> 8), static_cast<GLubyte>(p), 255);
  }
  auto un = [a](unsigned v) { return static_cast<GLubyte>(a == 0 ? 0 : std::min(255u, (v * 255 + a / 2) / a)); };
  return Color4B(un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), static_cast<GLubyte>(a));
}

void straightRow(const uint32_t* in, int width, unsigned char* out) {
  for (int x = 0; x < width; ++x, out += 4) {
    const Color4B c = straightColor(in[x]);
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
  }
}

Color3B placeholderColor(const std::string& path) {
  // Each channel takes its own byte of the hash; masking with 0x5F leaves 0 to 95, so channels
  // range from 140 to 235.
  const uint32_t h = hashOf(path);
  // Light, saturated enough to tell neighbours apart, never white or black.
  return Color3B(static_cast<GLubyte>(140 + (h & 0x5F)), static_cast<GLubyte>(140 + ((h >> 8) & 0x5F)),
                 static_cast<GLubyte>(140 + ((h >> 16) & 0x5F)));
}

cairo_surface_t* surfaceFromImage(const Image& image) {
  const int width = image.getWidth();
  const int height = image.getHeight();
  cairo_surface_t* surface = newSurface(width, height);
  // Direct writes need a flush before them and mark_dirty after, or cairo may work from stale
  // pixels.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* in = image.getData().data();
  for (int y = 0; y < height; ++y) {
    // Rows are addressed by stride, which may exceed width × 4, while the input is read as tightly
    // packed RGBA.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x, in += 4) {
      const unsigned a = in[3];
      row[x] = (uint32_t(a) << 24) | (uint32_t(mul255(in[0], a)) << 16) | (uint32_t(mul255(in[1], a)) << 8) |
               uint32_t(mul255(in[2], a));
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

cairo_surface_t* placeholderSurface(const Texture2D& texture) {
  const int width = texture.getPixelsWide();
  const int height = texture.getPixelsHigh();
  cairo_surface_t* surface = newSurface(width, height);
  cairo_t* cr = cairo_create(surface);
  const Color3B fill = placeholderColor(texture.getPath());
  cairo_set_source_rgb(cr, fill.r / 255.0, fill.g / 255.0, fill.b / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, fill.r / 510.0, fill.g / 510.0, fill.b / 510.0);
  // At most a quarter of the shorter side: a 4 × 4 box gets 1 pixel. The stroke straddles its
  // path, so the rectangle is inset by half the width to stay inside.
  const double border = std::min(2.0, std::min(width, height) / 4.0);
  if (border > 0) {
    cairo_set_line_width(cr, border);
    cairo_rectangle(cr, border / 2, border / 2, width - border, height - border);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

cairo_surface_t* variantSurface(cairo_surface_t* source, const Color3B& tint, bool grey, bool flipX, bool flipY) {
  cairo_surface_flush(source);
  const int width = cairo_image_surface_get_width(source);
  const int height = cairo_image_surface_get_height(source);
  const int inStride = cairo_image_surface_get_stride(source);
  const unsigned char* in = cairo_image_surface_get_data(source);
  cairo_surface_t* surface = newSurface(width, height);
  cairo_surface_flush(surface);
  unsigned char* out = cairo_image_surface_get_data(surface);
  const int outStride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const int fromY = flipY ? height - 1 - y : y;
    const auto* src = reinterpret_cast<const uint32_t*>(in + static_cast<size_t>(fromY) * inStride);
    auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * outStride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = src[flipX ? width - 1 - x : x];
      unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // The weights add up to 256, so white stays 255 after the shift. Premultiplied channels can
      // be used as they are, because neither grey nor tint lifts one above its alpha.
      if (grey) r = g = b = (r * 77 + g * 150 + b * 29) >> 8;
      dst[x] = (p & 0xFF000000u) | (uint32_t(mul255(r, tint.r)) << 16) | (uint32_t(mul255(g, tint.g)) << 8) |
               uint32_t(mul255(b, tint.b));
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace render
}  // namespace engine
