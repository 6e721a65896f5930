#pragma once
// A horizontal slider: a bar picture, a progress picture cropped from the left to the percentage, and a
// ball at the percentage along the bar. The size is the bar's. The percentage is whole, from 0 to the
// maximum (100 by default). A touch on the bar or the ball moves the ball to the touch and follows it;
// the listener hears every change a touch makes (never one made by setPercent), and the ball going down,
// up and being cancelled. Touch is enabled from creation.
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

namespace ui {

class Slider : public Widget {
 public:
  enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
  using SliderCallback = std::function<void(Ref* sender, EventType type)>;

  ENGINE_CREATE_FUNC(Slider)
  static Slider* create(const std::string& barPath, const std::string& ballPath);
  bool init() override;

  void loadBarTexture(const std::string& path);
  void loadProgressBarTexture(const std::string& path);
  // The pressed picture shows while a touch holds the ball; the disabled one while the slider is disabled.
  void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "");
  void loadSlidBallTextureNormal(const std::string& path);

  // Clamped to 0..maximum; the listener is not called.
  void setPercent(int percent);
  int getPercent() const { return percent_; }
  void setMaxPercent(int maxPercent);
  int getMaxPercent() const { return maxPercent_; }

  void addEventListener(const SliderCallback& callback) { sliderCallback_ = callback; }

  Sprite* getBarRenderer() const { return bar_; }
  Sprite* getProgressBarRenderer() const { return progress_; }
  Sprite* getSlidBallRenderer() const { return ball_; }

  void setEnabled(bool enabled) override;
  bool hitTest(const Vec2& worldPoint) const override;

 protected:
  Slider() = default;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 private:
  void layout();
  void updateBall();
  void percentFromTouch(const Vec2& worldPoint);
  void notify(EventType type);

  Sprite* bar_ = nullptr;
  Sprite* progress_ = nullptr;
  Sprite* ball_ = nullptr;
  std::string ballNormal_;
  std::string ballPressed_;
  std::string ballDisabled_;
  std::string shownBall_;
  int percent_ = 0;
  int maxPercent_ = 100;
  bool pressed_ = false;
  SliderCallback sliderCallback_;
};

}  // namespace ui
}  // namespace engine
