#pragma once
// A servant's thumbnail: the servant's first pose, or its silhouette with the lock mark; its level number.
#include <string>

#include "engine/base/Macros.h"
#include "scene/album/ui/ThumSpriteBase.h"

class NumNode;

namespace album {

class ThumServantSprite : public ThumSpriteBase {
 public:
  ENGINE_CREATE_FUNC(ThumServantSprite)

  void setup(const std::string& servantId, bool locked, bool isNew);
  using ThumSpriteBase::setup;
  float getThumScale() const override { return 0.65f; }
  // Shown from level 1.
  void updateLevel(int level) override;

  NumNode* getLevelNum() const { return _levelNum; }

 private:
  NumNode* _levelNum = nullptr;
};

}  // namespace album
