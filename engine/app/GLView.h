#pragma once
// Stand-in for the platform's GL view: a named frame in pixels and the design resolution mapped onto it.
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
  // Fill the frame without borders, cropping one axis: scale = max(frame w / design w, frame h / design h).
  NO_BORDER,
  // Fit the whole design inside the frame, with borders: scale = min of the two.
  SHOW_ALL,
  // Stretch each axis to the frame.
  EXACT_FIT,
};

// Bits of the GL context the app asks for.
struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamplingCount = 0;
};

class GLView : public Ref {
 public:
  static constexpr float kDefaultWidth = 750;
  static constexpr float kDefaultHeight = 1334;

  // A view with the default frame (750 x 1334) and the same design resolution, without borders.
  static GLView* create(const std::string& viewName);
  static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);

  const std::string& getViewName() const { return viewName_; }

  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return frameSize_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return designResolution_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }

  // The part of the design area that the frame shows, in design units.
  const Size& getVisibleSize() const { return visibleSize_; }
  const Vec2& getVisibleOrigin() const { return visibleOrigin_; }
  Rect getVisibleRect() const { return Rect(visibleOrigin_, visibleSize_); }
  // Frame pixels per design unit.
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

 private:
  GLView() = default;
  void updateDesignResolution();

  std::string viewName_;
  Size frameSize_{kDefaultWidth, kDefaultHeight};
  Size designResolution_{kDefaultWidth, kDefaultHeight};
  ResolutionPolicy policy_ = ResolutionPolicy::NO_BORDER;
  Size visibleSize_{kDefaultWidth, kDefaultHeight};
  Vec2 visibleOrigin_;
  float scaleX_ = 1;
  float scaleY_ = 1;
};

}  // namespace engine
