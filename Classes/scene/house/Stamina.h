#pragma once
// The stamina hearts on screen: five hearts on their base, the time to the next heart while they are not
// full, and a recovery button whose confirmation only closes (the recovery video is not offered). Refreshes
// from the stamina manager every frame unless it is static. Nothing in the game shows one.
#include <vector>

#include "data/StaminaManager.h"
#include "engine/2d/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class AlertDialog;
class ConfirmDialog;
class TouchSprite;

class Stamina : public engine::Node {
 public:
  static constexpr const char* kBasePath = "image/common/stamina/staminabase01.png";
  static constexpr const char* kHeartPath = "image/common/stamina/stamina01.png";
  static constexpr const char* kButtonPath = "image/common/stamina/staminabutton01.png";
  static constexpr int kHeartCount = StaminaManager::MAX_HEART;

  // A static display never refreshes and its button cannot be pressed; with the offset the base picture
  // sits at the node's own origin instead of its place on the screen. Build with init(), then autorelease.
  explicit Stamina(bool isStatic = false, bool offset = false);

  bool init() override;
  void update(float delta) override;

  void setInfo(const StaminaManager::StaminaInfo& info);
  // The recovery video is not offered.
  void showRecoveryVideo() {}

  const std::vector<engine::Sprite*>& getHearts() const { return _hearts; }
  engine::Label* getTimeLabel() const { return _timeLabel; }
  TouchSprite* getRecoveryButton() const { return _button; }
  ConfirmDialog* getRecoveryConfirm() const { return _confirm; }
  AlertDialog* getThankAlert() const { return _thankAlert; }
  AlertDialog* getErrorAlert() const { return _errorAlert; }
  engine::Node* getHolder() const { return _holder; }

 private:
  bool _isStatic = false;
  bool _isOffset = false;
  std::vector<engine::Sprite*> _hearts;
  engine::Label* _timeLabel = nullptr;
  ConfirmDialog* _confirm = nullptr;
  AlertDialog* _thankAlert = nullptr;
  AlertDialog* _errorAlert = nullptr;
  TouchSprite* _button = nullptr;
  engine::Node* _holder = nullptr;
};
