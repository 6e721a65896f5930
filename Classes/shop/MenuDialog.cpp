/*
 * Builds the menu's controls and wires them to the settings, the audio and the dialogs it opens.
 * getContentAreaNode() loads the saved volumes into both the sliders and two members; slider moves
 * go straight to AudioManager, and hideEnd() compares its volumes with those members to decide
 * what to save. The vibration toggle writes its setting from its own callbacks. The shop and
 * belongings open as siblings of the menu under the same parent, so they need the menu to be
 * attached.
 */
#include "shop/MenuDialog.h"

#include <cmath>
#include <new>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Slider.h"
#include "platform/AudioManager.h"
#include "platform/UserDefaultManager.h"
#include "platform/Vrelmanager.h"
#include "shop/BelongingsDialog.h"
#include "shop/ShopUtil.h"
#include "shop/Toggle.h"
#include "ui/DialogConductor.h"
#include "ui/DialogUtil.h"
#include "ui/TouchSprite.h"

#ifndef WUMBLETON_SERVICE_CONTACT
// A build may define the contact itself; this fallback lets the file compile without it. The value
// must be something that can be appended to a std::string.
#define WUMBLETON_SERVICE_CONTACT ""
#endif

namespace {

std::string picture(const char* name) { return std::string("image/menu/") + name; }

UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

}  // namespace

MenuDialog* MenuDialog::create() {
  auto* dialog = new (std::nothrow) MenuDialog();
  // The nothrow form of new returns null instead of throwing when memory runs out, hence this
  // check.
  if (!dialog) return nullptr;
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

bool MenuDialog::init() { return Dialog::init(); }

std::string MenuDialog::makePrivacyHelpText() { return std::string(kPrivacyHelp) + WUMBLETON_SERVICE_CONTACT; }

Dialog::NodeInfo MenuDialog::getContentAreaNode() {
  engine::Node* content = engine::Node::create();

  // A button whose creation gives null is skipped and its getter then returns null, so callers of
  // the getters must check.
  _shopButton = TouchSprite::create(picture("menu_btn_shop01.png"));
  if (_shopButton) {
    _shopButton->setPosition(-130, 277.5f);
    _shopButton->setClickEvent([this] { openShop(); });
    content->addChild(_shopButton);
  }
  _belongingsButton = TouchSprite::create(picture("menu_btn_belongings01.png"));
  if (_belongingsButton) {
    _belongingsButton->setPosition(130, 277.5f);
    _belongingsButton->setClickEvent([this] { openBelongings(); });
    content->addChild(_belongingsButton);
  }

  // Decided once, while the content is built; without the privacy button _privacyButton stays
  // null.
  if (Vrelmanager::getInstance()->isPrivacyButton()) {
    _privacyButton = TouchSprite::create(picture("menu_btn_privacypolicy01.png"));
    if (_privacyButton) {
      _privacyButton->setPosition(-200, -172.5f);
      _privacyButton->setScale(0.8f);
      _privacyButton->setClickEvent([] { Vrelmanager::VrelManagerCallJni("YSTL"); });
      engine::Label* help = engine::Label::createWithSystemFont(makePrivacyHelpText(), "", 36);
      help->setTextColor(engine::Color4B(0, 0, 0, 255));
      help->setPosition(340, -10);
      // As a child of the button the text moves and scales with it: at 0.8 its size 36 appears as
      // 28.8.
      _privacyButton->addChild(help);
      content->addChild(_privacyButton);
    }
  }

  // A caption whose sprite cannot be created is left out, and the control beside it is still
  // added.
  auto caption = [content](const char* name, float y) {
    if (engine::Sprite* sprite = engine::Sprite::create(picture(name))) {
      sprite->setPosition(-210, y);
      content->addChild(sprite);
    }
  };
  caption("menu_txt_bgm01.png", 127.5f);
  // Remembered as the starting point that hideEnd() compares the live volume with.
  _bgmVolume = settings().getFloat(UserDefaultManager::BGM_VOLUME, AudioManager::kDefaultVolume);
  _bgmSlider = createVolumeSlider(_bgmVolume, [](float v) { AudioManager::getInstance().setBgmVolume(v); });
  _bgmSlider->setPosition(70, 127.5f);
  content->addChild(_bgmSlider);

  caption("menu_txt_se01.png", 27.5f);
  _seVolume = settings().getFloat(UserDefaultManager::SE_VOLUME, AudioManager::kDefaultVolume);
  _seSlider = createVolumeSlider(_seVolume, [](float v) { AudioManager::getInstance().setSeVolume(v); });
  _seSlider->setPosition(70, 27.5f);
  content->addChild(_seSlider);

  caption("menu_txt_vibration01.png", -67.5f);
  _toggle = createToggle(
      settings().getBool(UserDefaultManager::VIBRATION_ON),
      [] { UserDefaultManager::getInstance().setBool(UserDefaultManager::VIBRATION_ON, true); },
      [] { UserDefaultManager::getInstance().setBool(UserDefaultManager::VIBRATION_ON, false); });
  if (_toggle) {
    _toggle->setPosition(-60, -67.5f);
    content->addChild(_toggle);
  }

  // Read once here, so a close callback set after the content is built is not picked up. The use
  // and buy callbacks are read later, when a button is pressed.
  if (_closeCallback) addHideBeforeCallback(_closeCallback, false);
  return NodeInfo(content, engine::Size(kContentWidth, kContentHeight), false);
}

engine::ui::Slider* MenuDialog::createVolumeSlider(float volume, const std::function<void(float)>& apply) {
  engine::ui::Slider* slider = engine::ui::Slider::create();
  slider->loadBarTexture(picture("menu_pan_gauge_base01.png"));
  slider->loadProgressBarTexture(picture("menu_pan_gauge_active01.png"));
  slider->loadSlidBallTextures(picture("menu_btn_volume01.png"));
  // Rounded because a plain cast would cut off the fraction: 0.756 gives 76, not 75. The listener
  // is added afterwards, so setting the initial position cannot call apply.
  slider->setPercent(static_cast<int>(std::lround(volume * 100)));
  // The slider owns this listener, so a plain pointer is enough; a retained reference would form a
  // cycle and keep the slider from being freed. A position of 75 is passed on as 0.75.
  slider->addEventListener([slider, apply](engine::Ref*, engine::ui::Slider::EventType type) {
    if (type == engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) apply(slider->getPercent() / 100.0f);
  });
  return slider;
}

Dialog::NodeInfo MenuDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
}

