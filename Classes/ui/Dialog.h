#pragma once
// The base of every modal window. A derived dialog supplies a content area and a button area; the base
// builds around them a translucent full-screen backdrop and a framed panel (a 9-slice centre whose height
// follows the content, with a header strip above and a footer strip below), swallows every touch while
// visible, and pops the panel in and out with short scale animations during which a transparent mask
// blocks touches and the back key is off. Four callback lists hook into showing and hiding.
//
// Derived dialogs store their data, then call Dialog::init() from their own init; they decide in
// hideEnd() whether to remove themselves. Dialogs are normally shown through DialogConductor.
#include <functional>
#include <memory>
#include <vector>

#include "engine/2d/Node.h"
#include "ui/BackKeyLock.h"

namespace engine {
class LayerColor;
class Scale9Sprite;
}  // namespace engine

class Mask;

class Dialog : public engine::Node {
 public:
  struct CallbackInfo {
    std::function<void()> callback;
    bool once = false;
  };
  using CallbackList = std::vector<CallbackInfo>;

  struct NodeInfo {
    NodeInfo(engine::Node* n, const engine::Size& s, bool f) : node(n), size(s), flag(f) {}
    engine::Node* node = nullptr;
    engine::Size size;
    bool flag = false;  // never read by the base
  };

  static constexpr const char* kCenterPath = "image/common/dialog/dialog_center.png";
  static constexpr const char* kHeaderPath = "image/common/dialog/dialog_header.png";
  static constexpr const char* kFooterPath = "image/common/dialog/dialog_footer.png";
  static constexpr int kMinContentHeight = 350;
  static constexpr int kFrameExtraHeight = 125;

  virtual void show();
  virtual NodeInfo getContentAreaNode() = 0;
  virtual NodeInfo getBtnAreaNode() = 0;
  // Not called by the base.
  virtual void prepare() {}
  // The end of hiding.
  virtual void hideEnd() {}
  bool init() override;

  // Shrinks the panel away; ignored while a show or hide animation runs.
  void hide();
  // Hidden at once, without animation or mask; ignored while an animation runs.
  void hideImmediate();

  void addShowBeforeCallback(const std::function<void()>& callback, bool once);
  void addShowCallback(const std::function<void()>& callback, bool once);
  void addHideBeforeCallback(const std::function<void()>& callback, bool once);
  void addHideCallback(const std::function<void()>& callback, bool once);
  // Run once when the dialog leaves the scene (or is destroyed) — also when it never hid, so whoever keeps
  // track of it can forget it.
  void addExitCallback(const std::function<void()>& callback);

  engine::Node* getRootNode() const { return _root; }
  engine::Node* getContentNode() const { return _contentNode; }
  engine::Node* getBtnNode() const { return _btnNode; }
  engine::Scale9Sprite* getFrameCenter() const { return _frameCenter; }
  engine::Scale9Sprite* getFrameHeader() const { return _frameHeader; }
  engine::Scale9Sprite* getFrameFooter() const { return _frameFooter; }
  engine::LayerColor* getBackdrop() const { return _backdrop; }
  Mask* getMask() const { return _mask; }

  void onExit() override;

 protected:
  Dialog();
  ~Dialog() override;

  // Runs the entries first to last; an entry with `once` set is removed right after it has run.
  void applyCallback(CallbackList& list);

 private:
  void keepBackKeyLock(const std::shared_ptr<BackKeyLock>& lock);
  void releaseBackKey();
  void runExitCallbacks();

  engine::Node* _root = nullptr;
  CallbackList _showBeforeCallbacks;
  CallbackList _showCallbacks;
  CallbackList _hideBeforeCallbacks;
  CallbackList _hideCallbacks;
  Mask* _mask = nullptr;

  engine::LayerColor* _backdrop = nullptr;
  engine::Scale9Sprite* _frameCenter = nullptr;
  engine::Scale9Sprite* _frameHeader = nullptr;
  engine::Scale9Sprite* _frameFooter = nullptr;
  engine::Node* _contentNode = nullptr;
  engine::Node* _btnNode = nullptr;
  std::vector<std::shared_ptr<BackKeyLock>> _backKeyLocks;
  std::vector<std::function<void()>> _exitCallbacks;
};
