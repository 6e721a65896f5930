#pragma once
// A picture of a known pixel size. It has pixels when its file was found and decoded (or it was made from
// an image); otherwise it stands for a picture that is not in this repository and knows only its size, and
// the renderer draws it as a placeholder box. One design unit is one pixel.
#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/render/GLConstants.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Image;

class Texture2D : public Ref {
 public:
  struct TexParams {
    GLuint minFilter = GL_LINEAR;
    GLuint magFilter = GL_LINEAR;
    GLuint wrapS = GL_CLAMP_TO_EDGE;
    GLuint wrapT = GL_CLAMP_TO_EDGE;
    bool operator==(const TexParams& o) const {
      return minFilter == o.minFilter && magFilter == o.magFilter && wrapS == o.wrapS && wrapT == o.wrapT;
    }
  };

  // A texture of the image's pixels (null for a null or empty image); `path` names it.
  static Texture2D* createWithImage(Image* image, const std::string& path);
  // A texture without pixels, of the given size, for a picture known only by name.
  static Texture2D* createPlaceholder(int width, int height, const std::string& path);

  // The path or key it was made for, and the full file path when it came from a file.
  const std::string& getPath() const { return path_; }
  const std::string& getFullPath() const { return fullPath_; }
  void setFullPath(const std::string& fullPath) { fullPath_ = fullPath; }

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
  Size getContentSizeInPixels() const { return getContentSize(); }

  bool hasImage() const { return image_.get() != nullptr; }
  bool isPlaceholder() const { return !hasImage(); }
  const Image* getImage() const { return image_.get(); }

  // Recorded only (nothing samples differently).
  void setTexParameters(const TexParams& params) { texParams_ = params; }
  const TexParams& getTexParameters() const { return texParams_; }
  void setAntiAliasTexParameters();
  void setAliasTexParameters();

  // Renderer side: the picture (or its placeholder box) as a premultiplied cairo surface, optionally tinted
  // by a colour, turned grey and mirrored; built on first use and kept with the texture (a few variants).
  // Never null.
  cairo_surface_t* getSurface(const Color3B& tint = Color3B::WHITE, bool grey = false, bool flipX = false,
                              bool flipY = false) const;

 protected:
  Texture2D() = default;
  ~Texture2D() override;

 private:
  std::string path_;
  std::string fullPath_;
  int width_ = 0;
  int height_ = 0;
  RefPtr<Image> image_;
  TexParams texParams_;
  // Variants by (r, g, b, grey and flips); the plain one is (255, 255, 255, 0).
  mutable std::map<uint32_t, cairo_surface_t*> surfaces_;
};

}  // namespace engine
