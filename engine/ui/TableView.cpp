/*
 * Shows a scrolling row or column of cells while keeping nodes just for those in the view.
 * reloadData measures the cells through layoutContainer, puts the container at its start and calls
 * refreshCells; a scroll moves the container and calls refreshCells again. That method compares
 * cellRect with the window, sends leaving cells through recycle to free_, and asks the data source
 * for the missing ones. sizes_, starts_ and total_ hold the last measurement, so cellRect and the
 * offset bounds depend on layoutContainer having run. The container owns the cells in used_, while
 * free_ holds its own reference to each of its cells.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace ui {
namespace {

// The comparison is strictly greater, so a move of exactly 10 is still a tap.
constexpr float kTapSlop = 10.0f;

}  // namespace

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
  auto* table = new TableView();
  if (!table->initWithViewSize(dataSource, viewSize)) {
    delete table;
    return nullptr;
  }
  table->autorelease();
  return table;
}

bool TableView::initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize) {
  if (!Node::init()) return false;
  dataSource_ = dataSource;
  viewSize_ = viewSize;
  setContentSize(viewSize);
  container_ = Node::create();
  addChild(container_);
  listener_ = EventListenerTouchOneByOne::create();
  // The table keeps its own reference, so the destructor can still remove the listener by pointer.
  listener_->retain();
  listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
  listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
  listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
  listener_->onTouchCancelled = [this](Touch*, Event*) { touch_ = nullptr; };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

TableView::~TableView() {
  for (TableViewCell* cell : free_) cell->release();
  // Null when init failed early and create deletes the half-built table. Otherwise the listener
  // must go, because its lambdas capture this.
  if (listener_) {
    getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
  }
}

void TableView::setDirection(Direction direction) {
  direction_ = direction;
  if (loaded_) reloadData();
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
  fillOrder_ = order;
  if (loaded_) reloadData();
}

void TableView::setViewSize(const Size& size) {
  viewSize_ = size;
  setContentSize(size);
  if (loaded_) reloadData();
}

void TableView::onEnter() {
  Node::onEnter();
  // Only the first entry loads; a table that leaves the scene and comes back keeps its cells and
  // scroll offset.
  if (!loaded_) reloadData();
}

void TableView::reloadData() {
  loaded_ = true;
  std::vector<TableViewCell*> cells;
  for (auto& entry : used_) cells.push_back(entry.second);
  // Emptied before recycling, so used_ never points to a cell that is already in the free list.
  used_.clear();
  for (TableViewCell* cell : cells) recycle(cell);
  // Must come before the offset bounds are read, because they are computed from total_.
  layoutContainer();
  const bool vertical = direction_ == Direction::VERTICAL;
  const Vec2 start = vertical && fillOrder_ == VerticalFillOrder::TOP_DOWN ? minContainerOffset() : maxContainerOffset();
  container_->setPosition(start);
  refreshCells();
}

// Measures along the scrolling axis: heights 50, 80 and 40 give starts 0, 50 and 130 and a total
// of 170. Without a data source, or with a negative count, the table is empty.
void TableView::layoutContainer() {
  sizes_.clear();
  starts_.clear();
  total_ = 0;
  const ssize_t count = dataSource_ ? std::max<ssize_t>(dataSource_->numberOfCellsInTableView(this), 0) : 0;
  const bool vertical = direction_ == Direction::VERTICAL;
  for (ssize_t i = 0; i < count; ++i) {
    const Size size = dataSource_->tableCellSizeForIndex(this, i);
    sizes_.push_back(size);
    starts_.push_back(total_);
    total_ += std::max(vertical ? size.height : size.width, 0.0f);
  }
  container_->setContentSize(vertical ? Size(viewSize_.width, total_) : Size(total_, viewSize_.height));
}

Rect TableView::cellRect(ssize_t idx) const {
  const Size& size = sizes_[static_cast<size_t>(idx)];
  const float start = starts_[static_cast<size_t>(idx)];
  if (direction_ == Direction::HORIZONTAL) return Rect(start, 0, size.width, size.height);
  // The y axis points up, so top-down order counts from the container's top: with a total of 170,
  // cell 1 (start 50, height 80) gets y = 170 - 50 - 80 = 40.
  if (fillOrder_ == VerticalFillOrder::TOP_DOWN) return Rect(0, total_ - start - size.height, size.width, size.height);
  return Rect(0, start, size.width, size.height);
}

Vec2 TableView::minContainerOffset() const {
  if (direction_ == Direction::HORIZONTAL) return Vec2(std::min(0.0f, viewSize_.width - total_), 0);
  const float lowest = viewSize_.height - total_;
  // Content shorter than the view cannot scroll, so both bounds are equal. With view height 300
  // and total 120, a top-down table rests at 180, against the top edge; a bottom-up one rests at
  // 0.
  if (lowest > 0) return Vec2(0, fillOrder_ == VerticalFillOrder::TOP_DOWN ? lowest : 0);
  return Vec2(0, lowest);
}

Vec2 TableView::maxContainerOffset() const {
  if (direction_ == Direction::HORIZONTAL) return Vec2::ZERO;
  const float lowest = viewSize_.height - total_;
  if (lowest > 0 && fillOrder_ == VerticalFillOrder::TOP_DOWN) return Vec2(0, lowest);
  return Vec2::ZERO;
}

Vec2 TableView::getContentOffset() const { return container_->getPosition(); }

// Each axis is clamped separately; the minimum never exceeds the maximum, as std::clamp requires.
// With view height 300 and total 1000, y stays within -700..0. An offset that changes nothing
// after clamping does not reach the delegate.
void TableView::setContentOffset(const Vec2& offset) {
  const Vec2 lo = minContainerOffset();
  const Vec2 hi = maxContainerOffset();
  const Vec2 clamped(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
  if (clamped == container_->getPosition()) return;
  container_->setPosition(clamped);
  if (!loaded_) return;
  refreshCells();
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void TableView::recycle(TableViewCell* cell) {
  // Taken before the removal, which drops the container's reference and could otherwise destroy
  // the cell. This reference is the one free_ holds.
  cell->retain();
  cell->removeFromParentAndCleanup(true);
  cell->reset();
  free_.push_back(cell);
}

TableViewCell* TableView::dequeueCell() {
  if (free_.empty()) return nullptr;
  TableViewCell* cell = free_.back();
  free_.pop_back();
  cell->autorelease();  // our reference goes to the pool; the container takes its own
  return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
  auto it = used_.find(idx);
  return it == used_.end() ? nullptr : it->second;
}

void TableView::updateCellAtIndex(ssize_t idx) {
  auto it = used_.find(idx);
  if (it == used_.end()) return;
  TableViewCell* old = it->second;
  used_.erase(it);
  // The old cell is free before the data source is asked, so dequeueCell may hand the same one
  // back. refreshCells then sees the index missing from used_ and fills it.
  recycle(old);
  refreshCells();
}

void TableView::refreshCells() {
  if (!dataSource_) return;
  const Vec2 offset = container_->getPosition();
  const bool vertical = direction_ == Direction::VERTICAL;
  // The window in container coordinates is the negated offset: at y = -700 with view height 300 it
  // spans 700..1000. A cell at 600..700 only touches the edge and does not count as visible.
  const float windowLo = vertical ? -offset.y : -offset.x;
  const float windowHi = windowLo + (vertical ? viewSize_.height : viewSize_.width);
  auto visible = [&](ssize_t idx) {
    const Rect r = cellRect(idx);
    const float lo = vertical ? r.getMinY() : r.getMinX();
    const float hi = vertical ? r.getMaxY() : r.getMaxX();
    return hi > windowLo && lo < windowHi;
  };
  std::vector<TableViewCell*> leaving;
  for (auto it = used_.begin(); it != used_.end();) {
    if (visible(it->first)) {
      ++it;
    } else {
      leaving.push_back(it->second);
      it = used_.erase(it);
    }
  }
  // Leaving cells are recycled before new ones are requested, so the data source can reuse them in
  // this same pass.
  for (TableViewCell* cell : leaving) recycle(cell);
  for (ssize_t idx = 0; idx < static_cast<ssize_t>(sizes_.size()); ++idx) {
    if (used_.count(idx) || !visible(idx)) continue;
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    // The index stays out of used_, so the next refresh asks for it again.
    if (!cell) continue;
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(cellRect(idx).origin);
    if (cell->getParent() != container_) {
      // A node has one parent at a time, so a cell still attached elsewhere is detached first.
      if (cell->getParent()) cell->removeFromParentAndCleanup(false);
      container_->addChild(cell);
    }
    used_[idx] = cell;
  }
}

bool TableView::onTouchBegan(Touch* touch) {
  // One touch at a time: while touch_ is set, a second finger is refused.
  if (!touchEnabled_ || touch_ || !isVisibleOnScreen()) return false;
  if (!Rect(Vec2::ZERO, viewSize_).containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
  touch_ = touch;
  dragged_ = false;
  return true;
}

void TableView::onTouchMoved(Touch* touch) {
  if (touch != touch_) return;
  // Stays set for the rest of the touch, so dragging away and back is not a tap. Movement below
  // the limit still scrolls.
  if (touch->getLocation().distance(touch->getStartLocation()) > kTapSlop) dragged_ = true;
  const Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
  const Vec2 now = convertToNodeSpace(touch->getLocation());
  Vec2 delta = now - previous;
  if (direction_ == Direction::VERTICAL) delta.x = 0;
  else delta.y = 0;
  setContentOffset(getContentOffset() + delta);
}

void TableView::onTouchEnded(Touch* touch) {
  if (touch != touch_) return;
  touch_ = nullptr;
  if (dragged_ || !delegate_) return;
  const Vec2 local = container_->convertToNodeSpace(touch->getLocation());
  for (auto& entry : used_) {
    if (cellRect(entry.first).containsPoint(local)) {
      // The callback may drop the last outside reference to the table. It may also reload and
      // change used_, so the loop returns without touching its iterator again.
      RefPtr<TableView> keep(this);
      delegate_->tableCellTouched(this, entry.second);
      return;
    }
  }
}

void TableView::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  if (!isVisible()) return;
  if (!renderer) {
    Node::visit(renderer, parentTransform);
    return;
  }
  // The clip uses the table's own transform, so the view rectangle stays fixed while the container
  // moves beneath it. Each push needs the matching popClip after the children.
  renderer->pushClipRect(parentTransform * getNodeToParentTransform(), Rect(Vec2::ZERO, viewSize_));
  Node::visit(renderer, parentTransform);
  renderer->popClip();
}

}  // namespace ui
}  // namespace engine
