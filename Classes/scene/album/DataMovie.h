#pragma once
// A special motion of the two characters, shown as a movie in the album.
#include <string>

#include "data/HouseDefine.h"
#include "data/HouseMotion.h"
#include "scene/album/CellData.h"

namespace album {

class DataMovie : public CellData {
 public:
  int getOpenType() const override { return 3; }
  virtual const HouseMotion& getMaster() const { return _master; }
  virtual HouseDefine::eHOUSE_MOTION_TYPE getMotionType() const { return _master.motion_type; }
  virtual HouseDefine::eHOUSE_MOTION_OPEN_TYPE getMotionOpenType() const { return _master.open_type; }
  virtual const std::string& getLwfFilename() const { return _lwfFile; }
  virtual const std::string& getLockThumFilename() const { return _lockThumFile; }
  virtual const std::string& getThumFilename() const { return _thumFile; }

  // Nothing for a null record.
  void setMaster(const HouseMotion* motion, bool isNew, bool isLock);
  int getNumId() const { return _numId; }

 private:
  HouseMotion _master;
  int _numId = 0;
  std::string _lwfFile;
  std::string _lockThumFile;
  std::string _thumFile;
};

}  // namespace album
