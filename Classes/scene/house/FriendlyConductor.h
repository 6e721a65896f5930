#pragma once
// The affection level-up presentation, level by level: the level-up effect with the level's digits, a tap
// anywhere, then the level's reward alert. It outlives scenes; its full-screen touch layer is made once.
#include <functional>
#include <map>
#include <string>

class FlashNode;
class TouchLayer;

class FriendlyConductor {
 public:
  using LevelCallback = std::function<void(int level)>;

  static constexpr const char* kEffectPath = "flash/friendly/eff_friendrankup/eff_friendrankup.lwf";
  static constexpr const char* kDummyImage = "image/common/dummy.png";
  static constexpr int kEffectZ = 4100;
  static constexpr int kRewardZ = 4000;

  static FriendlyConductor& getInstance();

  // Presents levels from + 1 to `to`; with nothing to present, onEnd(to) at once.
  void showUpEffect(int from, int to, const LevelCallback& onEach, const LevelCallback& onEnd);
  void showUpEffect(int level, const LevelCallback& onEach, const LevelCallback& onEnd);
  void playEffect(int level);
  void showReward();

  // The effect's digit keys for a level: every key blank, then the level's digits.
  static std::map<std::string, std::string> makeDigitReplace(int level);
  static std::string getDigitImage(int digit);

  // Tests only: forgets the presentation and the touch layer.
  void reset();

  int getCurrentLevel() const { return _currentLevel; }
  int getLastLevel() const { return _lastLevel; }
  FlashNode* getEffectNode() const { return _effectNode; }
  TouchLayer* getTouchLayer() const { return _touchLayer; }

  FriendlyConductor(const FriendlyConductor&) = delete;
  FriendlyConductor& operator=(const FriendlyConductor&) = delete;

 private:
  FriendlyConductor() = default;
  ~FriendlyConductor();
  void onEffectFinish(FlashNode* effect);
  void onTap();
  void onCloseReward();

  int _currentLevel = 0;
  int _lastLevel = 0;
  LevelCallback _onEach;
  LevelCallback _onEnd;
  FlashNode* _effectNode = nullptr;
  TouchLayer* _touchLayer = nullptr;
};
