/*
 * Puts the required level into the message text, which must be set before the base set-up runs.
 */
#include "scene/album/ui/AlbumOpenFriendRewardDialog.h"

#include "scene/album/AlbumCommon.h"

namespace album {

void AlbumOpenFriendRewardDialog::setup(int level) {
  setText(common->getMsg("album_open_friendly_up", level));
  AlbumDescDialog::setup();
}

}  // namespace album
