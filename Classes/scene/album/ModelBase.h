#pragma once
// A tab's model: its cells in display order and how many of its entries count and are open.
#include <memory>
#include <vector>

namespace album {

class IModel {
 public:
  virtual ~IModel() = default;
  virtual int getOpenPer() const = 0;
  virtual void setup() = 0;
};

template <class Cell>
class ModelBase : public IModel {
 public:
  using CellList = std::vector<std::shared_ptr<Cell>>;

  // Whole per cent, rounded down; 0 for a tab without counted entries. Opened entries whose master no
  // longer counts still count as open, so this may exceed 100.
  int getOpenPer() const override { return _total == 0 ? 0 : _open * 100 / _total; }

  const CellList& getCells() const { return _cells; }
  int getTotal() const { return _total; }
  int getOpen() const { return _open; }
  void setOpen(int open) { _open = open; }
  void addOpen(int n) { _open += n; }

 protected:
  CellList _cells;
  int _total = 0;
  int _open = 0;
};

}  // namespace album
