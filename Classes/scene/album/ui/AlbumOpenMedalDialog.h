#pragma once
// The medals that open an entry, against all medals owned (paid and free); offers to spend them.
#include "engine/base/Macros.h"
#include "scene/album/ui/AlbumOpenNeedDialog.h"

namespace album {

class AlbumOpenMedalDialog : public AlbumOpenNeedDialog {
 public:
  ENGINE_CREATE_FUNC(AlbumOpenMedalDialog)

  int getType() const override { return 1; }
  void setup(int price);

 protected:
  AlbumOpenMedalDialog() = default;
};

}  // namespace album
