#pragma once
// What the mini game's pools hold.
namespace MiniGame {

class MGPool {
 public:
  virtual ~MGPool() = default;
};

}  // namespace MiniGame
