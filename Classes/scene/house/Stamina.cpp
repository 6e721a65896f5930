/*
 * Lays out the whole display under one holder in init, with the dialogs created hidden, and leaves
 * all later changes to setInfo. That method turns a stamina record into visible hearts, a
 * countdown and the button's visibility; init calls it once and update repeats it. Dialogs that
 * open and close keep the back-key handlers in step with what is on screen.
 */
#include "scene/house/Stamina.h"

#include <cstdio>
#include <string>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/DeviceKeyManager.h"
#include "platform/MsgManager.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/SpriteUtil.h"
#include "ui/TouchSprite.h"
#include "ui/UiFont.h"

namespace {

// The exact negative of kBasePos, so an offset holder brings the base picture to (0, 0).
const engine::Vec2 kOffset(-175, -1250);
const engine::Vec2 kBasePos(175, 1250);
const engine::Vec2 kButtonPos(295, 1250);
const engine::Vec2 kTimePos(204, 1228);
// Heart i stands at 30 + 50 × i, so the third one is at x = 130.
constexpr float kHeartX = 30;
constexpr float kHeartStep = 50;
constexpr float kHeartY = 1265;
constexpr float kTimeFontSize = 29;

// Takes back the back-key handler pushed when the recovery button opened the question.
void closeWithBackKey(Dialog* dialog) {
  dialog->hide();
  DeviceKeyManager::getInstance().popEvent(DeviceKeyManager::BACK);
}

// An alert that nothing shows yet; its button closes it.
AlertDialog* createHiddenAlert(const std::string& msgId) {
  AlertDialog* alert = AlertDialog::create(
      MsgManager::getInstance().getMsg(msgId), [](AlertDialog* self) { closeWithBackKey(self); }, false);
  alert->setVisible(false);
  return alert;
}

}  // namespace

Stamina::Stamina(bool isStatic, bool offset) : _isStatic(isStatic), _isOffset(offset) {}

bool Stamina::init() {
  if (!engine::Node::init()) return false;
  _holder = engine::Node::create();
  if (_isOffset) _holder->setPosition(kOffset);
  addChild(_holder);

  engine::Sprite* base = SpriteUtil::createOrEmpty(kBasePath);
  base->setPosition(kBasePos);
  _holder->addChild(base);

  for (int i = 0; i < kHeartCount; ++i) {
    engine::Sprite* heart = SpriteUtil::createOrEmpty(kHeartPath);
    heart->setPosition(kHeartX + kHeartStep * static_cast<float>(i), kHeartY);
    heart->setVisible(false);
    _holder->addChild(heart);
    _hearts.push_back(heart);
  }

  _button = TouchSprite::create(kButtonPath, kButtonPath, true);
  _button->setPosition(kButtonPos);
  _button->setVisible(!StaminaManager::getInstance()->isAllHeart());
  _button->setEnable(!_isStatic);
  _button->setClickEvent([this] {
    _confirm->show();
    // The handler captures the dialog itself rather than this display.
    ConfirmDialog* confirm = _confirm;
    const int id =
        DeviceKeyManager::getInstance().pushEvent(DeviceKeyManager::BACK, [confirm](int) { closeWithBackKey(confirm); });
    // Should the display go while the question is open, the back key must not reach the freed dialog.
    _confirm->addExitCallback([id] { DeviceKeyManager::getInstance().deleteBackEvent(id); });
  });
  _holder->addChild(_button);

  const ConfirmDialog::Callback close = [](ConfirmDialog* self) { closeWithBackKey(self); };
  _confirm = ConfirmDialog::create(MsgManager::getInstance().getMsg("recovery_stamina_video_confirm"), std::string(),
                                   close, close, false);
  _confirm->setVisible(false);
  _holder->addChild(_confirm);

  _thankAlert = createHiddenAlert("recovery_stamina_video_thank");
  _holder->addChild(_thankAlert);
  _errorAlert = createHiddenAlert("video_error");
  _holder->addChild(_errorAlert);

  _timeLabel = engine::Label::createWithTTF("", UiFont::kMain, kTimeFontSize);
  _timeLabel->setPosition(kTimePos);
  _timeLabel->setVisible(false);
  _holder->addChild(_timeLabel);

  // Lets a fade of the holder reach the pictures, the label and the button's own children.
  _holder->setCascadeOpacityEnabled(true);
  _button->setCascadeOpacityEnabled(true);

  scheduleUpdate();
  // Needs the hearts, button and label to exist already. For a static display this is the one
  // refresh made here, as update returns early.
  setInfo(StaminaManager::getInstance()->getInfo());
  return true;
}

void Stamina::update(float) {
  if (_isStatic) return;
  setInfo(StaminaManager::getInstance()->getInfo());
}

void Stamina::setInfo(const StaminaManager::StaminaInfo& info) {
  // With 3 hearts, indices 0 to 2 show and the rest are hidden.
  for (int i = 0; i < kHeartCount; ++i) _hearts[static_cast<size_t>(i)]->setVisible(i < info.heart);
  if (info.heart >= StaminaManager::MAX_HEART) {
    _button->setVisible(false);
    _timeLabel->setVisible(false);
    return;
  }
  _button->setVisible(true);
  _timeLabel->setVisible(true);
  char text[32];
  // Seconds are padded to two digits: 4 minutes and 5 seconds read "4:05".
  std::snprintf(text, sizeof text, "%d:%02d", info.minute, info.second);
  _timeLabel->setString(text);
}
