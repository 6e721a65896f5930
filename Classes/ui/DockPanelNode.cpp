/*
 * Arranges nested panels inside a rectangle that shrinks as each one takes its slot. A setter
 * stores its rule and calls relayout, which runs updateLayout on the parent panel and then on this
 * one. updateLayout walks the children in order: placeIn sizes and aligns a panel in the free
 * area, and dock pins it to a side once another panel follows. Since placeIn ends in
 * setContentSize, which lays out that panel's own children, one call works its way down the whole
 * tree. Sizes flow downwards only: a panel's size never depends on its child panels.
 */
#include "ui/DockPanelNode.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/math/AffineTransform.h"

namespace {

// Hands a made panel to reference counting, or frees it when its init failed.
DockPanelNode* adopted(DockPanelNode* panel, bool ok) {
  // `panel` is null when the nothrow allocation failed; the delete below then does nothing.
  if (panel && ok) {
    panel->autorelease();
    return panel;
  }
  delete panel;
  return nullptr;
}

// The length left for a panel once it and its margins fit in `free`; never negative.
float fitted(float requested, float marginBefore, float marginAfter, float free) {
  // Only the overshoot is cut off. For a request of 100 with margins 10 and 20 in 90 free, 130 -
  // 90 = 40 is too much, so 60 is left. If the margins alone exceed the free length, the result is
  // 0 and the panel lays out nothing.
  return std::max(requested - std::max(requested + marginBefore + marginAfter - free, 0.0f), 0.0f);
}

}  // namespace

DockPanelNode::DockPanelNode() {
  // With the anchor in the middle, the positions that dock and placeIn set are those of the
  // panel's centre.
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  setIgnoreAnchorPointForPosition(false);
  // Made here rather than in init, so a subclass whose init does not chain still has one.
  _visual = engine::Node::create();
  engine::Node::addChild(_visual.get());
}

DockPanelNode* DockPanelNode::create() {
  auto* panel = new (std::nothrow) DockPanelNode();
  return adopted(panel, panel && panel->init());
}

DockPanelNode* DockPanelNode::createWithVisual(engine::Node* visual) {
  auto* panel = new (std::nothrow) DockPanelNode();
  return adopted(panel, panel && panel->initWithVisual(visual));
}

DockPanelNode* DockPanelNode::createWithVisualAndSize(engine::Node* visual, float width, float height) {
  auto* panel = new (std::nothrow) DockPanelNode();
  return adopted(panel, panel && panel->initWithVisualAndSize(visual, width, height));
}

DockPanelNode* DockPanelNode::createWithCustom(engine::Node* visual, DPCommon::SIZE_TYPE widthType,
                                               DPCommon::SIZE_TYPE heightType, DPCommon::VERTICAL_TYPE vertical,
                                               DPCommon::HORIZONTAL_TYPE horizontal) {
  auto* panel = new (std::nothrow) DockPanelNode();
  return adopted(panel, panel && panel->initWithCustom(visual, widthType, heightType, vertical, horizontal));
}

bool DockPanelNode::init() { return engine::Node::init(); }

bool DockPanelNode::initWithVisual(engine::Node* visual) {
  if (!init()) return false;
  // A null visual is ignored by setVisual, so the panel keeps the empty node from the constructor
  // and init still succeeds.
  setVisual(visual);
  return true;
}

bool DockPanelNode::initWithVisualAndSize(engine::Node* visual, float width, float height) {
  if (!initWithVisual(visual)) return false;
  setWidth(width);
  setHeight(height);
  return true;
}

bool DockPanelNode::initWithCustom(engine::Node* visual, DPCommon::SIZE_TYPE widthType,
                                   DPCommon::SIZE_TYPE heightType, DPCommon::VERTICAL_TYPE vertical,
                                   DPCommon::HORIZONTAL_TYPE horizontal) {
  if (!initWithVisual(visual)) return false;
  // The fields are written directly so that a single relayout covers all four; each setter would
  // lay out on its own.
  _widthType = widthType;
  _heightType = heightType;
  _vertical = vertical;
  _horizontal = horizontal;
  relayout();
  return true;
}

// --- Children -----------------------------------------------------------------------------------------

void DockPanelNode::setContentSize(const engine::Size& size) {
  if (_visual) _visual->setContentSize(size);
  engine::Node::setContentSize(size);
  updateLayout();
}

// The overload is picked by the static type of the argument: a panel passed as an engine::Node
// pointer lands here and is not laid out until something else triggers a layout.
void DockPanelNode::addChild(engine::Node* child) { engine::Node::addChild(child); }

