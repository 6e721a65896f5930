#pragma once
// What the next level-up costs: one or several items, each with the amount needed and the amount owned,
// above the level-up button, whose callback learns whether every need is met. It can also show one unmet
// need with an explanation instead of the button, or the text of the highest level.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
}  // namespace engine

class TouchSprite;

class LevelUpParts : public engine::Node {
 public:
  using ClickCallback = std::function<void(bool allNeedsMet)>;

  struct NeedItem {
    ItemDefine::eITEM_TYPE type = ItemDefine::NONE;
    std::string id;
    std::int64_t needed = 0;
    std::int64_t owned = 0;
  };

  // Sizes and heights of one need's pieces in a layout.
  struct NeedStyle {
    float iconScale;
    float iconY;
    float neededSize;
    float neededY;
    int gap;  // counted between icon and amount when pairing them
    float ownedSize;
    float ownedY;
  };

  static constexpr const char* kButtonPath = "image/house/goods/detail/btn_lvup.png";
  static constexpr float kNeedsY = 20;
  // Amounts from here on end at x 60 instead of pairing with their icon around the middle.
  static constexpr std::int64_t kWideAmount = 10000;

  static LevelUpParts* create(const ClickCallback& onClick);

  virtual bool init(const ClickCallback& onClick);

  // One need takes the single layout, several take one row each; the button is shown.
  void setInfo(const std::vector<NeedItem>& needs);
  void setInfo(const NeedItem& need);
  // The single layout with "no_qty" for the amount, no button, and a line telling the item is missing.
  void setNoInfo(const ItemDefine::ItemBasicInfo& item, const NeedItem& need);
  // The highest level: only its text stays.
  void setMax();

  bool isAllNeedsMet() const { return _allNeedsMet; }
  engine::Node* getNeedsNode() const { return _needsNode; }
  engine::Label* getMaxLabel() const { return _maxLabel; }
  engine::Label* getMsgLabel() const { return _msgLabel; }
  TouchSprite* getButton() const { return _button; }
  const std::vector<engine::Label*>& getNeedLabels() const { return _needLabels; }

 protected:
  LevelUpParts() = default;
  using engine::Node::init;

 private:
  void clearNeeds();
  void layoutSingle(const NeedItem& need, const std::string* noQtyText);
  void layoutRows(const std::vector<NeedItem>& needs);
  // The icon, the needed amount and the owned amount of one need, placed in `parent`.
  void addNeed(engine::Node* parent, const NeedItem& need, const std::string& neededText, const NeedStyle& style);
  void placeButton(float y);

  engine::Node* _needsNode = nullptr;
  engine::Label* _maxLabel = nullptr;
  engine::Label* _msgLabel = nullptr;
  TouchSprite* _button = nullptr;
  ClickCallback _onClick;
  bool _allNeedsMet = false;
  std::vector<engine::Label*> _needLabels;
};
