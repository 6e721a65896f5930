#pragma once
// A movie's thumbnail, at half size.
#include "engine/base/Macros.h"
#include "scene/album/ui/ThumSpriteBase.h"

namespace album {

class ThumMovieSprite : public ThumSpriteBase {
 public:
  ENGINE_CREATE_FUNC(ThumMovieSprite)
  float getThumScale() const override { return 0.5f; }
};

}  // namespace album
