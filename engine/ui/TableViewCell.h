#pragma once
// One cell of a table view; the table places it by its bottom-left corner.
#include <sys/types.h>

#include "engine/2d/Node.h"

namespace engine {
namespace ui {

class TableViewCell : public Node {
 public:
  static constexpr ssize_t INVALID_INDEX = -1;

  ENGINE_CREATE_FUNC(TableViewCell)

  ssize_t getIdx() const { return idx_; }
  void setIdx(ssize_t idx) { idx_ = idx; }
  // Forgets the index when the cell leaves the view.
  void reset() { idx_ = INVALID_INDEX; }

 protected:
  TableViewCell() = default;

 private:
  ssize_t idx_ = INVALID_INDEX;
};

}  // namespace ui
}  // namespace engine
