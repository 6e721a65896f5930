/*
 * Makes a thumbnail per servant cell, or null where there is no cell; a tap selects only an index
 * that has one.
 */
#include "scene/album/ui/AlbumStudioData.h"

#include "scene/album/ui/ThumServantSprite.h"

namespace album {

void AlbumStudioData::openDialog(int index) {
  if (getStudioData(index)) _selectIndex = index;
}

ThumSpriteBase* AlbumStudioData::getThumNode(int index) {
  std::shared_ptr<DataStudio> cell = getStudioData(index);
  if (!cell) return nullptr;
  ThumServantSprite* thum = ThumServantSprite::create();
  thum->setup(cell->getID(), cell->getIsLock(), cell->getIsNew());
  return thum;
}

}  // namespace album
