#pragma once
// A progress bar drawn by cropping a bar picture to the shown fraction of a 64-bit maximum, filling upward
// (vertical) or rightward (horizontal). With an easing curve set, new values ease in over 25 frames. The
// completion callback runs whenever the shown value reaches the maximum (it is then clamped there).
#include <functional>
#include <memory>
#include <string>

#include "engine/2d/Node.h"
#include "ui/Easing.h"

namespace engine {
class Sprite;
}  // namespace engine

class Gauge : public engine::Node {
 public:
  enum eDIRECTION : int {
    VERTICAL = 0,
    HORIZONTAL = 1,
  };

  static constexpr int kEasingFrames = 25;

  // An empty frame path means no frame picture.
  static Gauge* create(eDIRECTION dir, const std::string& framePath, const std::string& barPath, int max, int value);

  virtual bool init(const std::string& framePath, const std::string& barPath);

  // From now on value changes ease along the curve over 25 frames.
  void setEasing(Easing::eFUNCTION type);
  void gainProgress(long long delta);
  void updateProgress(long long value);
  // New maximum and value, drawn at once, without easing or completion.
  void resetProgress(long long max, long long value);

  void update(float dt) override;

  void setCompleteCallback(const std::function<void()>& callback) { _onComplete = callback; }

  eDIRECTION getDirection() const { return _direction; }
  long long getMax() const { return _max; }
  long long getTarget() const { return _target; }
  long long getShown() const { return _shown; }
  engine::Sprite* getFrameSprite() const { return _frame; }
  engine::Sprite* getBarSprite() const { return _bar; }

 protected:
  Gauge();
  ~Gauge() override;
  using engine::Node::init;

 private:
  void reachMax();
  void setProgressGauge();

  eDIRECTION _direction = VERTICAL;
  long long _max = 0;
  long long _target = 0;
  long long _shown = 0;
  std::unique_ptr<Easing> _easing;
  engine::Sprite* _frame = nullptr;
  engine::Sprite* _bar = nullptr;
  std::function<void()> _onComplete;
};
