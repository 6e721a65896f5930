#pragma once
// The stage record: where a crossing may start and how long to wait between spawns.
//
// The left and right limits are ranges of heights for a crossing from that side; the up and bottom
// limits are ranges of x that nothing reads. The next interval is drawn uniformly within the range.
#include "scene/miniGame/data/MGConst.h"

namespace MiniGame {

class MGDataStage {
 public:
  // Where an inverted interval range is reported.
  static constexpr const char* kLogFile = "Classes/scene/miniGame/data/MGDataStage.cpp";
  static constexpr int kLogLineInterval = 28;

  virtual ~MGDataStage() = default;

  virtual MGConst::LimitPos getLimitPosLeft() const { return _limitPosLeft; }
  virtual void setLimitPosLeft(const MGConst::LimitPos& limit) { _limitPosLeft = limit; }
  virtual MGConst::LimitPos getLimitPosRight() const { return _limitPosRight; }
  virtual void setLimitPosRight(const MGConst::LimitPos& limit) { _limitPosRight = limit; }
  virtual MGConst::LimitPos getLimitPosUp() const { return _limitPosUp; }
  virtual void setLimitPosUp(const MGConst::LimitPos& limit) { _limitPosUp = limit; }
  virtual MGConst::LimitPos getLimitPosButtom() const { return _limitPosButtom; }
  virtual void setLimitPosButtom(const MGConst::LimitPos& limit) { _limitPosButtom = limit; }
  virtual float getIntervalMin() const { return _intervalMin; }
  virtual float getIntervalMax() const { return _intervalMax; }
  virtual float getNextInterval() const { return _nextInterval; }

  // A maximum below the minimum is logged ("max < min") and taken as the minimum. Draws the next interval.
  void setInterval(float min, float max);
  // Draws the next interval between the minimum and the maximum.
  void updateInterval();

 private:
  MGConst::LimitPos _limitPosLeft{0, 0};
  MGConst::LimitPos _limitPosRight{0, 0};
  MGConst::LimitPos _limitPosUp{0, 0};
  MGConst::LimitPos _limitPosButtom{0, 0};
  float _intervalMin = 0;
  float _intervalMax = 0;
  float _nextInterval = 0;
};

}  // namespace MiniGame
