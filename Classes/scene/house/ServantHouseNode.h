#pragma once
// A servant node of the house: where it stands (a visiting servant's place) and whether its motion walks.
#include <string>

#include "engine/math/Vec2.h"
#include "scene/house/ServantBase.h"

class ServantHouseNode : public ServantBase {
 public:
  static ServantHouseNode* create(const std::string& id, int motionNo, bool swallow);

  virtual int getLocationType() const { return _locationType; }
  virtual void setLocationType(int type) { _locationType = type; }
  virtual bool getIsMoveFile() const { return _isMoveFile; }
  virtual void setIsMoveFile(bool move) { _isMoveFile = move; }
  virtual engine::Vec2 getMoveTarget() const { return _moveTarget; }
  virtual void setMoveTarget(const engine::Vec2& target) { _moveTarget = target; }

 protected:
  ServantHouseNode(const std::string& id, int motionNo) : ServantBase(id, motionNo) {}

 private:
  int _locationType = 0;
  bool _isMoveFile = false;
  engine::Vec2 _moveTarget;
};
