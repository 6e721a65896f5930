/*
 * Items wait in a list, holding a reference to each node, until make() stacks them and wraps the
 * stack in a scroll view. The container nodes are built while Dialog::init() asks for the content
 * area, so they exist by the time create() returns and the owner adds items. Closing goes through
 * hide(), which fires the close callback from the hide-before list; hideEnd() then detaches the
 * dialog.
 */
#include "ui/AlertScrollDialog.h"

#include "engine/2d/Label.h"
#include "ui/DialogUtil.h"
#include "ui/ScrollLayer.h"
#include "ui/UiLabel.h"

AlertScrollDialog* AlertScrollDialog::create() { return create(nullptr); }

AlertScrollDialog* AlertScrollDialog::create(const CloseCallback& onClose) {
  auto* dialog = new AlertScrollDialog();
  dialog->_onClose = onClose;
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

AlertScrollDialog::AlertScrollDialog() = default;

AlertScrollDialog::~AlertScrollDialog() {
  // Items kept until make() puts them in the stack.
  for (ScrollItem& item : _items) {
    if (item.node) item.node->release();
  }
  // No scroll layer means make() has not run, so the reference taken in getContentAreaNode() still
  // has to be given back here.
  if (!_scrollLayer && _scrollContent) _scrollContent->release();
}

bool AlertScrollDialog::init() { return Dialog::init(); }

Dialog::NodeInfo AlertScrollDialog::getContentAreaNode() {
  _contentRoot = engine::Node::create();
  _scrollContent = engine::Node::create();
  _scrollContent->retain();  // until make() hands it to the scroll view
  _stackNode = engine::Node::create();
  _scrollContent->addChild(_stackNode);
  addHideBeforeCallback(
      [this] {
        if (_onClose) _onClose(this);
      },
      false);
  return NodeInfo(_contentRoot, engine::Size(kViewSize, kViewSize), false);
}

Dialog::NodeInfo AlertScrollDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
}

void AlertScrollDialog::hideEnd() { removeFromParent(); }

void AlertScrollDialog::addMsg(const std::string& text) {
  engine::Label* label = UiLabel::create(text, kMsgFontSize);
  label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
  addNode(label);
}

void AlertScrollDialog::addNode(engine::Node* node) {
  if (!node) return;
  addNode(node, node->getBoundingBox().size, 0);
}

void AlertScrollDialog::addNode(engine::Node* node, const engine::Size& size) { addNode(node, size, 0); }

void AlertScrollDialog::addNode(engine::Node* node, const engine::Size& size, int gap) {
  if (!node) return;
  node->retain();
  _items.push_back({node, size, gap});
}

// Walks from the last item upwards. With heights 100 (gap 10) and 60 (gap 20) added in that order,
// the second is centred at 30 and raises the stack to 80, then the first is centred at 130 and
// raises it to 190. As 190 fits in 500, the stack node moves up by 250 - 95 = 155 to sit in the
// middle.
void AlertScrollDialog::make() {
  if (_scrollLayer) return;
  int stacked = 0;
  for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
    const int centerY = static_cast<int>(stacked + it->size.height / 2);
    it->node->setPosition(kViewSize / 2, static_cast<float>(centerY));
    _stackNode->addChild(it->node);
    // Dropped only after addChild, so the node is held by someone throughout.
    it->node->release();
    it->node = nullptr;
    stacked = static_cast<int>(centerY + it->size.height / 2) + it->gap;
  }
  _items.clear();

  float contentHeight = static_cast<float>(stacked);
  if (stacked <= kViewSize) {
    contentHeight = kViewSize;
    _stackNode->setPositionY(static_cast<float>(static_cast<int>(kViewSize / 2) - stacked / 2));
  }

  ScrollLayer::Option option;
  option.vertical = true;
  _scrollLayer = ScrollLayer::create(engine::Size(kViewSize, kViewSize), _scrollContent,
                                     engine::Size(kViewSize, contentHeight), option);
  _scrollContent->release();  // now held by the scroll view
  _scrollLayer->setPosition(-kViewSize / 2, -235);
  _contentRoot->addChild(_scrollLayer);
  _scrollLayer->moveToTop();
}
