#pragma once
// Actions over time on one property of the target: move, scale, rotate, fade, tint, delay, blink.
#include "engine/actions/Action.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves to an absolute position.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 start_;
  Vec2 end_;
};

// Moves by an offset; moves made by others meanwhile are kept (actions stack).
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

// Scales to an absolute x and y scale.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float startX_ = 1, startY_ = 1;
  float endX_ = 1, endY_ = 1;
};

// Multiplies the scale by a factor.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;

 private:
  float factorX_ = 1, factorY_ = 1;
};

// Turns to an angle in degrees by the shorter way round.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float destination_ = 0;
  float start_ = 0;
  float diff_ = 0;
};

// Turns by an angle in degrees (clockwise for positive values).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float delta_ = 0;
  float start_ = 0;
};

// Fades from the current opacity to a given one.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, GLubyte opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  GLubyte to_ = 255;
  GLubyte from_ = 255;
};

// Fades to full opacity.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
};

// Fades to transparent.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
};

// Tints from the current colour to a given one.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, const Color3B& color);
  static TintTo* create(float duration, GLubyte r, GLubyte g, GLubyte b) { return create(duration, Color3B(r, g, b)); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Color3B to_;
  Color3B from_;
};

// Waits.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
};

// Blinks the target `times` times over the duration; its visibility is restored at the end.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  int times_ = 1;
  bool originalVisible_ = true;
};

}  // namespace engine
