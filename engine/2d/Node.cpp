/*
 * Keeps a tree of reference-counted nodes and turns it into transforms, displayed colours and draw
 * calls. A parent holds one reference on each child, while parent_ is a plain back pointer.
 * Geometry changes mark the cached matrix dirty and z-order changes mark the child list unsorted;
 * both are worked out on the next read. Opacity and colour are instead pushed down the tree at
 * once. The lifecycle walks use a retained snapshot of the children, because hooks may change the
 * tree. Actions and timers are forwarded to services obtained from the Director.
 */
#include "engine/2d/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Scene.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"

namespace engine {

uint64_t Node::graphVersion_ = 0;
// Shared by all parents and only ever increased. Starting at 1 leaves an orderOfArrival_ of 0 for
// a node that was never added or reordered.
uint64_t Node::nextOrderOfArrival_ = 1;

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
}  // namespace

Node::Node() = default;

Node::~Node() {
  // Children first lose their parent, so nothing reaches back into this half-destroyed node.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  if (userObject_) userObject_->release();
  Director* director = Director::getInstance();
  // These services were given this node's address as a target, so they must drop it before the
  // address goes stale.
  director->getActionManager()->forgetTarget(this);
  director->getScheduler()->unscheduleAllForTarget(this);
  director->getEventDispatcher()->removeEventListenersForTarget(this);
  bumpGraphVersion();
}

bool Node::init() { return true; }

// --- Geometry ---------------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  if (position_ == position) return;
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchorPoint_ == anchor) return;
  anchorPoint_ = anchor;
  // Depends on both the anchor and the content size, so setContentSize() recomputes it too. A 200
  // × 100 node with anchor (0.5, 0.5) gets (100, 50).
  anchorPointInPoints_ = Vec2(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
  markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignoreAnchorPointForPosition_ == ignore) return;
  ignoreAnchorPointForPosition_ = ignore;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  if (contentSize_ == size) return;
  contentSize_ = size;
  anchorPointInPoints_ = Vec2(size.width * anchorPoint_.x, size.height * anchorPoint_.y);
  markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setScaleX(float scaleX) {
  scaleX_ = scaleX;
  markTransformDirty();
}

void Node::setScaleY(float scaleY) {
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  markTransformDirty();
}

// --- Appearance -------------------------------------------------------------------------------------

void Node::setVisible(bool visible) { visible_ = visible; }

bool Node::isVisibleOnScreen() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

void Node::setOpacity(GLubyte opacity) {
  realOpacity_ = opacity;
  // A missing parent, or one that does not cascade, counts as fully opaque, which leaves just the
  // node's own value.
  const GLubyte parentOpacity =
      parent_ && parent_->isCascadeOpacityEnabled() ? parent_->getDisplayedOpacity() : static_cast<GLubyte>(255);
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(GLubyte parentOpacity) {
  // Integer division rounds down: 128 under a parent at 128 gives 16384 / 255 = 64. A parent at
  // 255 leaves the value exact.
  displayedOpacity_ = static_cast<GLubyte>(realOpacity_ * parentOpacity / 255);
  if (!cascadeOpacityEnabled_) return;
  for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacityEnabled_ == enabled) return;
  cascadeOpacityEnabled_ = enabled;
  // On switching off, the children are given 255, so they lose the share they had taken from this
  // node.
  const GLubyte passed = enabled ? displayedOpacity_ : static_cast<GLubyte>(255);
  for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  const Color3B parentColor =
      parent_ && parent_->isCascadeColorEnabled() ? parent_->getDisplayedColor() : Color3B::WHITE;
  updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  // Each channel is scaled in the same way as opacity, with white as the neutral parent colour.
  displayedColor_ = Color3B(static_cast<GLubyte>(realColor_.r * parentColor.r / 255),
                            static_cast<GLubyte>(realColor_.g * parentColor.g / 255),
                            static_cast<GLubyte>(realColor_.b * parentColor.b / 255));
  if (!cascadeColorEnabled_) return;
  for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColorEnabled_ == enabled) return;
  cascadeColorEnabled_ = enabled;
  const Color3B passed = enabled ? displayedColor_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::setUserObject(Ref* object) {
  // Retain comes before release: when the same object is set again, releasing first could destroy
  // it.
  if (object) object->retain();
  if (userObject_) userObject_->release();
  userObject_ = object;
}

// --- Hierarchy --------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

// INVALID_TAG is just a filler here; with setTag false the child keeps the tag it already has.
void Node::addChild(Node* child, int localZOrder) { addChildHelper(child, localZOrder, INVALID_TAG, nullptr, false); }

void Node::addChild(Node* child, int localZOrder, int tag) { addChildHelper(child, localZOrder, tag, nullptr, true); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  addChildHelper(child, localZOrder, INVALID_TAG, &name, false);
}

