#pragma once
// The coin and medal panels at the top of the shop. A balance never takes more than 185 units of width: a
// wider one is shrunk to exactly 185.
#include <cstdint>

#include "engine/2d/Node.h"

namespace engine {
class Label;
}  // namespace engine

class ShopResourceNode : public engine::Node {
 public:
  static constexpr float kMaxLabelWidth = 185;

  static ShopResourceNode* create();

  bool init() override;
  void setup();
  void updateMoney();

  engine::Label* getCoinLabel() const { return _coinLabel; }
  engine::Label* getMedalLabel() const { return _medalLabel; }

 protected:
  ShopResourceNode() = default;

 private:
  engine::Label* _coinLabel = nullptr;
  engine::Label* _medalLabel = nullptr;
  std::int64_t _coin = 0;
};
