/*
 * Builds textures with or without pixels and hands the renderer cairo surfaces for them.
 * getSurface fills a map kept per texture: the plain surface is made first, from the pixels or as
 * a placeholder, and the variants are derived from it. The map owns its surfaces and the
 * destructor gives them up, so a returned pointer is only borrowed.
 */
#include "engine/2d/Texture2D.h"

#include <cairo.h>

#include "engine/2d/Image.h"
#include "engine/render/TextureSurfaces.h"

namespace engine {
namespace {

// Tinted, grey and mirrored variants kept per texture beyond the plain one; beyond that the one of the lowest
// key (see variantKey) is dropped.
constexpr size_t kMaxVariants = 8;

// The tint fills the top three bytes and the flags the low bits: red (255, 0, 0) mirrored in x
// gives 0xFF000002.
uint32_t variantKey(const Color3B& tint, bool grey, bool flipX, bool flipY) {
  return (uint32_t(tint.r) << 24) | (uint32_t(tint.g) << 16) | (uint32_t(tint.b) << 8) | (grey ? 1u : 0u) |
         (flipX ? 2u : 0u) | (flipY ? 4u : 0u);
}

constexpr uint32_t kPlainKey = 0xFFFFFF00u;

}  // namespace

Texture2D* Texture2D::createWithImage(Image* image, const std::string& path) {
  if (!image || image->isEmpty()) return nullptr;
  auto* texture = new Texture2D();
  texture->path_ = path;
  texture->width_ = image->getWidth();
  texture->height_ = image->getHeight();
  texture->image_ = image;
  texture->autorelease();
  return texture;
}

Texture2D* Texture2D::createPlaceholder(int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0) return nullptr;
  auto* texture = new Texture2D();
  texture->path_ = path;
  texture->width_ = width;
  texture->height_ = height;
  texture->autorelease();
  return texture;
}

Texture2D::~Texture2D() {
  for (auto& entry : surfaces_) cairo_surface_destroy(entry.second);
}

void Texture2D::setAntiAliasTexParameters() {
  texParams_.minFilter = GL_LINEAR;
  texParams_.magFilter = GL_LINEAR;
}

void Texture2D::setAliasTexParameters() {
  texParams_.minFilter = GL_NEAREST;
  texParams_.magFilter = GL_NEAREST;
}

cairo_surface_t* Texture2D::getSurface(const Color3B& tint, bool grey, bool flipX, bool flipY) const {
  const uint32_t key = variantKey(tint, grey, flipX, flipY);
  auto it = surfaces_.find(key);
  if (it != surfaces_.end()) return it->second;
  auto plain = surfaces_.find(kPlainKey);
  if (plain == surfaces_.end()) {
    cairo_surface_t* surface = image_ ? render::surfaceFromImage(*image_) : render::placeholderSurface(*this);
    plain = surfaces_.emplace(kPlainKey, surface).first;
  }
  if (key == kPlainKey) return plain->second;
  // The size counts the plain surface too, so a ninth variant drops one of the eight. The map is
  // ordered, so the first key that is not plain is the lowest; the plain one stays as the source
  // of later variants. A pointer to the dropped surface must not be used without a reference of
  // its own.
  if (surfaces_.size() > kMaxVariants) {
    for (auto v = surfaces_.begin(); v != surfaces_.end(); ++v) {
      if (v->first == kPlainKey) continue;
      cairo_surface_destroy(v->second);
      surfaces_.erase(v);
      break;
    }
  }
  cairo_surface_t* variant = render::variantSurface(plain->second, tint, grey, flipX, flipY);
  surfaces_.emplace(key, variant);
  return variant;
}

}  // namespace engine