// Each volume is written only when it differs from the value read at building time. Saving comes
// before removeFromParent(), which may free the dialog along with the remembered volumes.
void MenuDialog::hideEnd() {
  AudioManager& audio = AudioManager::getInstance();
  if (audio.getBgmVolume() != _bgmVolume) settings().setFloat(UserDefaultManager::BGM_VOLUME, audio.getBgmVolume());
  if (audio.getSeVolume() != _seVolume) settings().setFloat(UserDefaultManager::SE_VOLUME, audio.getSeVolume());
  removeFromParent();
}

Toggle* MenuDialog::createToggle(bool on, const std::function<void()>& onCallback,
                                 const std::function<void()>& offCallback) {
  Toggle* toggle =
      Toggle::create(picture("menu_pan_toggle_base.png"), picture("menu_btn_toggle_on01.png"),
                     picture("menu_btn_toggle_off01.png"));
  if (!toggle) return nullptr;
  // An initially on toggle gets both its state and its thumb position set directly. The callbacks
  // are attached afterwards, so this setup cannot trigger a save.
  if (on) {
    toggle->setState(true);
    toggle->getThumb()->setPositionX(toggle->getOnX());
  }
  toggle->setOnCallback(onCallback);
  toggle->setOffCallback(offCallback);
  return toggle;
}

void MenuDialog::openShop() {
  engine::Node* parent = getParent();
  if (!parent) return;
  // The lambda holds a copy of the callback instead of this, so a purchase can still be reported
  // if the shop outlives the menu.
  BuyCallback onBuy = _buyCallback;
  ShopUtil::showShopDialog(parent, getLocalZOrder(), ShopDialog::ITEM, [onBuy](const ItemDefine::ItemInfo& item) {
    if (onBuy) onBuy(item);
  });
}

void MenuDialog::openBelongings() {
  engine::Node* parent = getParent();
  if (!parent) return;
  // Taking the menu's own z-order places the new dialog above it, since siblings of equal order
  // are drawn in the order they were added.
  BelongingsDialog::Data data{parent, getLocalZOrder()};
  BelongingsDialog::Events events{_useCallback, _buyCallback};
  BelongingsDialog* dialog = BelongingsDialog::create(data, events);
  if (!dialog) return;
  DialogConductor::getInstance().showWithBackKey(dialog, parent, getLocalZOrder(), AudioManager::SE_NONE);
}
