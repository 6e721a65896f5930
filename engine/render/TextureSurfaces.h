#pragma once
// Building the cairo surfaces that textures are drawn from (renderer side).
#include <cstdint>
#include <string>

#include "engine/math/Color.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Image;
class Texture2D;

namespace render {

// A premultiplied ARGB32 copy of the image's pixels.
cairo_surface_t* surfaceFromImage(const Image& image);
// The placeholder of a texture without pixels: a box of its size in a colour of its own (from its path),
// framed. Its name is written when it is drawn (Renderer::drawPlaceholderName), at a size of the screen.
cairo_surface_t* placeholderSurface(const Texture2D& texture);
// A copy whose colour channels are multiplied by the tint, after turning grey (luma) when asked, mirrored
// across when asked (drawing a mirrored copy is much faster than drawing through a mirroring transform).
cairo_surface_t* variantSurface(cairo_surface_t* source, const Color3B& tint, bool grey, bool flipX, bool flipY);
// A premultiplied ARGB32 pixel with straight alpha.
Color4B straightColor(uint32_t premultiplied);
// A row of such pixels as straight-alpha RGBA bytes.
void straightRow(const uint32_t* premultiplied, int width, unsigned char* rgba);
// The colour of a placeholder box for a path.
Color3B placeholderColor(const std::string& path);
// "a/b/c.png" gives "c.png".
std::string baseName(const std::string& path);

}  // namespace render
}  // namespace engine
