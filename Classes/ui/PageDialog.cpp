/*
 * Shows a set of pages in a flickable pager and keeps the page buttons in step with it. Before a
 * move the pager's callback fills the target page if it is still empty, and after the move another
 * callback refreshes the buttons. The page index is read from the pager, so buttons, flicks and
 * the last-page test share one source.
 */
#include "ui/PageDialog.h"

#include "ui/SlidePageView.h"
#include "ui/TouchSprite.h"

PageDialog* PageDialog::create(const std::vector<engine::Node*>& pages, const engine::Size& pageSize,
                               const PageBuilder& builder, const std::function<void()>& onClose,
                               bool closeAlwaysVisible) {
  auto* dialog = new PageDialog();
  // Set before init, so that the overrides below find the pages, size and callbacks whenever they
  // run.
  dialog->_pages = pages;
  dialog->_pageSize = pageSize;
  dialog->_pageBuilder = builder;
  dialog->_onClose = onClose;
  dialog->_closeAlwaysVisible = closeAlwaysVisible;
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

bool PageDialog::init() { return Dialog::init(); }

Dialog::NodeInfo PageDialog::getContentAreaNode() {
  SlidePageView::Option option;
  option.flick = true;
  option.beforeMove = [this](unsigned to, unsigned) { makeNode(static_cast<int>(to)); };
  option.afterMove = [this](unsigned) { setBtnAreaVisible(); };
  _pager = SlidePageView::create(_pages, _pageSize, option);
  // Shifted by half a page both ways, which puts the area's origin in the middle of the page.
  _pager->setPosition(-_pageSize.width / 2, -_pageSize.height / 2);
  engine::Node* area = engine::Node::create();
  area->addChild(_pager);
  // No move leads to the first page, so beforeMove would not build it.
  makeNode(0);
  return NodeInfo(area, _pageSize, false);
}

Dialog::NodeInfo PageDialog::getBtnAreaNode() {
  engine::Node* area = engine::Node::create();

  _closeButton = TouchSprite::create(kCloseButtonPath);
  _closeButton->setPosition(0, 50);
  _closeButton->setVisible(_closeAlwaysVisible || isLastPage());
  _closeButton->setClickEvent([this] {
    if (_onClose) {
      // The copy keeps the callable alive while it runs, even if the callback replaces _onClose.
      std::function<void()> onClose = _onClose;
      onClose();
    }
    // The flag stops a second click from registering the removal twice.
    if (!_removeOnHide) {
      _removeOnHide = true;
      addHideCallback([this] { removeFromParent(); }, false);
    }
    hide();
  });
  area->addChild(_closeButton);

  _backButton = TouchSprite::create(kBackButtonPath);
  _backButton->setPosition(-360, 180);
  _backButton->setVisible(false);
  _backButton->setClickEvent([this] { _pager->moveBack(); });
  area->addChild(_backButton);

  _nextButton = TouchSprite::create(kNextButtonPath);
  _nextButton->setPosition(115, 180);
  // The pager starts at page 0, so there is a next page only with two or more.
  _nextButton->setVisible(_pages.size() >= 2);
  _nextButton->setClickEvent([this] { _pager->moveNext(); });
  area->addChild(_nextButton);

  return NodeInfo(area, _closeButton->getBoundingBox().size, false);
}

void PageDialog::makeNode(int index) {
  engine::Node* page = getPageNode(static_cast<unsigned>(index));
  // Having children is what marks a page as built. A page the builder leaves empty is handed to it
  // again on the next visit.
  if (!page || page->getChildrenCount() > 0 || !_pageBuilder) return;
  _pageBuilder(index, page, _pageSize);
}

void PageDialog::setBtnAreaVisible() {
  // The buttons are null until getBtnAreaNode has made them, and a refresh may come earlier.
  if (!_backButton || !_nextButton || !_closeButton) return;
  const unsigned index = getPageIndex();
  _backButton->setVisible(!_slideFixed && index != 0);
  _nextButton->setVisible(!_slideFixed && !isLastPage());
  _closeButton->setVisible(_closeAlwaysVisible || isLastPage());
}

void PageDialog::setSlideFixed(bool fixed) {
  _slideFixed = fixed;
  setBtnAreaVisible();
  if (_pager) _pager->setSlideFixed(fixed);
}

unsigned PageDialog::getPageIndex() const { return _pager ? _pager->getPageIndex() : 0; }

// With no pages this counts as the last one, so the close button still shows.
bool PageDialog::isLastPage() const { return _pages.empty() || getPageIndex() + 1 == _pages.size(); }
