#pragma once
// The mini game's model: the score record and the stage record.
#include <memory>

namespace MiniGame {

class MGDataScore;
class MGDataStage;

class MGModel {
 public:
  MGModel();
  virtual ~MGModel();

  virtual std::shared_ptr<MGDataScore> getScore() const { return _score; }
  virtual std::shared_ptr<MGDataStage> getStage() const { return _stage; }

 private:
  std::shared_ptr<MGDataScore> _score;
  std::shared_ptr<MGDataStage> _stage;
};

}  // namespace MiniGame
