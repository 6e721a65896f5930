#pragma once
// Plays one animation file as an ordinary node: loaded with an optional table of texture replacements
// (keyed by the texture's name as the file stores it), kept at its natural size and centred on the node's
// anchor point, mirrored on request, with all of its named movies stopped, played or restarted at once and
// the file's named events (such as "FINISH") dispatched to handlers that receive the node.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/2d/Node.h"

namespace engine {
class AnimationNode;
}  // namespace engine

class FlashNode : public engine::Node {
 public:
  using Handler = std::function<void(FlashNode*)>;

  struct EventInfo {
    int id = 0;  // the player's id for the registration
    Handler handler;
  };

  // An empty map replaces nothing.
  static FlashNode* create(const std::string& path, const std::map<std::string, std::string>& replace);
  static FlashNode* create(const std::string& path);

  virtual bool init(const std::string& path, const std::map<std::string, std::string>& replace);

  void stopFlash();
  void playFlash();
  // Every movie from its first frame.
  void playFlashFirst();
  bool isStopped() const { return _isStopped; }

  // Several handlers may share a name; each event runs them all, in the order they were added.
  void addEvent(const std::string& name, const Handler& handler);
  void addEvent(const std::string& name, const std::function<void()>& callback);

  void setAnchorPoint(const engine::Vec2& anchor) override;
  // Mirrors the animation in place.
  void setFlippedX(bool flip);
  bool isFlippedX() const { return _isFlippedX; }
  // The file's stage size.
  engine::Size getFlashSize() const;
  void adjustPosition();

  engine::AnimationNode* getPlayer() const { return _player; }

 protected:
  FlashNode() = default;
  ~FlashNode() override;
  using engine::Node::init;

 private:
  void dispatch(const std::string& name, size_t index);

  engine::AnimationNode* _player = nullptr;
  std::map<std::string, std::vector<EventInfo>> _events;
  bool _isStopped = false;
  bool _isFlippedX = false;
};
