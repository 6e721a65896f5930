#pragma once
// A dialog whose content is a pager of equally sized pages, turned by flicks or by its page buttons,
// with a close button that shows on the last page (or always). Pages can be built on demand: a page that
// is still empty when it is about to show is handed to the page builder.
#include <functional>
#include <vector>

#include "ui/Dialog.h"

class SlidePageView;
class TouchSprite;

class PageDialog : public Dialog {
 public:
  using PageBuilder = std::function<void(int index, engine::Node* page, const engine::Size& pageSize)>;

  static constexpr const char* kCloseButtonPath = "image/common/dialog/btn_dialog_close.png";
  static constexpr const char* kBackButtonPath = "image/common/util/button_pagedown_dialog.png";
  static constexpr const char* kNextButtonPath = "image/common/util/button_pageup_dialog.png";

  static PageDialog* create(const std::vector<engine::Node*>& pages, const engine::Size& pageSize,
                            const PageBuilder& builder, const std::function<void()>& onClose,
                            bool closeAlwaysVisible = false);

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;

  void makeNode(int index);
  void setBtnAreaVisible();
  // Fixed: no page buttons and no flicks.
  void setSlideFixed(bool fixed);

  engine::Node* getPageNode(unsigned index) const { return index < _pages.size() ? _pages[index] : nullptr; }
  unsigned getPageIndex() const;
  SlidePageView* getPager() const { return _pager; }
  TouchSprite* getBackButton() const { return _backButton; }
  TouchSprite* getNextButton() const { return _nextButton; }
  TouchSprite* getCloseButton() const { return _closeButton; }

 protected:
  PageDialog() = default;

 private:
  bool isLastPage() const;

  std::vector<engine::Node*> _pages;
  engine::Size _pageSize;
  bool _closeAlwaysVisible = false;
  std::function<void()> _onClose;
  PageBuilder _pageBuilder;
  SlidePageView* _pager = nullptr;
  TouchSprite* _backButton = nullptr;
  TouchSprite* _nextButton = nullptr;
  TouchSprite* _closeButton = nullptr;
  bool _slideFixed = false;
  bool _removeOnHide = false;
};
