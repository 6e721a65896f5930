#pragma once
// The main menu: the shop and the belongings, the privacy page while the second activity offers it, the
// music and effect volumes (live while a slider moves, saved once the dialog has closed and only when
// changed) and the vibration switch (saved at the end of each movement). Close button only.
#include <functional>
#include <string>

#include "ui/Dialog.h"
#include "util/ItemDefine.h"

namespace engine {
namespace ui {
class Slider;
}  // namespace ui
}  // namespace engine

class Toggle;
class TouchSprite;

class MenuDialog : public Dialog {
 public:
  using UseCallback = std::function<void(ItemDefine::eITEM_TYPE type, const ItemDefine::ItemInfo& item)>;
  using BuyCallback = std::function<void(const ItemDefine::ItemInfo& item)>;

  static constexpr float kContentWidth = 640;
  static constexpr float kContentHeight = 700;
  static constexpr const char* kPrivacyHelp = "小伙伴如果遇到了什么问题，\n可以联系客服qq哦。\n";

  static MenuDialog* create();

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  static Toggle* createToggle(bool on, const std::function<void()>& onCallback, const std::function<void()>& offCallback);
  // The text under the privacy button: the help, then the customer-service contact of the build.
  static std::string makePrivacyHelpText();

  void setCloseCallback(const std::function<void()>& callback) { _closeCallback = callback; }
  void setUseCallback(const UseCallback& callback) { _useCallback = callback; }
  void setBuyCallback(const BuyCallback& callback) { _buyCallback = callback; }
  void setNewsCallback(const std::function<void()>& callback) { _newsCallback = callback; }
  const std::function<void()>& getNewsCallback() const { return _newsCallback; }

  void openShop();
  void openBelongings();

  TouchSprite* getShopButton() const { return _shopButton; }
  TouchSprite* getBelongingsButton() const { return _belongingsButton; }
  TouchSprite* getPrivacyButton() const { return _privacyButton; }
  engine::ui::Slider* getBgmSlider() const { return _bgmSlider; }
  engine::ui::Slider* getSeSlider() const { return _seSlider; }
  Toggle* getToggle() const { return _toggle; }

 protected:
  MenuDialog() = default;
  ~MenuDialog() override = default;

 private:
  engine::ui::Slider* createVolumeSlider(float volume, const std::function<void(float)>& apply);

  std::function<void()> _closeCallback;
  float _bgmVolume = 0;
  float _seVolume = 0;
  UseCallback _useCallback;
  BuyCallback _buyCallback;
  std::function<void()> _newsCallback;

  TouchSprite* _shopButton = nullptr;
  TouchSprite* _belongingsButton = nullptr;
  TouchSprite* _privacyButton = nullptr;
  engine::ui::Slider* _bgmSlider = nullptr;
  engine::ui::Slider* _seSlider = nullptr;
  Toggle* _toggle = nullptr;
};
