#pragma once
// Tells the affection level that opens an entry.
#include "engine/base/Macros.h"
#include "scene/album/ui/AlbumDescDialog.h"

namespace album {

class AlbumOpenFriendRewardDialog : public AlbumDescDialog {
 public:
  ENGINE_CREATE_FUNC(AlbumOpenFriendRewardDialog)

  using AlbumDescDialog::setup;
  void setup(int level);

 protected:
  AlbumOpenFriendRewardDialog() = default;
};

}  // namespace album
