#pragma once
// What the goods and golden detail dialogs share: the house state they read, the framed content area of
// one size, the item's picture and name, its level now and the level-up offer, and the level-up report.
// Created once, hidden, and refilled for every item shown.
#include <string>

#include "platform/AnalyzeManager.h"
#include "ui/Dialog.h"

class LevelNowParts;
class LevelUpParts;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseItemDetailDialog : public Dialog {
 public:
  static constexpr float kWidth = 555;
  static constexpr float kHeight = 570;

  LevelNowParts* getLevelNow() const { return _levelNow; }
  LevelUpParts* getLevelUp() const { return _levelUp; }
  engine::Label* getNameLabel() const { return _nameLabel; }

 protected:
  HouseItemDetailDialog() = default;

  // The second phase of a dialog whose events are stored: builds it and autoreleases it, or frees it and
  // returns null.
  template <class T>
  static T* initDetail(T* dialog, HouseParam* param) {
    HouseItemDetailDialog* base = dialog;
    base->_param = param;
    if (!base->init()) {
      delete base;
      return nullptr;
    }
    dialog->autorelease();
    return dialog;
  }

  // An empty content area with the detail frame at its top.
  static engine::Node* createFramedArea();
  // The content area at the dialog's size.
  static NodeInfo contentAreaInfo(engine::Node* area);
  // Reports a level-up to `level` of the item, its id under `idKey`.
  static void sendLevelUpAnalyze(AnalyzeManager::eTYPE event, const char* idKey, const std::string& id, int level);

  HouseParam* _param = nullptr;
  engine::Sprite* _icon = nullptr;
  engine::Label* _nameLabel = nullptr;
  LevelNowParts* _levelNow = nullptr;
  LevelUpParts* _levelUp = nullptr;
};

}  // namespace house
