#pragma once
// A tween of one number counted in frames, along one of Robert Penner's easing curves.
class Easing {
 public:
  enum eFUNCTION : int {
    LINEAR = 0,
    QUAD_IN = 1,
    QUAD_OUT = 2,
    QUAD_IN_OUT = 3,
    CUBIC_IN = 4,
    CUBIC_OUT = 5,
    CUBIC_IN_OUT = 6,
    QUART_IN = 7,
    QUART_OUT = 8,
    QUART_IN_OUT = 9,
    QUINT_IN = 10,
    QUINT_OUT = 11,
    QUINT_IN_OUT = 12,
    SINE_IN = 13,
    SINE_OUT = 14,
    SINE_IN_OUT = 15,
    EXPO_IN = 16,
    EXPO_OUT = 17,
    EXPO_IN_OUT = 18,
    CIRC_IN = 19,
    CIRC_OUT = 20,
    CIRC_IN_OUT = 21,
  };

  Easing() = default;
  explicit Easing(eFUNCTION type) : _type(type) {}
  Easing(eFUNCTION type, int start, int end, int frames);
  Easing(eFUNCTION type, double start, double end, int frames);

  void reset(eFUNCTION type, double start, double end, int frames);
  // Keeps the curve.
  void reset(double start, double end, int frames);

  void update() { ++_frame; }
  void toEnd() { _frame = _frameCount; }

  // frame / frame count, at most 1 (1 for a tween of no frames).
  double getProgress() const;
  // The end value once every frame has run; the curve at the current frame before.
  double getValue() const;

  // The curve at frame t of d, from b by c; 0 for a number that is no curve.
  static double calc(int type, double t, double b, double c, double d);

  eFUNCTION getType() const { return _type; }
  double getStart() const { return _start; }
  double getEnd() const { return _end; }
  int getFrame() const { return _frame; }
  int getFrameCount() const { return _frameCount; }
  bool isEnd() const { return _frame >= _frameCount; }

 private:
  eFUNCTION _type = LINEAR;
  double _start = 0;
  double _end = 0;
  int _frame = 0;
  int _frameCount = 0;
};
