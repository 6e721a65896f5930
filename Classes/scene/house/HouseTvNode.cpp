/*
 * Shows an animated TV for a limited time and turns a click on it into a rewarded video offer.
 * show() starts the blink whose end hides the TV, unless an offer is under way. The offer's first
 * callback only notes that a reward is due; it is paid in VrelTVADOK, when the custom event
 * arrives while the TV is still visible. Hiding, leaving the scene and destruction all drop the
 * event listener.
 */
#include "scene/house/HouseTvNode.h"

#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/RewardedVideoConductor.h"
#include "platform/Vrelmanager.h"
#include "scene/house/HouseParam.h"
#include "ui/ActionUtil.h"
#include "ui/DialogConductor.h"
#include "ui/TouchLayer.h"
#include "util/CheckedFormat.h"

namespace house {

HouseTvNode* HouseTvNode::create(HouseParam* param, const Data& data, const Events& events) {
  auto* node = new HouseTvNode();
  if (!node->init(param, data, events)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

HouseTvNode::~HouseTvNode() { stopListening(); }

bool HouseTvNode::init(HouseParam* param, const Data& data, const Events& events) {
  if (!engine::Node::init()) return false;
  _param = param;
  _data = data;
  _events = events;
  setCascadeOpacityEnabled(true);
  for (int i = 0; i < kFrameCount; ++i) {
    // Frame files are numbered from 1, the array from 0.
    const CheckedFormat::Result path = CheckedFormat::format(_data.framePattern.c_str(), i + 1);
    _frames[i] = engine::Sprite::create(path.text);
    if (!_frames[i]) return false;
    addChild(_frames[i]);
  }
  _touchLayer = TouchLayer::create(_data.touchSize, true);
  if (!_touchLayer) return false;
  _touchLayer->setClickEvent([this] { onClickTv(); });
  addChild(_touchLayer);
  setVisible(false);
  return true;
}

void HouseTvNode::show() {
  // A blink left from an earlier show would otherwise end early and hide the TV again.
  stopAllActions();
  _frameCount = 0;
  showFrames();
  setOpacity(255);
  setVisible(true);
  playAppearSound(this, AudioManager::SE_TV_APPEAR);
  runAction(ActionUtil::makeBlink(kBlinkSeconds, kBlinkCount, kShowSeconds, [this] { onBlinkEnd(); }));
  if (_events.onShow) _events.onShow();
  // Showing twice without a hide between keeps the one listener, so an event is not handled twice.
  if (!_listener) {
    _listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        Vrelmanager::EVENT_AD_TV_OK, [this](engine::EventCustom* event) { VrelTVADOK(event); });
  }
}

void HouseTvNode::playAppearSound(engine::Node* node, AudioManager::eSE_TYPE se) {
  AudioManager::getInstance().playSe(se);
  // The repeat is an action of the node, so stopAllActions in hide() also cancels a sound that has
  // not played yet.
  node->runAction(engine::Sequence::create({engine::DelayTime::create(kSecondSoundDelay),
                                            engine::CallFunc::create([se] { AudioManager::getInstance().playSe(se); })}));
}

void HouseTvNode::hide() {
  stopAllActions();
  setVisible(false);
  if (_events.onHide) _events.onHide();
  stopListening();
}

void HouseTvNode::onBlinkEnd() {
  // The answer to the offer hides it.
  if (_isOfferUnderWay) return;
  hide();
}

void HouseTvNode::updateTv() {
  if (!isVisible()) return;
  ++_frameCount;
  showFrames();
}

void HouseTvNode::showFrames() {
  // Each frame stays for kFrameSteps updates: count kFrameSteps switches to index 1, and
  // kFrameSteps * kFrameCount wraps back to index 0.
  const int shown = (_frameCount / kFrameSteps) % kFrameCount;
  for (int i = 0; i < kFrameCount; ++i) _frames[i]->setVisible(i == shown);
}

void HouseTvNode::onClickTv() {
  // A second offer would reset the first one's reward before its answer came.
  if (_isOfferUnderWay) return;
  // The alert replaces the offer for this slot only; other slots go on during the edit.
  if (_data.type == AdvertiseManager::SLOT_0 && _param->isGoldenEdit) {
    DialogConductor::getInstance().showSimpleAlert(MsgManager::getInstance().getMsg(kGoldenEditMsgId));
    return;
  }
  // Clears a reward noted by an earlier offer whose event never came.
  _isRewarded = false;
  _isOfferUnderWay = true;
  // The offer's answers may come after the TV left the house; they then touch nothing of it.
  engine::RefPtr<HouseTvNode> self(this);
  RewardedVideoConductor::getInstance().startRewardedVideo(
      _data.type, _param->rootNode, kDialogZOrder, _data.message, "",
      [self] {
        if (self->isRunning()) self->_isRewarded = true;
      },
      [self](bool /*rewarded*/) {
        // The argument is ignored; whether a reward is due is read from _isRewarded alone.
        if (self->isRunning()) Vrelmanager::VrelManagerCallJni("AdTV");
      },
      [self] {
        if (!self->isRunning()) return;
        self->_isOfferUnderWay = false;
        self->hide();
      });
}

void HouseTvNode::VrelTVADOK(engine::EventCustom* /*event*/) {
  if (!isVisible()) return;
  // The flag is copied and cleared before anything else runs, so one noted reward is paid at most
  // once. onReward comes last, when the TV is already hidden and free to be shown again.
  const bool rewarded = _isRewarded;
  _isRewarded = false;
  _isOfferUnderWay = false;
  hide();
  if (rewarded && _events.onReward) _events.onReward();
}

bool HouseTvNode::isLoaded() const { return AdvertiseManager::getInstance().isReadyRewardedVideo(_data.type); }

void HouseTvNode::onExit() {
  stopListening();
  engine::Node::onExit();
}

void HouseTvNode::stopListening() {
  // Makes repeated calls harmless, as hide(), onExit() and the destructor may follow one another.
  if (!_listener) return;
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
  _listener = nullptr;
}

}  // namespace house
