#include "engine/ui/TableViewCell.h"

namespace engine {
namespace ui {

TableViewCell* TableViewCell::create() {
  auto* cell = new TableViewCell();
  cell->init();
  cell->autorelease();
  return cell;
}

}  // namespace ui
}  // namespace engine
