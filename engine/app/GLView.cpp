/*
 * Maps a design area onto a frame in pixels. A change of frame, design size or policy goes through
 * updateDesignResolution, which derives the scale and the visible area from those three, so the
 * getters just return stored results. The GL context attributes stand apart: a single value shared
 * by the whole process.
 */
#include "engine/app/GLView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the attributes can be set before a view
// exists.
GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}

}  // namespace

GLView* GLView::create(const std::string& viewName) {
  return createWithFrameSize(viewName, Size(kDefaultWidth, kDefaultHeight));
}

GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
  auto* view = new GLView();
  view->viewName_ = viewName;
  view->frameSize_ = frameSize;
  view->designResolution_ = frameSize;
  view->updateDesignResolution();
  view->autorelease();
  return view;
}

void GLView::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) {
    log("GLView: design resolution %gx%g refused", width, height);
    return;
  }
  designResolution_ = Size(width, height);
  policy_ = policy;
  updateDesignResolution();
}

void GLView::updateDesignResolution() {
  // Guards the divisions below. An empty frame leaves the last scale and visible area in place.
  if (designResolution_.width <= 0 || designResolution_.height <= 0 || frameSize_.width <= 0 ||
      frameSize_.height <= 0) {
    return;
  }
  const float sx = frameSize_.width / designResolution_.width;
  const float sy = frameSize_.height / designResolution_.height;
  switch (policy_) {
    case ResolutionPolicy::NO_BORDER:
      scaleX_ = scaleY_ = std::max(sx, sy);
      break;
    case ResolutionPolicy::SHOW_ALL:
      scaleX_ = scaleY_ = std::min(sx, sy);
      break;
    case ResolutionPolicy::EXACT_FIT:
      scaleX_ = sx;
      scaleY_ = sy;
      break;
  }
  // A 750 x 1334 design in a 1500 x 2000 frame has ratios 2 and about 1.5. The scale is 2, so 750
  // x 1000 units are visible from origin (0, 167).
  if (policy_ == ResolutionPolicy::NO_BORDER) {
    visibleSize_ = Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    visibleOrigin_ = Vec2((designResolution_.width - visibleSize_.width) / 2,
                          (designResolution_.height - visibleSize_.height) / 2);
  } else {
    visibleSize_ = designResolution_;
    visibleOrigin_ = Vec2::ZERO;
  }
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

}  // namespace engine
