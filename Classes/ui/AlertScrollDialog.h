#pragma once
// A close-button dialog whose content is a vertically scrolling stack of labels and nodes in a 500 x 500
// view. The owner adds the items, calls make() once, then shows the dialog; the first item added ends on
// top, and an item's gap is the space above it. The dialog removes itself once hidden.
#include <functional>
#include <string>
#include <vector>

#include "ui/Dialog.h"

class ScrollLayer;

class AlertScrollDialog : public Dialog {
 public:
  using CloseCallback = std::function<void(AlertScrollDialog*)>;

  struct ScrollItem {
    engine::Node* node = nullptr;
    engine::Size size;
    int gap = 0;
  };

  static constexpr float kViewSize = 500;
  static constexpr float kMsgFontSize = 36;

  static AlertScrollDialog* create();
  static AlertScrollDialog* create(const CloseCallback& onClose);

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  // A 36 pt black label.
  void addMsg(const std::string& text);
  // Without a size, the node's bounding box; without a gap, 0.
  void addNode(engine::Node* node);
  void addNode(engine::Node* node, const engine::Size& size);
  void addNode(engine::Node* node, const engine::Size& size, int gap);
  // Stacks the items and builds the scroll view over them.
  void make();

  engine::Node* getScrollContent() const { return _scrollContent; }
  engine::Node* getStackNode() const { return _stackNode; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }

 protected:
  AlertScrollDialog();
  ~AlertScrollDialog() override;

 private:
  CloseCallback _onClose;
  engine::Node* _contentRoot = nullptr;
  engine::Node* _scrollContent = nullptr;
  engine::Node* _stackNode = nullptr;
  std::vector<ScrollItem> _items;
  ScrollLayer* _scrollLayer = nullptr;
};
