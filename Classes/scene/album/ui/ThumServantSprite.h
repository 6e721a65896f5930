#pragma once
// A servant's thumbnail: the servant's first pose, or its silhouette with the lock mark.
#include <string>

#include "engine/base/Macros.h"
#include "scene/album/ui/ThumSpriteBase.h"

namespace album {

class ThumServantSprite : public ThumSpriteBase {
 public:
  ENGINE_CREATE_FUNC(ThumServantSprite)

  void setup(const std::string& servantId, bool locked, bool isNew);
  using ThumSpriteBase::setup;
  float getThumScale() const override { return 0.65f; }
};

}  // namespace album
