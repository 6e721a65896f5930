#pragma once
// How a figure moves; the end function (set by the figure) sends it back to the pool.
#include <functional>

namespace MiniGame {

class MGCharaBase;

class MGMoveBase {
 public:
  using FuncEnd = std::function<void()>;

  virtual ~MGMoveBase() = default;

  virtual const FuncEnd& getFuncEnd() const { return _funcEnd; }
  virtual void setFuncEnd(const FuncEnd& func) { _funcEnd = func; }
  virtual void start() {}
  // Runs the end function.
  virtual void end();
  virtual void doUpdate(float) {}
  virtual void update(float dt) { doUpdate(dt); }

  void setup(MGCharaBase* chara) { _chara = chara; }
  MGCharaBase* getChara() const { return _chara; }

  // Just outside the left or the right edge, at the height.
  void initSetLeft(float y);
  void initSetRight(float y);

 private:
  MGCharaBase* _chara = nullptr;
  FuncEnd _funcEnd;
};

}  // namespace MiniGame
