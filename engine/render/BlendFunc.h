#pragma once
// A source and destination blend factor pair. Recorded on the nodes that take one; the software renderer
// blends additively for (ONE, ONE) and (SRC_ALPHA, ONE) and with ordinary "over" compositing otherwise.
#include "engine/render/GLConstants.h"

namespace engine {

struct BlendFunc {
  GLenum src = GL_ONE;
  GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

  bool isAdditive() const { return dst == GL_ONE && (src == GL_ONE || src == GL_SRC_ALPHA); }
  bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
  bool operator!=(const BlendFunc& other) const { return !(*this == other); }

  // (ONE, ONE_MINUS_SRC_ALPHA): the default for premultiplied pictures.
  static const BlendFunc ALPHA_PREMULTIPLIED;
  // (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  // (SRC_ALPHA, ONE).
  static const BlendFunc ADDITIVE;
  // (ONE, ZERO).
  static const BlendFunc DISABLE;
};

}  // namespace engine
