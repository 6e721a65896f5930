#pragma once
// The taps of the previous motion that open a servant motion, against the taps so far; close only.
#include <string>

#include "data/ServantMotionUser.h"
#include "engine/base/Macros.h"
#include "scene/album/ui/AlbumOpenNeedDialog.h"

namespace album {

class AlbumOpenTap : public AlbumOpenNeedDialog {
 public:
  ENGINE_CREATE_FUNC(AlbumOpenTap)

  int getType() const override { return 0; }
  std::string getNowTitle() const override { return "現在の回数"; }
  void setup(const ServantMotionUser* motionRow, int need);

 protected:
  AlbumOpenTap() = default;
};

}  // namespace album
