/*
 * Turns a servant id into the open and silhouette picture names and hands both to the base setup.
 */
#include "scene/album/ui/ThumServantSprite.h"

#include "scene/album/AlbumFormat.h"
#include "util/StringUtil.h"

namespace album {

void ThumServantSprite::setup(const std::string& servantId, bool locked, bool isNew) {
  const int n = StringUtil::toInt(servantId);
  // Type 3 selects the still lock mark; id "7" gives other/other_07_1.png.
  ThumSpriteBase::setup(format("other/other_%02d_1.png", n), format("other_disable/other_%02d_1.png", n), locked,
                        isNew, 3);
}

}  // namespace album
