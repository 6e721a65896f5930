#pragma once
// The detail of one golden item: its level and what the next level brings, its effects, the level-up cost
// and, by display type, the offer to place it in the room or take it out. Created once, hidden, and
// refilled for every item shown.
#include <cstdint>
#include <functional>
#include <string>

#include "data/Golden.h"
#include "scene/house/HouseItemDetailDialog.h"
#include "ui/LevelUpParts.h"
#include "util/ItemDefine.h"

namespace house {

class HouseGoldenDetailDialog : public HouseItemDetailDialog {
 public:
  enum eDISP_TYPE : int {
    CAN_PUT = 0,
    ON_PLACE = 1,
    NOT_HAVE = 2,
    PLACE_MAX = 3,
  };
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
    std::function<void(const std::string& goldenId)> onLevelUp;
    std::function<void(const std::string& goldenId)> onPut;
    std::function<void(const std::string& goldenId)> onRemove;
  };

  static HouseGoldenDetailDialog* create(HouseParam* param, const Events& events);

  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;

  void changeGolden(const std::string& goldenId, eDISP_TYPE type);
  void remakeLevelArea();
  void remakeEffectArea();
  void remakeDialogMsgArea();
  // What the next level costs; false when the item has no level row.
  bool getLevelUpNeed(LevelUpParts::NeedItem& need) const;
  std::string getLevelNowEffectName(const Golden& golden) const;
  // Percent when the first effect raises servants, else plain.
  static int getEffectQtyType(const Golden& golden);
  void upLevel();
  void sendAnalyze(const std::string& goldenId, int level);

  const std::string& getGoldenId() const { return _goldenId; }
  eDISP_TYPE getDispType() const { return _dispType; }
  engine::Label* getMsgLabel() const { return _msgLabel; }
  engine::Label* getEffectLabel() const { return _effectLabel; }
  engine::Sprite* getPlaceMark() const { return _placeMark; }
  engine::Node* getCloseArea() const { return _closeArea; }
  engine::Node* getYesNoArea() const { return _yesNoArea; }

 protected:
  HouseGoldenDetailDialog() = default;

 private:
  void onLevelUpClick(bool allNeedsMet);
  // The shop's confirmation for what is missing; what it grants refreshes the level area.
  void showGoToShop(const LevelUpParts::NeedItem& need);
  void onYes();

  Events _events;
  std::string _goldenId;
  eDISP_TYPE _dispType = NOT_HAVE;
  engine::Sprite* _placeMark = nullptr;
  engine::Node* _effectArea = nullptr;
  engine::Label* _effectLabel = nullptr;
  engine::Label* _msgLabel = nullptr;
  engine::Node* _closeArea = nullptr;
  engine::Node* _yesNoArea = nullptr;
};

}  // namespace house
