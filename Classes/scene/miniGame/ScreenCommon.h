#pragma once
// The shape of the common services of the mini game and of its result screen: one current instance,
// reached through the screen's global pointer (Self::current()), made by create() (which destroys the
// previous one) and freed by destroy(). The services themselves sit in Self's hidden implementation.
#include <memory>

#include "engine/math/Size.h"
#include "scene/miniGame/ScreenServices.h"

namespace engine {
class Node;
}  // namespace engine

namespace MiniGame {

template <class Self>
class ScreenCommon {
 public:
  static Self* create() {
    destroy();
    Self::current() = new Self();
    return Self::current();
  }
  static void destroy() {
    delete Self::current();
    Self::current() = nullptr;
  }
  // Frees the instance only while it is still the current one: a scene made while another still plays
  // its exit has replaced it by then, and keeps its own.
  static void destroy(const Self* instance) {
    if (instance && instance == Self::current()) destroy();
  }

  virtual ~ScreenCommon() = default;

  engine::Size getWinSize() const { return _impl->getWinSize(); }
  float getWinWidth() const { return _impl->getWinSize().width; }
  float getWinHeight() const { return _impl->getWinSize().height; }
  void setActive(engine::Node* node, bool active) const { ScreenServices::setNodeTreeActive(node, active); }

 protected:
  explicit ScreenCommon(std::unique_ptr<ScreenServices> impl) : _impl(std::move(impl)) {}

 private:
  std::unique_ptr<ScreenServices> _impl;
};

}  // namespace MiniGame
