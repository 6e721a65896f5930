#pragma once
// The mini game's manager, reached through Singleton<MGManager> and never destroyed: the running scene's
// model and timer, and the character pool. Each new scene's init replaces all three; until then the
// manager keeps the last scene's (the timer pointer is then stale and must not be used).
#include <memory>

#include "util/Singleton.h"

namespace MiniGame {

class MGCharaManager;
class MGModel;
class MGTimer;

class MGManager {
 public:
  class Impl;

  // The one instance, made on first use.
  static MGManager* create() { return Singleton<MGManager>::create(); }
  static MGManager* getInstance() { return Singleton<MGManager>::getInstance(); }

  ~MGManager();

  // Stores the model and the timer and starts a new, empty character pool.
  void init(const std::shared_ptr<MGModel>& model, MGTimer* timer);
  void setup() {}

  std::shared_ptr<MGModel> getModel() const;
  MGTimer* getTimer() const;
  std::shared_ptr<MGCharaManager> getCharaManager() const;

 private:
  friend class Singleton<MGManager>;
  MGManager();

  std::unique_ptr<Impl> _impl;
};

}  // namespace MiniGame
