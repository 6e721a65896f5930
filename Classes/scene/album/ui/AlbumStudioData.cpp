#include "scene/album/ui/AlbumStudioData.h"

#include "scene/album/ui/ThumServantSprite.h"

namespace album {

std::shared_ptr<DataStudio> AlbumStudioData::getStudioData(int index) const {
  if (index < 0 || index >= static_cast<int>(_cells.size())) return nullptr;
  return _cells[index];
}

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
