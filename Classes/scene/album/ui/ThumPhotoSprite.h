#pragma once
// A photo's thumbnail: the photo at the cell's height on the open base; a locked photo is a dark
// silhouette with the lock mark.
#include <string>

#include "engine/base/Macros.h"
#include "engine/math/Size.h"
#include "scene/album/ui/ThumSpriteBase.h"

namespace album {

class ThumPhotoSprite : public ThumSpriteBase {
 public:
  ENGINE_CREATE_FUNC(ThumPhotoSprite)

  // The image path is complete (under the album image folder already).
  void setup(const std::string& imagePath, const engine::Size& cellPitch, const engine::Size& cellSize, bool locked,
             bool isNew);
  using ThumSpriteBase::setup;
};

}  // namespace album
