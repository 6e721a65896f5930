#pragma once
// Asks the player to confirm spending an amount of an item: the message, the amount with the item's icon,
// and the count now and after the spend (red when it would go below zero). Yes runs the callback and
// closes; the dialog spends nothing itself, and the callers check the balance first. It removes itself
// once hidden.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Dialog.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ItemUseDialog : public Dialog {
 public:
  using Callback = std::function<void()>;

  static constexpr float kMsgFontSize = 40;
  static constexpr float kRowFontSize = 32;
  static constexpr int kGap = 50;      // between the message and the rows
  static constexpr int kPartGap = 10;  // after each part of a row
  static constexpr float kFoodIconScale = 1.0f / 3.0f;

  // `haveNum` is the owned count shown for food and the types the dialog does not count itself; -1 for none.
  static ItemUseDialog* create(const std::string& msg, ItemDefine::eITEM_TYPE type, const std::string& id,
                               std::int64_t haveNum, std::int64_t useNum, const Callback& onYes);
  static ItemUseDialog* create(const std::string& msg, ItemDefine::eITEM_TYPE type, std::int64_t haveNum,
                               std::int64_t useNum, const Callback& onYes);
  static ItemUseDialog* create(const std::string& msg, ItemDefine::eITEM_TYPE type, std::int64_t useNum,
                               const Callback& onYes);
  static ItemUseDialog* createBadge(const std::string& msg, const std::string& badgeId, std::int64_t useNum,
                                    const Callback& onYes);

  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  std::int64_t getNowNum() const { return _nowNum; }
  std::int64_t getAfterNum() const { return _afterNum; }
  engine::Label* getMsgLabel() const { return _msgLabel; }
  engine::Node* getUseRow() const { return _useRow; }
  engine::Node* getHaveRow() const { return _haveRow; }
  engine::Sprite* getIcon() const { return _icon; }  // null without icon
  engine::Label* getUseLabel() const { return _useLabel; }
  engine::Label* getNowLabel() const { return _nowLabel; }
  engine::Label* getAfterLabel() const { return _afterLabel; }

 protected:
  ItemUseDialog() = default;
  ~ItemUseDialog() override = default;

 private:
  // The count before the spend, and the icon's picture (empty for none) with its scale.
  void readNowNum(std::string& iconPath, float& iconScale);
  void buildUseRow(const std::string& iconPath, float iconScale);
  void buildHaveRow();

  std::string _msg;
  ItemDefine::eITEM_TYPE _type = ItemDefine::NONE;
  std::string _id;
  std::int64_t _haveNum = -1;
  std::int64_t _useNum = 0;
  Callback _onYes;

  std::int64_t _nowNum = 0;
  std::int64_t _afterNum = 0;
  engine::Label* _msgLabel = nullptr;
  engine::Node* _useRow = nullptr;
  engine::Node* _haveRow = nullptr;
  engine::Sprite* _icon = nullptr;
  engine::Label* _useLabel = nullptr;
  engine::Label* _nowLabel = nullptr;
  engine::Label* _afterLabel = nullptr;
};
