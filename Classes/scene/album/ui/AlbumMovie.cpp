#include "scene/album/ui/AlbumMovie.h"

#include "data/HouseUserData.h"
#include "scene/album/ui/AlbumMovieData.h"
#include "scene/house/TutorialConductor.h"

namespace album {

void AlbumMovie::initOpen() {
  for (const auto& cell : _cells) {
    if (cell && cell->getIsNew()) HouseUserData::updateHouseMotionNew(cell->getID(), false);
  }
  TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_9);
}

AlbumDataBase* AlbumMovie::createData() {
  AlbumMovieData* grid = AlbumMovieData::create();
  grid->setData(_cells);
  return grid;
}

}  // namespace album
