#pragma once
// The shop's panel of the player's coins and medals. A number is never wider than 185 units: a wider
// one is shrunk to exactly that width.
#include <cstdint>

#include "engine/2d/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ShopResourceNode : public engine::Node {
 public:
  static constexpr const char* kCoinPanelPath = "image/common/money/panel_money.png";
  static constexpr const char* kMedalPanelPath = "image/common/money/panel_medal.png";
  static constexpr float kPanelX = 145;
  static constexpr float kFontSize = 36;
  static constexpr float kLineHeight = 38;
  static constexpr int kMaxWidth = 185;

  static ShopResourceNode* create();
  bool init() override;
  void setup();
  // Shows the current counts.
  void updateMoney();

  engine::Label* getCoinLabel() const { return _coinLabel; }
  engine::Label* getMedalLabel() const { return _medalLabel; }
  std::int64_t getCoinNum() const { return _coinNum; }

 protected:
  ShopResourceNode() = default;
  ~ShopResourceNode() override = default;

 private:
  engine::Label* _coinLabel = nullptr;
  engine::Label* _medalLabel = nullptr;
  std::int64_t _coinNum = 0;
};
