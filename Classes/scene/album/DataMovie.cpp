/*
 * Fills a movie cell from its motion record, deriving the picture and animation file names from
 * the numeric id.
 */
#include "scene/album/DataMovie.h"

#include "scene/album/AlbumFormat.h"
#include "util/StringUtil.h"

namespace album {

void DataMovie::setMaster(const HouseMotion* motion, bool isNew, bool isLock) {
  if (!motion) return;
  _master = *motion;
  setID(motion->id);
  _numId = StringUtil::toInt(motion->id);
  // Id 7 gives special_07.png; a number above 99 widens the name.
  _thumFile = format("x08scale_special/special_%02d.png", _numId);
  _lockThumFile = format("x08scale_special_disable/special_%02d.png", _numId);
  _lwfFile = format("flash/motion/special_%02d/special_%02d.lwf", _numId, _numId);
  setIsLock(isLock);
  setIsNew(isNew);
}

}  // namespace album
