#pragma once
// The optional full-screen touch blocker of the mini game's and the result screen's UI layers: once
// enabled, a swallowing one-by-one listener at the layer's scene-graph priority takes every touch that
// reaches the layer and that none of its children (drawn above it) took first.
namespace engine {
class EventListenerTouchOneByOne;
class Node;
}  // namespace engine

namespace MiniGame {

class BgTouchBlocker {
 public:
  // Stores the flag; the listener is made on the first true and registered for the owner.
  void setEnable(engine::Node* owner, bool enable);
  bool isEnable() const { return _enable; }
  // An active layer blocks only while the flag is set; an inactive one never does.
  void setActive(bool active);
  // Null until first enabled.
  engine::EventListenerTouchOneByOne* getListener() const { return _listener; }

 private:
  bool _enable = false;
  // Owned by the event dispatcher, which drops it with the owner.
  engine::EventListenerTouchOneByOne* _listener = nullptr;
};

}  // namespace MiniGame