void DockPanelNode::addChild(engine::Node* child, int localZOrder) { engine::Node::addChild(child, localZOrder); }

void DockPanelNode::addChild(engine::Node* child, int localZOrder, int tag) {
  engine::Node::addChild(child, localZOrder, tag);
}

void DockPanelNode::addChild(DockPanelNode* panel) {
  if (!panel) return;
  addChild(panel, panel->getLocalZOrder(), panel->getTag());
}

void DockPanelNode::addChild(DockPanelNode* panel, int localZOrder) {
  if (!panel) return;
  addChild(panel, localZOrder, panel->getTag());
}

void DockPanelNode::addChild(DockPanelNode* panel, int localZOrder, int tag) {
  // The call names the base class because an unqualified one with a DockPanelNode pointer would
  // pick this same overload and recurse. updateLayout is enough afterwards, as a new child does
  // not change this panel's size or its place in the parent.
  engine::Node::addChild(panel, localZOrder, tag);
  updateLayout();
}

void DockPanelNode::setVisual(engine::Node* visual) {
  if (!visual || visual == _visual.get()) return;
  if (_visual && _visual->getParent() == this) removeChild(_visual.get(), true);
  _visual = visual;
  // The base version is called on purpose: the override would run a layout before the new visual
  // is a child. The relayout at the end does it once everything is in place.
  engine::Node::setContentSize(visual->getContentSize());
  visual->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  visual->setIgnoreAnchorPointForPosition(false);
  engine::Node::addChild(visual);
  relayout();
}

// --- Size and placement ---------------------------------------------------------------------------------

void DockPanelNode::setWidth(float width) {
  _widthType = DPCommon::SIZE_FIXED;
  // The requested length is kept apart from the content size, which a parent panel may cut down.
  // When more space is free later, the full request is still known.
  _fixedSize.width = width;
  // A panel outside any parent panel gets its new size only here, as relayout does not resize it.
  // Inside one, the parent's layout then replaces this size with what fits.
  setContentSize(engine::Size(width, getContentSize().height));
  relayout();
}

void DockPanelNode::setHeight(float height) {
  _heightType = DPCommon::SIZE_FIXED;
  _fixedSize.height = height;
  setContentSize(engine::Size(getContentSize().width, height));
  relayout();
}

void DockPanelNode::setWidthSizeType(DPCommon::SIZE_TYPE type) {
  _widthType = type;
  relayout();
}

void DockPanelNode::setHeightSizeType(DPCommon::SIZE_TYPE type) {
  _heightType = type;
  relayout();
}

void DockPanelNode::setSizeTypes(DPCommon::SIZE_TYPE width, DPCommon::SIZE_TYPE height) {
  _widthType = width;
  _heightType = height;
  relayout();
}

// For a stretched panel `available` matters only while it has no parent; otherwise the answer is
// the parent's full width, whatever siblings have taken. Callers cut it down: placeIn through
// fitted, updateLayout by the size already given.
float DockPanelNode::getOriginalWidth(float available) const {
  switch (_widthType) {
    case DPCommon::SIZE_AUTO:
      return _visual ? _visual->getContentSize().width : 0.0f;
    case DPCommon::SIZE_FIXED:
      return _fixedSize.width;
    case DPCommon::SIZE_STRETCH:
    default:
      return getParent() ? getParent()->getContentSize().width : std::max(available, 0.0f);
  }
}

float DockPanelNode::getOriginalHeight(float available) const {
  switch (_heightType) {
    case DPCommon::SIZE_AUTO:
      return _visual ? _visual->getContentSize().height : 0.0f;
    case DPCommon::SIZE_FIXED:
      return _fixedSize.height;
    case DPCommon::SIZE_STRETCH:
    default:
      return getParent() ? getParent()->getContentSize().height : std::max(available, 0.0f);
  }
}

float DockPanelNode::getWidth() const { return getContentSize().width + _margin.origin.x + _margin.size.width; }

float DockPanelNode::getHeight() const { return getContentSize().height + _margin.origin.y + _margin.size.height; }

void DockPanelNode::setDock(DPCommon::DOCK_TYPE dock) {
  _dock = dock;
  relayout();
}

void DockPanelNode::setVerticalAlignment(DPCommon::VERTICAL_TYPE alignment) {
  _vertical = alignment;
  relayout();
}

void DockPanelNode::setHorizontalAlignment(DPCommon::HORIZONTAL_TYPE alignment) {
  _horizontal = alignment;
  relayout();
}

// Mind the order: the arguments end in bottom, right, while the Rect takes right before bottom.
// The new margin shows at the parent's next layout, so set it before adding the panel or before
// calling a setter that lays out.
void DockPanelNode::setMargin(float left, float top, float bottom, float right) {
  _margin = engine::Rect(left, top, right, bottom);
}

