#pragma once
// The current level of something that levels up, a named effect value at that level and, below an arrow,
// the effect value at the next level (hidden at the highest level). The effect reads as a plain number or
// as a percentage.
#include <string>

#include "engine/2d/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class NumNode;

class LevelNowParts : public engine::Node {
 public:
  enum eQTY_TYPE : int {
    PLAIN = 0,
    PERCENT = 1,
  };

  static constexpr const char* kLevelNumPrefix = "image/common/num/num_timer_0";
  static constexpr const char* kLevelMarkPath = "image/common/num/num_timer_13.png";
  static constexpr const char* kLevelMarkPath2 = "image/common/num/num_timer_14.png";
  static constexpr const char* kArrowPath = "image/house/goods/detail/arrow_itemdetail_lv.png";
  static constexpr const char* kNextNumPrefix = "image/common/num/num_small_y_0";
  static constexpr const char* kNextPlusPath = "image/common/num/num_small_y_10.png";
  static constexpr const char* kNextPercentPath = "image/common/num/num_small_y_11.png";
  static constexpr float kFontSize = 22;

  static LevelNowParts* create(const std::string& name);
  static LevelNowParts* create();

  virtual bool init(const std::string& name);

  // The next-effect pictures follow at the next setInfo; the effect label at once.
  void changeQtyType(eQTY_TYPE type);
  void resetQtyType();
  void changeItemGainName(const std::string& name);
  // A negative next effect hides the arrow and the next value (the highest level).
  void setInfo(int level, int effect, int nextEffect);

  eQTY_TYPE getQtyType() const { return _qtyType; }
  engine::Label* getNameLabel() const { return _nameLabel; }
  NumNode* getLevelNum() const { return _levelNum; }
  engine::Label* getEffectLabel() const { return _effectLabel; }
  engine::Sprite* getArrow() const { return _arrow; }
  NumNode* getNextEffectNum() const { return _nextEffectNum; }

 protected:
  LevelNowParts() = default;
  using engine::Node::init;

 private:
  void refreshEffectLabel();

  eQTY_TYPE _qtyType = PLAIN;
  engine::Label* _nameLabel = nullptr;
  NumNode* _levelNum = nullptr;
  engine::Label* _effectLabel = nullptr;
  engine::Sprite* _arrow = nullptr;
  NumNode* _nextEffectNum = nullptr;
  int _effect = 0;
};
