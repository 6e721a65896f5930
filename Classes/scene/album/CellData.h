#pragma once
// One entry of an album tab: its id and whether it is locked and not yet seen.
#include <string>

namespace album {

class CellData {
 public:
  virtual ~CellData() = default;

  virtual const std::string& getID() const { return _id; }
  virtual void setID(const std::string& id) { _id = id; }
  virtual bool getIsLock() const { return _isLock; }
  virtual void setIsLock(bool lock) { _isLock = lock; }
  // The tab type of the cell (AlbumConst::Type).
  virtual int getOpenType() const = 0;
  virtual bool getIsNew() const { return _isNew; }
  virtual void setIsNew(bool isNew) { _isNew = isNew; }
  bool isDiscoverd() const { return true; }

 private:
  std::string _id;
  bool _isLock = false;
  bool _isNew = false;
};

}  // namespace album