void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string* name, bool setTag) {
  if (!child) {
    log("Node::addChild: null child");
    return;
  }
  // The refusals come before any change, so a rejected child and this node stay as they were. One
  // parent at a time is what lets a single parent_ pointer describe the tree.
  if (child->parent_) {
    log("Node::addChild: the child already has a parent");
    return;
  }
  if (child == this) {
    log("Node::addChild: a node cannot be its own child");
    return;
  }
  // The reference that belongs to children_; detachChild() or the destructor gives it back.
  child->retain();
  children_.push_back(child);
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextOrderOfArrival_++;
  if (setTag) child->tag_ = tag;
  if (name) child->name_ = *name;
  reorderChildDirty_ = true;
  bumpGraphVersion();

  // Done before onEnter(), so the hook already sees the opacity and colour inherited from this
  // parent.
  child->updateDisplayedOpacity(cascadeOpacityEnabled_ ? displayedOpacity_ : static_cast<GLubyte>(255));
  child->updateDisplayedColor(cascadeColorEnabled_ ? displayedColor_ : Color3B::WHITE);

  if (running_) {
    child->onEnter();
    // While this node is still in its own transition, the call is left to its
    // onEnterTransitionDidFinish(), which passes it on to the running children.
    if (transitionFinished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

// Returns children_.size() when the child is absent; callers compare with that before using the
// index.
size_t Node::indexOfChild(const Node* child) const {
  auto it = std::find(children_.begin(), children_.end(), child);
  return it == children_.end() ? children_.size() : static_cast<size_t>(it - children_.begin());
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  const size_t index = indexOfChild(child);
  if (index == children_.size()) return;
  detachChild(index, cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
  Node* child = children_[index];
  // Kept alive until the hooks have run: they may drop the last other reference.
  child->retain();
  if (running_ && child->running_) {
    // The leaving hooks run while the child is still attached, so they can still reach the parent
    // and the scene.
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The hooks may have reordered or removed children: find it again.
  const size_t now = indexOfChild(child);
  // A hook that removed the child itself has already been through this block and given back the
  // parent's reference. Then nothing is found here, and just the local reference is released
  // below.
  if (now != children_.size()) {
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(now));
    child->parent_ = nullptr;
    // Without a parent nothing is inherited, so the displayed values go back to the node's own. A
    // cascading child passes this on to its subtree.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    bumpGraphVersion();
    child->release();  // the parent's reference
  }
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    // A hook run for an earlier sibling may have removed this child or given it to another parent;
    // such a child is left alone. The snapshot's reference keeps the pointer valid for this test.
    if (child->parent_ == this) removeChild(child, cleanup);
  }
  releaseAll(children);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  // Untagged nodes carry this value, so searching for it would otherwise return the first untagged
  // child.
  if (tag == INVALID_TAG) return nullptr;
  // The list is sorted, so among children with the same tag the lowest z-order wins, then the
  // earliest arrival.
  for (Node* child : getChildren()) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (Node* child : getChildren()) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
  // Sorting is put off until someone reads the list, which is why children_ and its dirty flag are
  // mutable. The result refers to the live list, so iterators into it do not survive adding or
  // removing a child.
  sortAllChildren();
  return children_;
}

void Node::sortAllChildren() const {
  if (!reorderChildDirty_) return;
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    // Arrival numbers are unique among attached children, so the order is fully determined
    // although std::sort is not stable.
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  reorderChildDirty_ = false;
}

Scene* Node::getScene() const {
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  // The topmost ancestor need not be a Scene: for a detached subtree the cast gives null.
  return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    // The parent has to mark its list unsorted, so the change goes through it. Without a parent
    // the value is just kept, and addChild(child) uses it later.
    parent_->reorderChild(this, z);
  } else {
    localZOrder_ = z;
  }
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  // A new number moves the child behind its equals even when the z-order stays the same. With
  // arrivals 5, 6 and 7 at one z-order, reordering the first gives it, say, 8 and places it last.
  child->orderOfArrival_ = nextOrderOfArrival_++;
  reorderChildDirty_ = true;
  bumpGraphVersion();
}

std::vector<Node*> Node::retainedChildren() const {
  // A sorted copy with one extra reference per child. Each call needs a matching releaseAll(), or
  // the children leak.
  std::vector<Node*> copy = getChildren();
  for (Node* child : copy) child->retain();
  return copy;
}

void Node::releaseAll(std::vector<Node*>& nodes) {
  for (Node* node : nodes) node->release();
  nodes.clear();
}

// --- Lifecycle --------------------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are visited, so a child added by a hook enters at once through
  // addChildHelper(), although the snapshot does not contain it.
  running_ = true;
  transitionFinished_ = false;
  // Undoes the pause set by onExit(), and also one requested through pause() before entering.
  paused_ = false;
  bumpGraphVersion();
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    // Skips a child that an earlier hook has moved away or already started, so it does not enter
    // twice.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  releaseAll(children);
}

void Node::onEnterTransitionDidFinish() {
  // Set first, so a child added from now on gets this call from addChildHelper().
  transitionFinished_ = true;
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
  }
  releaseAll(children);
}

void Node::onExitTransitionDidStart() {
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
  releaseAll(children);
}

