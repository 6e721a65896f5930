#pragma once
// The banner ad: Java draws it and owns its identifiers; here it is only shown and hidden.

class BannerView {
 public:
  void init() {}
  void initView() {}
  void update() {}
  // "showBanner" / "hideBanner".
  void show();
  void hide();
};
