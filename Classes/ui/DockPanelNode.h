#pragma once
// A layout node. A panel wraps one node, its visual, and lays out its child panels one after another:
// each but the last is docked against a side of the area still free, which shrinks by the panel and its
// margins; the last is aligned in what remains. Per axis a panel stretches to its parent, follows its
// visual, or keeps a fixed length; a panel wider than the free space (with its margins) is narrowed.
//
// Child positions count from the panel's centre (children carry a translation by half the panel's size).
// A panel laid out by its parent lays out its own children within the size it was given, and is docked by
// that size too. A panel whose width or height is 0 lays nothing out.
//
// Setters of a size rule, fixed length, alignment, dock side or visual re-lay out the parent panel first,
// then the panel. setMargin only stores. Every child but the visual is a DockPanelNode; the plain-node
// addChild forms add without layout and serve for the visual.
#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "ui/DPCommon.h"

class DockPanelNode : public engine::Node {
 public:
  static DockPanelNode* create();
  static DockPanelNode* createWithVisual(engine::Node* visual);
  // Fixed width and height.
  static DockPanelNode* createWithVisualAndSize(engine::Node* visual, float width, float height);
  static DockPanelNode* createWithCustom(engine::Node* visual, DPCommon::SIZE_TYPE widthType,
                                         DPCommon::SIZE_TYPE heightType, DPCommon::VERTICAL_TYPE vertical,
                                         DPCommon::HORIZONTAL_TYPE horizontal);

  void setContentSize(const engine::Size& size) override;

  using engine::Node::addChild;
  void addChild(engine::Node* child) override;
  void addChild(engine::Node* child, int localZOrder) override;
  void addChild(engine::Node* child, int localZOrder, int tag) override;
  // Under the panel's own z-order and tag; then lays out.
  void addChild(DockPanelNode* panel);
  void addChild(DockPanelNode* panel, int localZOrder);
  void addChild(DockPanelNode* panel, int localZOrder, int tag);

  bool init() override;
  virtual bool initWithVisual(engine::Node* visual);
  virtual bool initWithVisualAndSize(engine::Node* visual, float width, float height);
  virtual bool initWithCustom(engine::Node* visual, DPCommon::SIZE_TYPE widthType, DPCommon::SIZE_TYPE heightType,
                              DPCommon::VERTICAL_TYPE vertical, DPCommon::HORIZONTAL_TYPE horizontal);

  // Ignored for null. The panel takes the visual's size and centres it.
  void setVisual(engine::Node* visual);
  engine::Node* getVisual() const { return _visual.get(); }

  // --- Size ---
  // Fixed length on that axis.
  void setWidth(float width);
  void setHeight(float height);
  void setWidthSizeType(DPCommon::SIZE_TYPE type);
  void setHeightSizeType(DPCommon::SIZE_TYPE type);
  void setWidthAuto() { setWidthSizeType(DPCommon::SIZE_AUTO); }
  void setHeghtAuto() { setHeightSizeType(DPCommon::SIZE_AUTO); }
  void setSizeAuto() { setSizeTypes(DPCommon::SIZE_AUTO, DPCommon::SIZE_AUTO); }
  void setWidthStretch() { setWidthSizeType(DPCommon::SIZE_STRETCH); }
  void setHeightStretch() { setHeightSizeType(DPCommon::SIZE_STRETCH); }
  void setSizeStretch() { setSizeTypes(DPCommon::SIZE_STRETCH, DPCommon::SIZE_STRETCH); }
  void setSizeAny() { setSizeTypes(DPCommon::SIZE_FIXED, DPCommon::SIZE_FIXED); }
  DPCommon::SIZE_TYPE getWidthSizeType() const { return _widthType; }
  DPCommon::SIZE_TYPE getHeightSizeType() const { return _heightType; }
  // The length this panel asks for on the axis, given the length available there.
  float getOriginalWidth(float available) const;
  float getOriginalHeight(float available) const;
  // The content size with the margins of that axis.
  float getWidth() const;
  float getHeight() const;

  // --- Placement ---
  void setDock(DPCommon::DOCK_TYPE dock);
  void setDockWithTop() { setDock(DPCommon::DOCK_TOP); }
  void setDockWithLeft() { setDock(DPCommon::DOCK_LEFT); }
  void setDockWithRight() { setDock(DPCommon::DOCK_RIGHT); }
  void setVerticalAlignment(DPCommon::VERTICAL_TYPE alignment);
  void setHorizontalAlignment(DPCommon::HORIZONTAL_TYPE alignment);
  void setHorizontalAlignmentWithLeft() { setHorizontalAlignment(DPCommon::HORIZONTAL_LEFT); }
  void setHorizontalAlignmentWithRight() { setHorizontalAlignment(DPCommon::HORIZONTAL_RIGHT); }
  // Stored as x = left, y = top, width = right, height = bottom.
  void setMargin(float left, float top, float bottom, float right);
  const engine::Rect& getMargin() const { return _margin; }
  DPCommon::DOCK_TYPE getDock() const { return _dock; }
  DPCommon::VERTICAL_TYPE getVerticalAlignment() const { return _vertical; }
  DPCommon::HORIZONTAL_TYPE getHorizontalAlignment() const { return _horizontal; }

  // Lays the children out again.
  void updateLayout();

 protected:
  DockPanelNode();

 private:
  struct FreeArea {
    float left, right, bottom, top;
  };

  void setSizeTypes(DPCommon::SIZE_TYPE width, DPCommon::SIZE_TYPE height);
  // The parent panel first, then this one.
  void relayout();
  void dock(const engine::Size& given, FreeArea& area);
  void placeIn(const FreeArea& area);

  engine::Rect _margin;
  engine::Size _fixedSize;
  engine::RefPtr<engine::Node> _visual;
  DPCommon::DOCK_TYPE _dock = DPCommon::DOCK_TOP;
  DPCommon::VERTICAL_TYPE _vertical = DPCommon::VERTICAL_MIDDLE;
  DPCommon::HORIZONTAL_TYPE _horizontal = DPCommon::HORIZONTAL_CENTER;
  DPCommon::SIZE_TYPE _widthType = DPCommon::SIZE_AUTO;
  DPCommon::SIZE_TYPE _heightType = DPCommon::SIZE_AUTO;
};
