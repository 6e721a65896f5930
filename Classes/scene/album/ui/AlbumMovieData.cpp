/*
 * Makes the thumbnails of the movie grid from its cells and remembers the last valid index tapped.
 */
#include "scene/album/ui/AlbumMovieData.h"

#include "scene/album/AlbumCommon.h"
#include "scene/album/ui/ThumMovieSprite.h"

namespace album {

void AlbumMovieData::openDialog(int index) {
  if (getMovieData(index)) _selectIndex = index;
}

ThumSpriteBase* AlbumMovieData::getThumNode(int index) {
  std::shared_ptr<DataMovie> cell = getMovieData(index);
  if (!cell) return nullptr;
  ThumMovieSprite* thum = ThumMovieSprite::create();
  thum->setup(cell->getThumFilename(), cell->getLockThumFilename(), cell->getIsLock(), cell->getIsNew(),
              cell->getIsLock() ? common->getLockType(*cell) : 3);
  return thum;
}

}  // namespace album
