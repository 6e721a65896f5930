#pragma once
// The coins that open an entry, against the coins owned; offers to spend them.
#include "engine/base/Macros.h"
#include "scene/album/ui/AlbumOpenNeedDialog.h"

namespace album {

class AlbumOpenCoinDialog : public AlbumOpenNeedDialog {
 public:
  ENGINE_CREATE_FUNC(AlbumOpenCoinDialog)

  int getType() const override { return 1; }
  void setup(int price);

 protected:
  AlbumOpenCoinDialog() = default;
};

}  // namespace album