// --- Layout -----------------------------------------------------------------------------------------------

void DockPanelNode::relayout() {
  // The parent goes first because its placeIn gives this panel the size that the second call works
  // within. One level up is enough, since the parent's own size does not depend on its children.
  if (auto* parent = dynamic_cast<DockPanelNode*>(getParent())) parent->updateLayout();
  updateLayout();
}

void DockPanelNode::updateLayout() {
  float width = getOriginalWidth(0);
  float height = getOriginalHeight(0);
  // Inside a parent panel the area is what the parent gave, which may be less than asked for.
  if (dynamic_cast<DockPanelNode*>(getParent())) {
    // A stretched panel asks for its parent's full width. If the parent is 300 wide and gave it
    // 200, its children must be laid out in 200 or they would run past its slot.
    width = std::min(width, getContentSize().width);
    height = std::min(height, getContentSize().height);
  }
  // Children keep their earlier positions and transforms in this case.
  if (width <= 0 || height <= 0) return;

  // A copy: laying a child out must not disturb the walk.
  const std::vector<engine::Node*> children = getChildren();
  const engine::AffineTransform fromCentre = engine::AffineTransform::translation(width / 2, height / 2);
  // The visual gets this shift as well, which centres it in the panel while its own position stays
  // at zero.
  for (engine::Node* child : children) child->setAdditionalTransform(fromCentre);

  FreeArea area{-width / 2, width / 2, -height / 2, height / 2};
  DockPanelNode* previous = nullptr;
  for (engine::Node* child : children) {
    // Compared by pointer before the cast, because the visual may itself be a DockPanelNode and
    // must not take a slot.
    if (child == _visual.get()) continue;
    auto* panel = dynamic_cast<DockPanelNode*>(child);
    if (!panel) continue;
    // Docking waits until a next panel turns up, so the last one is never docked and keeps the
    // alignment from placeIn. It must come before placeIn below, which needs the area already
    // reduced.
    if (previous) previous->dock(previous->getContentSize(), area);
    panel->placeIn(area);
    previous = panel;
  }
}

// Pins this panel against its dock side of the area and takes its slot out of the area.
void DockPanelNode::dock(const engine::Size& given, FreeArea& area) {
  const float left = _margin.origin.x, top = _margin.origin.y;
  const float right = _margin.size.width, bottom = _margin.size.height;
  switch (_dock) {
    case DPCommon::DOCK_TOP:
      setPositionY(area.top - top - given.height / 2);
      area.top -= top + given.height + bottom;
      break;
    case DPCommon::DOCK_BOTTOM:
      setPositionY(area.bottom + bottom + given.height / 2);
      area.bottom += bottom + given.height + top;
      break;
    case DPCommon::DOCK_LEFT:
      setPositionX(area.left + left + given.width / 2);
      area.left += left + given.width + right;
      break;
    case DPCommon::DOCK_RIGHT:
      setPositionX(area.right - right - given.width / 2);
      area.right -= right + given.width + left;
      break;
  }
}

// Sizes this panel to fit the area with its margins and aligns it there.
void DockPanelNode::placeIn(const FreeArea& area) {
  const float left = _margin.origin.x, top = _margin.origin.y;
  const float right = _margin.size.width, bottom = _margin.size.height;
  const float freeWidth = area.right - area.left;
  const float freeHeight = area.top - area.bottom;
  const float w = fitted(getOriginalWidth(freeWidth), left, right, freeWidth);
  const float h = fitted(getOriginalHeight(freeHeight), top, bottom, freeHeight);

  float x;
  switch (_horizontal) {
    case DPCommon::HORIZONTAL_LEFT:
      x = area.left + left + w / 2;
      break;
    case DPCommon::HORIZONTAL_RIGHT:
      x = area.right - right - w / 2;
      break;
    default:
      // Centres between the margins, not in the area: from -100 to 100 with a left margin of 20
      // and no right one, x = (-80 + 100) / 2 = 10.
      x = ((area.left + left) + (area.right - right)) / 2;
      break;
  }
  float y;
  switch (_vertical) {
    case DPCommon::VERTICAL_TOP:
      y = area.top - top - h / 2;
      break;
    case DPCommon::VERTICAL_BOTTOM:
      y = area.bottom + bottom + h / 2;
      break;
    default:
      y = ((area.bottom + bottom) + (area.top - top)) / 2;
      break;
  }
  setPosition(x, y);
  // This also lays out the panel's own children, before the parent moves on to the next sibling.
  setContentSize(engine::Size(w, h));
}
