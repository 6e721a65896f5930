#pragma once
// A 9-slice picture: the cap insets mark the centre slice (texture pixels, origin at the top-left corner);
// the corners keep their size, the edges stretch along one axis and the centre along both as the content
// size changes. Zero insets mean the middle third on each axis. When the content is smaller than the two
// caps of an axis, those caps shrink in proportion. The content size starts at the picture's own
// ("original") size. A picture without pixels is drawn as one placeholder box of the content size. The
// anchor is the centre.
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Texture2D;

class Scale9Sprite : public Node {
 public:
  // Without a picture: draws nothing until given one.
  ENGINE_CREATE_FUNC(Scale9Sprite)
  // Null when the picture is missing.
  static Scale9Sprite* create(const std::string& path);
  static Scale9Sprite* create(const std::string& path, const Rect& capInsets);
  static Scale9Sprite* createWithTexture(Texture2D* texture, const Rect& capInsets = Rect::ZERO);

  bool init() override;
  virtual bool initWithFile(const std::string& path, const Rect& capInsets = Rect::ZERO);
  virtual bool initWithTexture(Texture2D* texture, const Rect& capInsets = Rect::ZERO);

  // A new picture: the original and content sizes become its size; the insets stay.
  void setTexture(const std::string& path);
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_.get(); }

  void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
  const Rect& getCapInsets() const { return capInsets_; }
  const Size& getOriginalSize() const { return originalSize_; }
  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return getContentSize(); }

  // The centre slice actually used: the insets clamped into the picture, or its middle third.
  Rect getCentreSlice() const;

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Scale9Sprite();
  ~Scale9Sprite() override;

 private:
  RefPtr<Texture2D> texture_;
  Rect capInsets_;
  Size originalSize_;
};

}  // namespace engine
