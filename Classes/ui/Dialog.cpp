/*
 * init() asks the derived class for its two areas, then builds the backdrop, the frame around the
 * areas and, on top, the touch mask. show() and hide() follow one pattern: run the "before" list,
 * raise the mask, start an animation on the root node, and finish in its end handler with the
 * "after" list. Each animation hands back a back-key lock that the dialog keeps, so leaving the
 * scene or being destroyed can release it early.
 */
#include "ui/Dialog.h"

#include <algorithm>

#include "engine/2d/LayerColor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/RefPtr.h"
#include "scene/Util.h"
#include "ui/DialogUtil.h"
#include "ui/Mask.h"
#include "ui/NodeUtil.h"
#include "ui/SpriteUtil.h"

Dialog::Dialog() = default;

Dialog::~Dialog() {
  // Covers a dialog destroyed without onExit(); after a normal exit both lists are already empty
  // and these calls do nothing.
  releaseBackKey();
  runExitCallbacks();
}

bool Dialog::init() {
  if (!engine::Node::init()) return false;
  const engine::Vec2 center = Util::getDisplayCenterPos();
  const engine::Size cover = Util::getDisplayBigCoverSize();

  _backdrop = engine::LayerColor::create(engine::Color4B(255, 255, 255, 100), cover.width, cover.height);
  _backdrop->setIgnoreAnchorPointForPosition(false);
  _backdrop->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  _backdrop->setPosition(center);
  addChild(_backdrop);

  // Virtual calls made during init(), so a derived dialog must have its data in place before
  // calling it. Either node may be null and is then left out of the panel.
  const NodeInfo content = getContentAreaNode();
  const NodeInfo buttons = getBtnAreaNode();

  // The inner node undoes the root's offset, so inside it everything is placed in screen coordinates while
  // the root's scaling pivots on the display centre.
  _root = engine::Node::create();
  _root->setPosition(center);
  addChild(_root);
  engine::Node* inner = engine::Node::create();
  inner->setPosition(-center);
  _root->addChild(inner);

  const int y = static_cast<int>(center.y + 50);
  // A content height of 200 is raised to 350 and gives a frame of 475, with half of it cut to 237.
  // The header then starts 237 above y, the footer ends its top edge 237 below y, and the buttons
  // sit at y + 47 - 237 = y - 190.
  const int height = std::max(static_cast<int>(content.size.height), kMinContentHeight) + kFrameExtraHeight;
  const int halfHeight = height / 2;

  _frameCenter = SpriteUtil::createScale9OrEmpty(kCenterPath);
  const engine::Size centerOwn = _frameCenter->getOriginalSize();
  // The panel is never narrower than the centre picture; header and footer take the same width so
  // the three strips line up.
  const float width = std::max(centerOwn.width, content.size.width);
  _frameCenter->setCapInsets(engine::Rect(centerOwn.width * 0.5f, 0, 10, 10));
  _frameCenter->setContentSize(engine::Size(width, static_cast<float>(height)));
  _frameCenter->setPosition(center.x, static_cast<float>(y));

  _frameHeader = SpriteUtil::createScale9OrEmpty(kHeaderPath);
  const engine::Size headerOwn = _frameHeader->getOriginalSize();
  _frameHeader->setCapInsets(engine::Rect(headerOwn.width * 0.5f, 0, 2, 2));
  _frameHeader->setContentSize(engine::Size(width, headerOwn.height));
  _frameHeader->setPosition(center.x, y + halfHeight + headerOwn.height / 2);

  _frameFooter = SpriteUtil::createScale9OrEmpty(kFooterPath);
  const engine::Size footerOwn = _frameFooter->getOriginalSize();
  _frameFooter->setCapInsets(engine::Rect(footerOwn.width * 0.5f, 0, 2, 2));
  _frameFooter->setContentSize(engine::Size(width, footerOwn.height));
  _frameFooter->setPosition(center.x, y - (halfHeight + footerOwn.height / 2));

  inner->addChild(_frameCenter);
  inner->addChild(_frameHeader);
  inner->addChild(_frameFooter);
  _contentNode = content.node;
  if (_contentNode) {
    _contentNode->setPosition(center.x, static_cast<float>(y + 62));
    inner->addChild(_contentNode);
  }
  _btnNode = buttons.node;
  if (_btnNode) {
    _btnNode->setPosition(center.x, static_cast<float>(y + 47 - halfHeight));
    inner->addChild(_btnNode);
  }

  // Everything below the dialog is blocked while it is visible; the touch nodes inside come first.
  NodeUtil::swallowTouchesWhileVisible(this);

  _mask = Mask::create();
  _mask->setVisible(false);
  // Added last, so at equal z-order it lies over the panel and can block its buttons during an
  // animation.
  addChild(_mask);
  return true;
}