void Node::onExit() {
  // Cleared before the children leave, so a child added by an exit hook is not entered into a node
  // that is going away.
  running_ = false;
  transitionFinished_ = false;
  paused_ = true;
  bumpGraphVersion();
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    // A child that has already left, for example because a hook removed and re-added it, does not
    // get a second onExit().
    if (child->parent_ == this && child->running_) child->onExit();
  }
  releaseAll(children);
}

void Node::cleanup() {
  // Does not look at running_, so it also works on a subtree that never entered a scene. The
  // hierarchy itself stays as it is.
  stopAllActions();
  unscheduleAllCallbacks();
  std::vector<Node*> children = retainedChildren();
  for (Node* child : children) {
    if (child->parent_ == this) child->cleanup();
  }
  releaseAll(children);
}

void Node::pause() { paused_ = true; }

void Node::resume() { paused_ = false; }

// --- Transforms -------------------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  // Scale and rotate about the anchor point, then place: the anchor goes to the position, or (when the
  // anchor is ignored for positioning) the bottom-left corner does.
  Vec2 pivot = position_;
  // Adding the anchor offset makes up for the anchor being the pivot, so the corner of an
  // unscaled, unrotated node lands on the position. Position (10, 20) with an anchor offset of
  // (100, 50) gives the pivot (110, 70).
  if (ignoreAnchorPointForPosition_) pivot += anchorPointInPoints_;
  const float radians = -rotation_ * kDegreesToRadians;  // clockwise for positive degrees
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  // (a, b) is the image of the x axis and (c, d) that of the y axis, scaled first and then
  // rotated. At 90 degrees cs is about 0 and sn is -1, so the x axis points down, which is a
  // clockwise turn.
  const float a = cs * scaleX_;
  const float b = sn * scaleX_;
  const float c = -sn * scaleY_;
  const float d = cs * scaleY_;
  const Vec2& ap = anchorPointInPoints_;
  // The translation is chosen so that the anchor lands exactly on the pivot. Unrotated at scale 2,
  // with anchor offset (100, 50) and pivot (110, 70), it is (110 - 200, 70 - 100) = (-90, -30),
  // and the anchor maps to (200 - 90, 100 - 30) = (110, 70).
  transform_ = AffineTransform(a, b, c, d, pivot.x - (a * ap.x + c * ap.y), pivot.y - (b * ap.x + d * ap.y));
  // Multiplied on the right, so it acts on a point before scale, rotation and placement do.
  if (hasAdditionalTransform_) transform_ = transform_ * additionalTransform_;
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform world = getNodeToParentTransform();
  // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
  // and the root last.
  for (const Node* p = parent_; p; p = p->parent_) world = p->getNodeToParentTransform() * world;
  return world;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

void Node::setAdditionalTransform(const AffineTransform& transform) {
  additionalTransform_ = transform;
  hasAdditionalTransform_ = true;
  markTransformDirty();
}

void Node::clearAdditionalTransform() {
  hasAdditionalTransform_ = false;
  additionalTransform_ = AffineTransform::IDENTITY;
  markTransformDirty();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // The anchor offset is in node space, so it is subtracted after the conversion here and added
  // before it in convertToWorldSpaceAR(). A world point exactly on the anchor gives (0, 0).
  return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
  return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
  // Covers this node's own content size; children reaching beyond it are not counted.
  return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- Drawing ----------------------------------------------------------------------------------------

void Node::draw(Renderer*, const AffineTransform&) {}

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  // Ends the walk for the whole subtree, so children of a hidden node are not drawn even if
  // visible themselves.
  if (!visible_) return;
  const AffineTransform world = parentTransform * getNodeToParentTransform();
  const std::vector<Node*>& children = getChildren();
  size_t i = 0;
  // Relies on the sorted list, where negative z-orders come first; the loop after draw() goes on
  // from the same i. With z-orders -2, -1, 0 and 3, two children are drawn behind this node and
  // two in front.
  for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(renderer, world);
  draw(renderer, world);
  for (; i < children.size(); ++i) children[i]->visit(renderer, world);
}

// --- Actions ----------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  getActionManager()->addAction(action, this);
  return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

// Unlike the calls by tag, this passes no target, so the request is not limited to this node.
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
  return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

size_t Node::getNumberOfRunningActionsByTag(int tag) const {
  return getActionManager()->getNumberOfRunningActionsByTag(this, tag);
}

// --- Scheduling -------------------------------------------------------------------------------------

void Node::scheduleUpdate() { getScheduler()->scheduleUpdate(this); }

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
  // The shorter overloads and scheduleOnce() all end here. The key is passed together with this
  // node, and unschedule() and isScheduled() name the timer by the same pair.
  getScheduler()->schedule(callback, this, interval, repeat, delay, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
  schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
  schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
  // Repeat counts the runs after the first, so 0 gives a single run.
  schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

// Looked up through the Director on each call, as are the two services below, so a node holds no
// pointer to them that could go stale.
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

}  // namespace engine
