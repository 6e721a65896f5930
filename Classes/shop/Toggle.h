#pragma once
// The menu's on/off switch: a base picture and a thumb that a tap flips and a drag pulls between its two
// ends. Each setting of the state gives the thumb its picture and calls the on or the off callback.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/math/Vec2.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class Toggle : public engine::Node {
 public:
  using Callback = std::function<void()>;

  // A horizontal movement below this is still a tap.
  static constexpr float kDragStart = 5;
  static constexpr float kMoveSeconds = 0.1f;

  static Toggle* create(const std::string& basePath, const std::string& onPath, const std::string& offPath);

  virtual engine::Sprite* getBase() const { return _base; }
  virtual engine::Sprite* getThumb() const { return _thumb; }
  virtual bool getState() const { return _state; }
  virtual const Callback& getOnCallback() const { return _onCallback; }
  virtual void setOnCallback(const Callback& callback) { _onCallback = callback; }
  virtual const Callback& getOffCallback() const { return _offCallback; }
  virtual void setOffCallback(const Callback& callback) { _offCallback = callback; }
  virtual bool init(const std::string& basePath, const std::string& onPath, const std::string& offPath);

  // Stops the thumb, gives it its picture and calls the state's callback.
  void setState(bool on);
  // Moves the thumb to that end, then sets the state.
  void autoMoved(bool on);

  float getOnX() const { return _onX; }
  float getOffX() const { return _offX; }

 protected:
  Toggle() = default;
  using engine::Node::init;

 private:
  void createThumbEvent();

  engine::Sprite* _base = nullptr;
  engine::Sprite* _thumb = nullptr;
  bool _state = false;
  Callback _onCallback;
  Callback _offCallback;
  std::string _onPath;
  std::string _offPath;
  float _onX = 0;
  float _offX = 0;
  engine::Vec2 _touchStart;
  bool _dragging = false;
};
