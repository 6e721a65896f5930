#pragma once
// Shows what the player has just received: a row of pictures and one line per item under an optional
// message. In alert mode only a close button; otherwise yes and no. Removes itself once hidden.
#include <functional>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class ItemRewardDialog : public Dialog {
 public:
  static constexpr const char* kFramePath = "image/common/dialog/dialog_itemframe.png";
  static constexpr float kPictureSpacing = 200;
  static constexpr float kPictureRowY = 150;
  static constexpr float kLabelY = -140;
  static constexpr float kContentHeight = 500;
  static constexpr float kFontSize = 36;

  static ItemRewardDialog* create(bool alert, const std::vector<ItemDefine::ItemInfo>& items,
                                  const std::function<void()>& onClose, const std::function<void()>& onYes,
                                  const std::string& msg);
  static ItemRewardDialog* createAlert(const std::vector<ItemDefine::ItemInfo>& items,
                                       const std::function<void()>& onClose, const std::string& msg);
  static ItemRewardDialog* createAlert(const ItemDefine::ItemInfo& item, const std::function<void()>& onClose,
                                       const std::string& msg);

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  // Replaces the pictures of the row.
  void changeImage(engine::Node* node);
  void changeImage(const std::vector<engine::Node*>& nodes);
  // With `keep`, the new text goes above the shown one, a blank line between them.
  void changeMsg(const std::string& text, bool keep);

  bool isAlert() const { return _alert; }
  const std::vector<ItemDefine::ItemInfo>& getItems() const { return _items; }
  const std::string& getMsg() const { return _msg; }
  engine::Node* getPictureHolder() const { return _holder; }
  engine::Label* getLabel() const { return _label; }

  // The text line and picture of one item (the picture may be an empty node).
  static std::string makeItemLine(const ItemDefine::ItemInfo& item);
  static engine::Node* makeItemPicture(const ItemDefine::ItemInfo& item);

 protected:
  ItemRewardDialog() = default;

 private:
  void placePictures(const std::vector<engine::Node*>& nodes);

  bool _alert = true;
  std::vector<ItemDefine::ItemInfo> _items;
  std::function<void()> _onClose;
  std::function<void()> _onYes;
  std::string _msg;
  engine::Node* _holder = nullptr;
  engine::Label* _label = nullptr;
};
