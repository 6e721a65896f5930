#pragma once
// A photo of the album.
#include <string>

#include "data/Album.h"
#include "scene/album/CellData.h"

namespace album {

class DataPhoto : public CellData {
 public:
  int getOpenType() const override { return 1; }
  virtual int getNeedLevel() const { return _needLevel; }
  virtual void setNeedLevel(int level) { _needLevel = level; }
  virtual const Album& getMaster() const { return _master; }
  virtual int getNumId() const { return _numId; }
  virtual bool getIsError() const { return false; }

  // Locked photos take the level of the friendly reward that gives them (0 when none does).
  void setMaster(const Album& album, bool isNew, bool isLock);
  // "photo/album_image%03d.png", under the album image folder.
  std::string getImageName() const;

 private:
  int _needLevel = 0;
  Album _master;
  int _numId = 0;
};

}  // namespace album
