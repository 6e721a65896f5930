/*
 * Checks that a table creates cells only for the rows in view and reuses them as it scrolls. A
 * small class plays both data source and delegate, counting the cells it had to create and noting
 * the rows that were touched. A table asks it for cells on entering the scene and whenever the
 * offset changes. The tests move the offset directly or by touches, then compare the live rows and
 * their world positions with values worked out from the row size.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/ui/TableView.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using ui::TableView;
using ui::TableViewCell;

class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  explicit Rows(ssize_t count, Size size = Size(300, 60)) : count_(count), size_(size) {}
  Size cellSizeForTable(TableView*) override { return size_; }
  TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
    // A used cell is asked for first and a new one made only when there is none, so `created`
    // counts the cells the table could not supply itself.
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
      cell = TableViewCell::create();
      ++created;
    }
    // A reused cell still carries the tag of its former row, so the tag is set each time.
    // liveIndices relies on it to notice a cell that was not filled again.
    cell->setTag(static_cast<int>(idx));
    return cell;
  }
  ssize_t numberOfCellsInTableView(TableView*) override { return count_; }
  void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

  int created = 0;
  std::vector<ssize_t> touched;

 private:
  ssize_t count_;
  Size size_;
};

class TableViewTest : public testsupport::EngineTest {
 protected:
  TableView* makeTable(Rows& rows, float x = 100, float y = 100) {
    TableView* table = TableView::create(&rows, Size(300, 300));
    table->setDelegate(&rows);
    table->setPosition(x, y);
    scene->addChild(table);  // entering the scene loads the cells
    return table;
  }
  // Collects the rows that have a cell at the moment; cellAtIndex gives null for the others. It
  // also checks that the table's index and the data source's tag agree for each cell found.
  static std::set<ssize_t> liveIndices(TableView* table, ssize_t count) {
    std::set<ssize_t> out;
    for (ssize_t i = 0; i < count; ++i) {
      if (TableViewCell* cell = table->cellAtIndex(i)) {
        EXPECT_EQ(cell->getIdx(), i);
        EXPECT_EQ(cell->getTag(), i);
        out.insert(i);
      }
    }
    return out;
  }
  void SetUp() override {
    EngineTest::SetUp();
    scene = runScene();
  }
  Scene* scene = nullptr;
};

TEST_F(TableViewTest, StartsAtTheTopWithOnlyTheCellsInView) {
  Rows rows(100);
  TableView* table = makeTable(rows);
  EXPECT_EQ(liveIndices(table, 100), (std::set<ssize_t>{0, 1, 2, 3, 4}));
  // 100 rows of 60 are 6000 high in a view of 300, so the top is at 300 - 6000 = -5700 and the
  // bottom at 0. Row 0 then starts at 100 + 300 - 60 = 340 on the screen.
  EXPECT_EQ(table->getContentOffset(), Vec2(0, -5700));
  // Cell 0 sits at the top of the view.
  EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO), Vec2(100, 340));
  EXPECT_EQ(table->cellAtIndex(4)->convertToWorldSpace(Vec2::ZERO), Vec2(100, 100));
}

TEST_F(TableViewTest, CellsAreReusedAsItScrolls) {
  Rows rows(100);
  TableView* table = makeTable(rows);
  // Half a row up: row 0 is still partly visible and row 5 has begun to show, so six cells are
  // needed.
  table->setContentOffset(table->getContentOffset() + Vec2(0, 30));
  EXPECT_EQ(liveIndices(table, 100), (std::set<ssize_t>{0, 1, 2, 3, 4, 5}));
  // 200 steps of 37 would be 7400, more than the 5670 left, so the offset has to stop at 0 by
  // itself.
  for (int i = 0; i < 200; ++i) table->setContentOffset(table->getContentOffset() + Vec2(0, 37));
  EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
  EXPECT_EQ(liveIndices(table, 100), (std::set<ssize_t>{95, 96, 97, 98, 99}));
  EXPECT_EQ(table->cellAtIndex(99)->convertToWorldSpace(Vec2::ZERO), Vec2(100, 100));
  EXPECT_LE(rows.created, 7);  // every other cell came from the free list
  // A cell is either in use or on the free list; a different sum would mean one was lost or
  // counted twice.
  EXPECT_EQ(table->getUsedCellCount() + table->getFreeCellCount(), static_cast<size_t>(rows.created));
  table->setContentOffset(Vec2(0, -99999));
  EXPECT_EQ(table->getContentOffset(), Vec2(0, -5700));
  EXPECT_EQ(liveIndices(table, 100), (std::set<ssize_t>{0, 1, 2, 3, 4}));
  step();  // cells that went back and forth survive the frame's end
  EXPECT_EQ(liveIndices(table, 100).size(), 5u);
}

TEST_F(TableViewTest, DragScrollsAndTapTellsTheDelegateWhichCell) {
  Rows rows(100);
  TableView* table = makeTable(rows);
  touchBegan(200, 250);
  touchMoved(200, 280);
  touchMoved(200, 310);
  touchEnded(200, 310);
  // The finger went up by 60, from 250 to 310, and the offset with it: -5700 + 60 = -5640. As it
  // was a drag, no cell counts as touched.
  EXPECT_EQ(table->getContentOffset(), Vec2(0, -5640));
  EXPECT_TRUE(rows.touched.empty());
  // After scrolling by one row, row 1 covers y 340..400, so 390 hits it.
  tap(200, 390);  // now cell 1 is at the top
  tap(200, 90);   // below the view
  EXPECT_EQ(rows.touched, std::vector<ssize_t>{1});
}

TEST_F(TableViewTest, ShortListsAndOtherDirections) {
  // Three rows are 180 high in a view of 300. They still hang from the top, with row 2 at 400 -
  // 180 = 220, and the space left over is below.
  Rows shortRows(3);
  TableView* topDown = makeTable(shortRows);
  EXPECT_EQ(topDown->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO), Vec2(100, 340));
  topDown->setContentOffset(Vec2(0, -50));  // a short list does not move
  EXPECT_EQ(topDown->cellAtIndex(2)->convertToWorldSpace(Vec2::ZERO), Vec2(100, 220));

  Rows up(10);
  TableView* bottomUp = makeTable(up, 400, 100);
  // The order is changed after the table has loaded its cells, so it has to place them anew: row 0
  // moves to the bottom.
  bottomUp->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
  EXPECT_EQ(bottomUp->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO), Vec2(400, 100));

  Rows across(10, Size(100, 300));
  TableView* horizontal = makeTable(across, 100, 600);
  horizontal->setDirection(TableView::Direction::HORIZONTAL);
  EXPECT_EQ(liveIndices(horizontal, 10), (std::set<ssize_t>{0, 1, 2}));
  EXPECT_EQ(horizontal->cellAtIndex(2)->convertToWorldSpace(Vec2::ZERO), Vec2(300, 600));
  horizontal->setContentOffset(Vec2(-650, 123));
  // Ten cells of 100 allow offsets from -700 to 0. The 123 is dropped because a horizontal table
  // does not move in y. The view then shows 650..950, which touches cells 6 to 9.
  EXPECT_EQ(horizontal->getContentOffset(), Vec2(-650, 0));
  EXPECT_EQ(liveIndices(horizontal, 10), (std::set<ssize_t>{6, 7, 8, 9}));
}

}  // namespace
