#pragma once
// The servant's badges that open a motion, against the badges owned; offers to spend them.
#include "engine/base/Macros.h"
#include "scene/album/ui/AlbumOpenNeedDialog.h"

namespace album {

class AlbumOpenBadge : public AlbumOpenNeedDialog {
 public:
  ENGINE_CREATE_FUNC(AlbumOpenBadge)

  int getType() const override { return 1; }
  void setup(int servantType, int need);

 protected:
  AlbumOpenBadge() = default;
};

}  // namespace album
