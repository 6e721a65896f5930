/*
 * Sets the fixed text first, then lets the base set-up build with it.
 */
#include "scene/album/ui/AlbumOpenServant.h"

namespace album {

void AlbumOpenServant::setup() {
  setText("下僕が開放されていません");
  AlbumDescDialog::setup();
}

}  // namespace album
