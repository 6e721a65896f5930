#pragma once
// The pool of figures: all of them, the free ones and those in use, each list in order. The pool holds
// one reference on every figure for its whole life.
#include <memory>
#include <vector>

namespace MiniGame {

class MGCharaBase;
class MGMoveBase;

class MGCharaManager {
 public:
  static std::shared_ptr<MGCharaManager> create() { return std::make_shared<MGCharaManager>(); }
  ~MGCharaManager();

  // Builds `count` squares, all free.
  void setup(int count);
  // The first free figure, marked used, carrying the movement and moved to the end of the in-use list;
  // null when none is free.
  MGCharaBase* getChara(const std::shared_ptr<MGMoveBase>& move);
  // A figure in use goes back to the end of the free list; any other is left alone.
  void dispose(MGCharaBase* chara);
  void allDispose();
  // Every figure, in use or not.
  void pause();
  void resume();

  const std::vector<MGCharaBase*>& getAll() const { return _all; }
  const std::vector<MGCharaBase*>& getFree() const { return _free; }
  const std::vector<MGCharaBase*>& getInUse() const { return _inUse; }

 private:
  std::vector<MGCharaBase*> _all;
  std::vector<MGCharaBase*> _free;
  std::vector<MGCharaBase*> _inUse;
};

}  // namespace MiniGame
