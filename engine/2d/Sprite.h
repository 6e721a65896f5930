#pragma once
// A picture node. Its content size is its texture rectangle's size; the rectangle is in texture pixels
// with its origin at the top-left corner of the texture. Setting a texture (by path or object) shows the
// whole texture. An empty sprite, or one whose picture is missing, has no texture and draws nothing.
// The anchor is the centre.
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class GLProgramState;
class Texture2D;

class Sprite : public Node {
 public:
  ENGINE_CREATE_FUNC(Sprite)
  // Null when the picture is missing (see TextureCache).
  static Sprite* create(const std::string& path);
  static Sprite* create(const std::string& path, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

  bool init() override;
  virtual bool initWithFile(const std::string& path);
  virtual bool initWithFile(const std::string& path, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

  // A missing picture leaves the sprite without texture (and the path recorded as missing).
  virtual void setTexture(const std::string& path);
  virtual void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_.get(); }

  // The content size follows the rectangle.
  virtual void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return textureRect_; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // The standard sprite program's shared state until set; a grey-scale program draws the sprite in grey.
  void setGLProgramState(GLProgramState* state);
  GLProgramState* getGLProgramState() const { return programState_.get(); }

  void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
  const BlendFunc& getBlendFunc() const { return blendFunc_; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Sprite();
  ~Sprite() override;

 private:
  RefPtr<Texture2D> texture_;
  Rect textureRect_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  RefPtr<GLProgramState> programState_;
  BlendFunc blendFunc_;
};

}  // namespace engine
