/*
 * When the page opens, clears the stored new mark of each cell flagged as new, then starts
 * tutorial TYPE_9.
 */
#include "scene/album/ui/AlbumMovie.h"

#include "data/HouseUserData.h"
#include "scene/house/TutorialConductor.h"

namespace album {

void AlbumMovie::initOpen() {
  for (const auto& cell : getCells()) {
    if (cell && cell->getIsNew()) HouseUserData::updateHouseMotionNew(cell->getID(), false);
  }
  TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_9);
}

}  // namespace album
