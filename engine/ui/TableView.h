#pragma once
// A scrolling list of cells from a data source. Only the cells that overlap the view exist as children;
// a cell scrolled out of the view goes to a free list, from which the data source takes it again
// (dequeueCell) for the next cell scrolled in. A drag scrolls the list within its bounds (no inertia);
// a touch that ends within 10 units of where it began tells the delegate which cell it touched. The
// view clips its cells to its own rectangle; its content size is the view size, placed by its corner.
#include <map>
#include <sys/types.h>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

namespace ui {

class TableView;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual Size tableCellSizeForIndex(TableView* table, ssize_t) { return cellSizeForTable(table); }
  virtual Size cellSizeForTable(TableView*) { return Size::ZERO; }
  virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
  virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  virtual void tableCellTouched(TableView*, TableViewCell*) {}
  virtual void scrollViewDidScroll(TableView*) {}
};

class TableView : public Node {
 public:
  enum class Direction { HORIZONTAL, VERTICAL };
  // Where cell 0 sits in a vertical table.
  enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

  // The data source is not owned and must outlive the table. Cells are built at the first reloadData
  // (or when the table enters the scene).
  static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);

  void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
  TableViewDataSource* getDataSource() const { return dataSource_; }
  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
  TableViewDelegate* getDelegate() const { return delegate_; }

  void setDirection(Direction direction);
  Direction getDirection() const { return direction_; }
  void setVerticalFillOrder(VerticalFillOrder order);
  VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

  const Size& getViewSize() const { return viewSize_; }
  void setViewSize(const Size& size);
  // The node that holds the cells; its position is the scroll offset.
  Node* getContainer() const { return container_; }

  // Asks the data source again and scrolls back to the start (the top for a top-down table).
  void reloadData();
  // A cell from the free list (autoreleased), or null when there is none.
  TableViewCell* dequeueCell();
  // The live cell at the index, or null when it is not in the view.
  TableViewCell* cellAtIndex(ssize_t idx) const;
  // Asks the data source for that cell again, if it is in the view.
  void updateCellAtIndex(ssize_t idx);

  // Clamped between minContainerOffset and maxContainerOffset.
  void setContentOffset(const Vec2& offset);
  Vec2 getContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;

  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }

  size_t getUsedCellCount() const { return used_.size(); }
  size_t getFreeCellCount() const { return free_.size(); }

  void onEnter() override;
  void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

 protected:
  TableView() = default;
  ~TableView() override;
  bool initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize);

 private:
  void layoutContainer();
  Rect cellRect(ssize_t idx) const;
  void refreshCells();
  void recycle(TableViewCell* cell);
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  Direction direction_ = Direction::VERTICAL;
  VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
  Size viewSize_;
  Node* container_ = nullptr;
  std::vector<Size> sizes_;
  std::vector<float> starts_;  // each cell's start along the scrolling axis, from the first cell
  float total_ = 0;
  bool loaded_ = false;
  std::map<ssize_t, TableViewCell*> used_;
  std::vector<TableViewCell*> free_;
  bool touchEnabled_ = true;
  EventListenerTouchOneByOne* listener_ = nullptr;
  Touch* touch_ = nullptr;
  bool dragged_ = false;
};

}  // namespace ui
}  // namespace engine
