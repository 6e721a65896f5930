/*
 * Builds a label inside a node, keeps their sizes equal, and hands touches inside the node to the
 * caller's function.
 */
#include "util/config/ConfigMenuTitleNode.h"

#include <new>

#include "engine/2d/Label.h"
#include "util/config/ConfigTouch.h"

namespace Config {

MenuTitleNode* MenuTitleNode::create(const std::string& title, TouchFunction onTouch) {
  auto* node = new (std::nothrow) MenuTitleNode();
  if (node && node->initWithTitle(title, std::move(onTouch))) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool MenuTitleNode::initWithTitle(const std::string& title, TouchFunction onTouch) {
  if (!engine::Node::init()) return false;
  _title = title;
  _onTouch = std::move(onTouch);
  _label = engine::Label::createWithSystemFont(title, "", 30);
  _label->setAnchorPoint(engine::Vec2::ZERO);
  addChild(_label);
  // Starts at the text's own size; the override below then fixes the label to it.
  setContentSize(_label->getContentSize());
  // Without a function the touch is refused, so it is not swallowed.
  listenTouchInside(this, [this] { return _onTouch ? _onTouch() : false; });
  return true;
}

void MenuTitleNode::setContentSize(const engine::Size& size) {
  engine::Node::setContentSize(size);
  // The label is still null if a size is set before initWithTitle makes it.
  if (_label) _label->setDimensions(size.width, size.height);
}

}  // namespace Config