void Dialog::show() {
  // Holds the dialog through this call, since a callback may drop the last other reference to it.
  engine::RefPtr<Dialog> keep(this);
  applyCallback(_showBeforeCallbacks);
  setVisible(true);
  _mask->setVisible(true);
  keepBackKeyLock(DialogUtil::applyShowAction(_root, [this] {
    engine::RefPtr<Dialog> alive(this);
    applyCallback(_showCallbacks);
    _mask->setVisible(false);
  }));
}

void Dialog::hide() {
  // Tested before the callbacks run, so a second tap during the animation cannot fire the
  // hide-before list twice.
  if (!DialogUtil::isDialogActive(_root)) return;
  engine::RefPtr<Dialog> keep(this);
  applyCallback(_hideBeforeCallbacks);
  _mask->setVisible(true);
  keepBackKeyLock(DialogUtil::applyHideAction(_root, [this] {
    // hideEnd() may remove the dialog from its parent; this reference keeps the members valid
    // until the handler is done.
    engine::RefPtr<Dialog> alive(this);
    _mask->setVisible(false);
    setVisible(false);
    // The hide callbacks run before hideEnd(), so they still find the dialog in its parent unless
    // one of them removes it.
    applyCallback(_hideCallbacks);
    hideEnd();
  }));
}

void Dialog::hideImmediate() {
  if (!DialogUtil::isDialogActive(_root)) return;
  engine::RefPtr<Dialog> keep(this);
  // Same order of callbacks as hide(), but all within this one call, so the dialog may already be
  // detached when it returns to the caller.
  applyCallback(_hideBeforeCallbacks);
  setVisible(false);
  applyCallback(_hideCallbacks);
  hideEnd();
}

void Dialog::addShowBeforeCallback(const std::function<void()>& callback, bool once) {
  _showBeforeCallbacks.push_back({callback, once});
}

void Dialog::addShowCallback(const std::function<void()>& callback, bool once) {
  _showCallbacks.push_back({callback, once});
}

void Dialog::addHideBeforeCallback(const std::function<void()>& callback, bool once) {
  _hideBeforeCallbacks.push_back({callback, once});
}

void Dialog::addHideCallback(const std::function<void()>& callback, bool once) {
  _hideCallbacks.push_back({callback, once});
}

void Dialog::addExitCallback(const std::function<void()>& callback) { _exitCallbacks.push_back(callback); }

void Dialog::applyCallback(CallbackList& list) {
  size_t i = 0;
  // The size is read again on each pass, so an entry added by a callback runs in the same pass.
  // For a one-time A followed by B, A runs at index 0 and is erased, B slides to index 0 and runs
  // next.
  while (i < list.size()) {
    // A copy: the callback may add to the list it is in.
    const CallbackInfo entry = list[i];
    if (entry.callback) entry.callback();
    // The bound is tested again because a callback that triggers the same list can have removed
    // entries meanwhile.
    if (entry.once && i < list.size()) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void Dialog::onExit() {
  // An animation cut short by leaving the scene never reaches its end: give the back key back now.
  releaseBackKey();
  runExitCallbacks();
  engine::Node::onExit();
}

void Dialog::keepBackKeyLock(const std::shared_ptr<BackKeyLock>& lock) {
  // Locks already released by finished animations are dropped first, so the list does not grow
  // with every show and hide.
  _backKeyLocks.erase(std::remove_if(_backKeyLocks.begin(), _backKeyLocks.end(),
                                     [](const std::shared_ptr<BackKeyLock>& held) { return !held->isLocked(); }),
                      _backKeyLocks.end());
  _backKeyLocks.push_back(lock);
}

void Dialog::releaseBackKey() {
  // Locks are shared with the animation side; unlocking one that was already released has no
  // effect.
  for (const auto& lock : _backKeyLocks) lock->unlock();
  _backKeyLocks.clear();
}

void Dialog::runExitCallbacks() {
  std::vector<std::function<void()>> callbacks;
  // Emptied before anything runs, so each callback runs once although both onExit() and the
  // destructor come here, and a callback may add another without disturbing the loop.
  callbacks.swap(_exitCallbacks);
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
}
