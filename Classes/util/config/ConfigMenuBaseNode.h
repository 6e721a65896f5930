#pragma once
// One page of the developer menu, laid out with dock panels on a plain node of the page's size: a header
// 100 high along the top with the menu title on the left (a touch goes back, EventChangePrevMenu) and
// "File Delete" on the right (a touch deletes the settings file), and below it a grey body, 20 in from every
// side, holding a table of the rows, each 60 high and as wide as the body.
//
// Rows are added first (addItem), then addFinish makes the table.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "ui/DockPanelNode.h"

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

namespace Config {

class MenuBaseNode : public DockPanelNode, public engine::ui::TableViewDataSource {
 public:
  static constexpr float HEADER_HEIGHT = 100;
  static constexpr float ROW_HEIGHT = 60;

  static MenuBaseNode* create(const std::string& title, int width, int height);

  // A row of the title node and the value node (which may be null), both anchored at their left middle.
  void addItem(engine::Node* title, engine::Node* value);
  // Makes the table of the rows added so far, as large as the body.
  void addFinish();

  const std::string& getTitle() const { return _title; }
  engine::Size getBodySize() const;
  engine::LayerColor* getBody() const { return _body; }
  engine::Label* getTitleLabel() const { return _titleLabel; }
  engine::Label* getDeleteLabel() const { return _deleteLabel; }
  // Null before addFinish.
  engine::ui::TableView* getTableView() const { return _table; }

  engine::Size cellSizeForTable(engine::ui::TableView* table) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;

 protected:
  MenuBaseNode() = default;
  bool initWithTitle(const std::string& title, int width, int height);

 private:
  std::string _title;
  engine::LayerColor* _body = nullptr;      // the body's visual
  engine::Label* _titleLabel = nullptr;     // in the header
  engine::Label* _deleteLabel = nullptr;    // in the header
  engine::ui::TableView* _table = nullptr;  // a child of the body
  std::vector<engine::RefPtr<engine::ui::TableViewCell>> _cells;
};

}  // namespace Config
