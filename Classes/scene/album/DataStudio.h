/*
 * Holds what the studio tab needs for one servant: copies of its master and user records, one
 * entry per motion, and what a locked servant requires. A single setMaster call fills all of it,
 * and the getters then read the stored result. The cell's lock and the motions' locks are
 * separate, so an open servant can still hold locked motions.
 */
#pragma once
// A servant of the studio tab with its motions.
#include <memory>
#include <string>
#include <vector>

#include "data/ServantHouse.h"
#include "data/ServantMotionUser.h"
#include "data/ServantUser.h"
#include "scene/album/CellData.h"

namespace album {

class DataStudio : public CellData {
 public:
  // One motion of the servant.
  class MotionData {
   public:
    virtual ~MotionData() = default;
    virtual const std::string& getId() const { return _id; }
    virtual void setId(const std::string& id) { _id = id; }
    virtual bool getIsLock() const { return _isLock; }
    virtual void setIsLock(bool lock) { _isLock = lock; }
    virtual const ServantHouseMotion& getMaster() const { return _master; }
    virtual void setMaster(const ServantHouseMotion& master) { _master = master; }
    virtual const ServantMotionUser& getUser() const { return _user; }
    virtual void setUser(const ServantMotionUser& user) { _user = user; }
    virtual bool getIsNew() const { return _isNew; }
    virtual void setIsNew(bool isNew) { _isNew = isNew; }

   private:
    // DataStudio::setMaster puts the servant's id here, so the motions of one servant share it.
    std::string _id;
    bool _isLock = true;
    ServantHouseMotion _master;
    // Stays default-constructed for a motion without a user row.
    ServantMotionUser _user;
    bool _isNew = false;
  };

  int getOpenType() const override { return 2; }
  virtual const ServantHouse& getMaster() const { return _master; }
  virtual const ServantUser& getUser() const { return _user; }
  virtual void setUser(const ServantUser& user) { _user = user; }
  virtual const std::vector<std::shared_ptr<MotionData>>& getMotions() const { return _motions; }
  virtual int getNumId() const { return _numId; }
  virtual const std::string& getBadgeId() const { return _badgeId; }
  virtual int getBadgeType() const { return _badgeType; }
  virtual int getNeedLevel() const { return _needLevel; }
  virtual void setNeedLevel(int level) { _needLevel = level; }
  virtual const std::string& getNeedGoodsId() const { return _needGoodsId; }
  virtual void setNeedGoodsId(const std::string& id) { _needGoodsId = id; }

  // The rows must belong to this servant, because they are matched by motion number alone.
  void setMaster(const ServantHouse& servant, bool isNew, bool isLock, const ServantUser& user,
                 const std::vector<ServantMotionUser>& motionRows);

  std::string getName() const;
  std::string getMotionName(int motionNo) const;
  // Includes locked motions.
  int getAnimNum() const { return static_cast<int>(_motions.size()); }

 private:
  ServantHouse _master;
  ServantUser _user;
  // In the order of the master's motion list.
  std::vector<std::shared_ptr<MotionData>> _motions;
  int _numId = 0;
  // The decimal text of _badgeType.
  std::string _badgeId;
  int _badgeType = 0;
  // setMaster writes this for a locked servant only.
  int _needLevel = 0;
  // When this names a goods after setMaster on a locked servant, _needLevel is -1.
  std::string _needGoodsId;
};

}  // namespace album
