#pragma once
// The score record. Every change reports the new score to the label through one reused
// EventUIScoreChanged; an EventScoreChanged asks for a change (nothing raises it, so play shows 0).
#include <memory>

#include "scene/miniGame/data/MGDataBase.h"
#include "util/IEventListener.h"

namespace MiniGame {

class EventUIScoreChanged;

class MGDataScore : public MGDataBase, public IEventListener {
 public:
  MGDataScore();
  ~MGDataScore() override;

  virtual int getScore() const { return _score; }

  void clear();
  // Each returns the new score.
  int add(int n);
  int sub(int n);
  void set(int n);

 private:
  void report();

  int _score = 0;
  std::shared_ptr<EventUIScoreChanged> _event;
};

}  // namespace MiniGame
