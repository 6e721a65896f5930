#pragma once
// A movie of an animation file: the root movie that places the whole animation in the player node's
// space, or one of the file's named movie instances with its own playhead.
#include <string>

namespace engine {

class AnimationMovie {
 public:
  explicit AnimationMovie(std::string name) : name_(std::move(name)) {}

  const std::string& getName() const { return name_; }

  // The root movie's content extends right (left, when the x scale is negative) and down from its
  // position, by the stage size times the scale.
  void setPosition(float x, float y) {
    x_ = x;
    y_ = y;
  }
  float getX() const { return x_; }
  float getY() const { return y_; }
  void setScaleX(float scale) { scaleX_ = scale; }
  void setScaleY(float scale) { scaleY_ = scale; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  bool isPlaying() const { return playing_; }
  // The frame last entered, 1-based; 0 before the first.
  int getCurrentFrame() const { return frame_; }

 private:
  friend class AnimationNode;

  std::string name_;
  float x_ = 0;
  float y_ = 0;
  float scaleX_ = 1;
  float scaleY_ = 1;
  bool playing_ = true;
  int frame_ = 0;
};

}  // namespace engine
