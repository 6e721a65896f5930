/*
 * Builds one page of the developer menu: a header with the title and a delete label, above a body
 * that holds a scrolling table. The caller creates the page, adds a row per item and then calls
 * addFinish, which makes the table. The page is the table's data source and serves the rows it has
 * stored. Touching the title dispatches the event for going back, and touching the delete label
 * removes the settings file.
 */
#include "util/config/ConfigMenuBaseNode.h"

#include <new>

#include "engine/2d/Label.h"
#include "engine/2d/LayerColor.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "util/Singleton.h"
#include "util/config/ConfigEvent.h"
#include "util/config/ConfigManager.h"
#include "util/config/ConfigTouch.h"

namespace Config {

MenuBaseNode* MenuBaseNode::create(const std::string& title, int width, int height) {
  auto* page = new (std::nothrow) MenuBaseNode();
  if (page && page->initWithTitle(title, width, height)) {
    // The page is handed to the autorelease pool, so a caller must add it to a parent or retain it
    // to keep it.
    page->autorelease();
    return page;
  }
  delete page;
  return nullptr;
}

bool MenuBaseNode::initWithTitle(const std::string& title, int width, int height) {
  engine::Node* visual = engine::Node::create();
  visual->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
  if (!initWithVisual(visual)) return false;
  _title = title;

  DockPanelNode* header = DockPanelNode::create();
  header->setHeight(HEADER_HEIGHT);
  header->setWidthStretch();
  header->setDockWithTop();

  _titleLabel = engine::Label::createWithSystemFont(title, "", 40);
  DockPanelNode* titlePanel = DockPanelNode::createWithVisual(_titleLabel);
  titlePanel->setMargin(20, 30, 10, 20);
  titlePanel->setHorizontalAlignmentWithLeft();
  titlePanel->setDockWithLeft();
  header->addChild(titlePanel);

  _deleteLabel = engine::Label::createWithSystemFont("File Delete", "", 25);
  DockPanelNode* deletePanel = DockPanelNode::createWithVisual(_deleteLabel);
  deletePanel->setMargin(20, 50, 5, 80);
  deletePanel->setHorizontalAlignmentWithRight();
  deletePanel->setDockWithRight();
  header->addChild(deletePanel);

  // Starts at 0 by 0 and relies on the stretching panel for its size. getBodySize reads that size,
  // so the layout must have run before addFinish uses it.
  _body = engine::LayerColor::create(engine::Color4B(100, 100, 100, 100), 0, 0);
  DockPanelNode* bodyPanel = DockPanelNode::createWithVisual(_body);
  bodyPanel->setMargin(20, 20, 20, 20);
  bodyPanel->setSizeStretch();

  addChild(header);
  addChild(bodyPanel);

  listenTouchInside(_titleLabel, [] {
    EventChangePrevMenu event;
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    return true;
  });
  listenTouchInside(_deleteLabel, [] {
    Singleton<Manager>::getInstance()->fileDelete();
    return true;
  });
  return true;
}

engine::Size MenuBaseNode::getBodySize() const { return _body->getContentSize(); }

void MenuBaseNode::addItem(engine::Node* title, engine::Node* value) {
  engine::ui::TableViewCell* cell = engine::ui::TableViewCell::create();
  cell->setAnchorPoint(engine::Vec2::ZERO);
  float x = 0;
  // Either node may be null, as the base item's value node is. The value starts where the title
  // ends: a title 300 wide puts it at x 300, and with no title it starts at 0.
  if (title) {
    title->setAnchorPoint(engine::Vec2(0, 0.5f));
    title->setPosition(0, ROW_HEIGHT / 2);
    cell->addChild(title);
    x = title->getContentSize().width;
  }
  if (value) {
    value->setAnchorPoint(engine::Vec2(0, 0.5f));
    value->setPosition(x, ROW_HEIGHT / 2);
    cell->addChild(value);
  }
  // The finished cell is kept, and tableCellAtIndex hands out this same one whenever the row is
  // asked for.
  _cells.emplace_back(cell);
}

void MenuBaseNode::addFinish() {
  // A second call does nothing. Add the rows first, since addItem does not tell an existing table
  // about new ones.
  if (_table) return;
  _table = engine::ui::TableView::create(this, getBodySize());
  _table->setAnchorPoint(engine::Vec2::ZERO);
  _table->setPosition(0, 0);
  _body->addChild(_table);
}

engine::Size MenuBaseNode::cellSizeForTable(engine::ui::TableView*) {
  return engine::Size(getBodySize().width, ROW_HEIGHT);
}

engine::ui::TableViewCell* MenuBaseNode::tableCellAtIndex(engine::ui::TableView*, ssize_t idx) {
  // The index is signed, so negatives are refused before the cast; an index past the last row also
  // gives null.
  if (idx < 0 || static_cast<size_t>(idx) >= _cells.size()) return nullptr;
  return _cells[static_cast<size_t>(idx)].get();
}

ssize_t MenuBaseNode::numberOfCellsInTableView(engine::ui::TableView*) { return static_cast<ssize_t>(_cells.size()); }

}  // namespace Config
