#pragma once
// The scene-graph node: transform, colour and opacity, children sorted by z then arrival, actions, timers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Macros.h"
#include "engine/base/Ref.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class Touch;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  ENGINE_CREATE_FUNC(Node)

  virtual bool init();

  // --- Geometry -------------------------------------------------------------------------------------
  // Position in the parent's space: of the anchor point, or of the bottom-left corner when the anchor is
  // ignored for positioning.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  // Anchor in 0..1 of the content size; the pivot of scale and rotation in every case.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }

  // When set, the position places the bottom-left corner; the anchor stays the pivot.
  virtual void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  // The x scale (equal to the y scale when the scale is uniform).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Rotation in degrees, clockwise for positive values.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // --- Appearance -----------------------------------------------------------------------------------
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  // This node and all its ancestors are visible.
  bool isVisibleOnScreen() const;

  // The node's own opacity; the displayed one is multiplied by a cascading parent's displayed opacity.
  virtual void setOpacity(GLubyte opacity);
  GLubyte getOpacity() const { return realOpacity_; }
  GLubyte getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void updateDisplayedOpacity(GLubyte parentOpacity);
  // When enabled, this node's displayed opacity is passed on to its children.
  virtual void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }

  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void updateDisplayedColor(const Color3B& parentColor);
  virtual void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }

  // --- Identity -------------------------------------------------------------------------------------
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }
  // Keeps one reference on the object until replaced or the node goes.
  void setUserObject(Ref* object);
  Ref* getUserObject() const { return userObject_; }

  // --- Hierarchy ------------------------------------------------------------------------------------
  // Adding a child that already has a parent is refused (logged).
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);

  // Removal calls onExit on a running child; with cleanup its actions and timers stop too.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void removeFromParent() { removeFromParentAndCleanup(true); }
  virtual void removeFromParentAndCleanup(bool cleanup);

  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // Children sorted by local z-order, then by arrival.
  const std::vector<Node*>& getChildren() const;
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // The scene at the root of this node's tree, or null.
  Scene* getScene() const;

  // A new z-order also counts as a new arrival among equal z-orders.
  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  virtual void reorderChild(Node* child, int localZOrder);
  uint64_t getOrderOfArrival() const { return orderOfArrival_; }
  void sortAllChildren() const;

  // --- Lifecycle hooks (overrides call the base first) ------------------------------------------------
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops this node's and its descendants' actions and timers; listeners stay until destruction.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Suspends this node's updates, timers, actions and listeners (entering a scene resumes them).
  virtual void pause();
  virtual void resume();
  bool isPaused() const { return paused_; }

  // --- Transforms -----------------------------------------------------------------------------------
  virtual const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // Extra transform applied in the node's own space before its position, scale and rotation.
  void setAdditionalTransform(const AffineTransform& transform);
  void clearAdditionalTransform();

  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, relative to the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

  // The content rectangle in the parent's space.
  virtual Rect getBoundingBox() const;

  // --- Drawing --------------------------------------------------------------------------------------
  // Draws this node only; empty here. `transform` is the node's world transform.
  virtual void draw(Renderer* renderer, const AffineTransform& transform);
  // Draws the visible subtree: negative-z children, this node, then the others.
  virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);

  // --- Actions --------------------------------------------------------------------------------------
  // Starts the action on this node; it first steps in the next frame. Returns the action.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  // Stops the first running action with the tag.
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;
  size_t getNumberOfRunningActionsByTag(int tag) const;

  // --- Scheduling -----------------------------------------------------------------------------------
  // Calls update(dt) every frame while the node runs.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);
  // A timer by key: first after `delay` (or `interval` without delay), then every `interval`;
  // runs repeat + 1 times (REPEAT_FOREVER for no end).
  void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
  // Every frame.
  void schedule(const std::function<void(float)>& callback, const std::string& key);
  void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  Scheduler* getScheduler() const;
  ActionManager* getActionManager() const;
  EventDispatcher* getEventDispatcher() const;

  // Bumped by every change of any node hierarchy or z-order; the event dispatcher re-sorts on change.
  static uint64_t getGraphVersion() { return graphVersion_; }

 protected:
  Node();
  ~Node() override;

  void markTransformDirty() { transformDirty_ = true; }
  static void bumpGraphVersion() { ++graphVersion_; }

 private:
  void addChildHelper(Node* child, int localZOrder, int tag, const std::string* name, bool setTag);
  void detachChild(size_t index, bool cleanup);
  size_t indexOfChild(const Node* child) const;
  // Children snapshot used by the hooks, so a hook may change the hierarchy safely.
  std::vector<Node*> retainedChildren() const;
  static void releaseAll(std::vector<Node*>& nodes);

  Vec2 position_;
  Vec2 anchorPoint_;
  Vec2 anchorPointInPoints_;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  bool ignoreAnchorPointForPosition_ = false;
  bool visible_ = true;

  GLubyte realOpacity_ = 255;
  GLubyte displayedOpacity_ = 255;
  Color3B realColor_ = Color3B::WHITE;
  Color3B displayedColor_ = Color3B::WHITE;
  bool cascadeOpacityEnabled_ = false;
  bool cascadeColorEnabled_ = false;

  int tag_ = INVALID_TAG;
  std::string name_;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;
  mutable bool reorderChildDirty_ = false;
  int localZOrder_ = 0;
  uint64_t orderOfArrival_ = 0;

  bool running_ = false;
  bool paused_ = false;
  bool transitionFinished_ = false;

  mutable AffineTransform transform_;
  mutable bool transformDirty_ = true;
  AffineTransform additionalTransform_;
  bool hasAdditionalTransform_ = false;

  static uint64_t graphVersion_;
  static uint64_t nextOrderOfArrival_;
};

}  // namespace engine
