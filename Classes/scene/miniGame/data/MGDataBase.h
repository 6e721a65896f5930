#pragma once
// Base of the mini game's records: lists of functions by key. Nothing adds to or runs them yet.
#include <functional>
#include <map>
#include <vector>

namespace MiniGame {

class MGDataBase {
 public:
  using Func = std::function<void()>;

  virtual ~MGDataBase() = default;

  void addFunc(int key, const Func& func) { _funcs[key].push_back(func); }
  // Under the current key.
  void addFunc(const Func& func) { addFunc(_key, func); }

  const std::vector<Func>& getFuncs(int key) { return _funcs[key]; }

 private:
  int _key = 0;
  std::map<int, std::vector<Func>> _funcs;
};

}  // namespace MiniGame
