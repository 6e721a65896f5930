/*
 * Puts the album screen together and switches between its three pages. setup() creates the pages,
 * frame, gauges and buttons, which share the type numbers 1 to 3 as map keys, and then opens page
 * 1. A tab tap goes to setTabChange(), which closes the current page, dresses the frame with the
 * new page's textures and opens that page. updateGauge() reads the open percentage from the model
 * and redraws the gauges apart from any tab change.
 */
#include "scene/album/ui/AlbumDialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/SceneAlbum.h"
#include "scene/album/ui/AlbumMovie.h"
#include "scene/album/ui/AlbumNumber.h"
#include "scene/album/ui/AlbumPhoto.h"
#include "scene/album/ui/AlbumStudio.h"
#include "ui/TouchSprite.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace album {

namespace {

constexpr const char* kLogFile = "Classes/scene/album/ui/AlbumDialog";

void logUnknownType() {
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "setTabChange type not find");
}

// Falls back to an empty sprite, so callers can position and add the result without a null check
// when a picture is missing.
engine::Sprite* spriteOrEmpty(const std::string& path) {
  engine::Sprite* sprite = engine::Sprite::create(path);
  return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

// Meant to run once per dialog, with a non-null model: the cells are read from it straight away,
// and it is kept for later gauge updates.
void AlbumDialog::setup(const std::shared_ptr<AlbumModel>& model) {
  _model = model;
  const float w = common->getWinWidth();
  const float h = common->getWinHeight();

  AlbumPhoto* photo = AlbumPhoto::create();
  photo->setData(model->getPhoto()->getCells());
  AlbumStudio* studio = AlbumStudio::create();
  studio->setData(model->getStudio()->getCells());
  AlbumMovie* movie = AlbumMovie::create();
  movie->setData(model->getMovie()->getCells());
  // Pages are keyed by their own getId(), which has to match the type numbers used for the tabs
  // and gauges.
  for (AlbumBase* page : std::vector<AlbumBase*>{photo, studio, movie}) {
    page->setup();
    _pages[page->getId()] = page;
  }

  // The frame sprites start empty; setTabChange() gives them their textures. The header stands on
  // its bottom edge, the footer hangs from its top edge, and the body starts where the footer
  // ends, at y = 290.
  _header = engine::Sprite::create();
  _header->setAnchorPoint(engine::Vec2(0.5f, 0));
  _body = engine::Scale9Sprite::create();
  _body->setAnchorPoint(engine::Vec2(0.5f, 0));
  _footer = engine::Sprite::create();
  _footer->setAnchorPoint(engine::Vec2(0.5f, 1));
  common->setWCenter(_header);
  common->setWCenter(_body);
  common->setWCenter(_footer);
  _header->setPositionY(h - 250);
  _body->setPositionY(290);
  _footer->setPositionY(290);
  addChild(_header, 1);
  addChild(_body, 1);
  addChild(_footer, 1);

  // The tab positions are shared by base, gauge and button, so the three lie on top of each other.
  // The percentages sit 95 higher.
  const std::map<int, engine::Vec2> tabAt = {{1, {150, h - 130}}, {2, {w / 2, h - 130}}, {3, {w - 150, h - 130}}};
  const std::map<int, engine::Vec2> perAt = {{1, {150, h - 35}}, {2, {w / 2, h - 35}}, {3, {w - 150, h - 35}}};
  for (int type = 1; type <= 3; ++type) {
    engine::Sprite* base = spriteOrEmpty(common->getImagePath(format("album_buttonbase%02d.png", type)));
    base->setPosition(tabAt.at(type));
    addChild(base, 3);
    _tabBases[type] = base;
  }
  // The gauge picture is a child of a clipping node, so only the part covered by the drawn stencil
  // shows. Number and completion picture share one position, and updateGauge(int) shows one of
  // them at a time.
  for (int type = 1; type <= 3; ++type) {
    auto data = std::make_shared<Data>();
    engine::DrawNode* stencil = engine::DrawNode::create(2);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setPosition(tabAt.at(type));
    clip->setAlphaThreshold(1);
    engine::Sprite* gauge = spriteOrEmpty(common->getImagePath(format("album_buttonbasegauge%02d.png", type)));
    clip->addChild(gauge);
    AlbumNumber* number = AlbumNumber::create();
    number->setPosition(perAt.at(type));
    engine::Sprite* complete = spriteOrEmpty(common->getImagePath("num_achievement_complete01.png"));
    complete->setPosition(perAt.at(type));
    addChild(clip, 3);
    addChild(number, 3);
    addChild(complete, 3);
    data->setClipGauge(clip);
    data->setDrawGauge(stencil);
    data->setSprGauge(gauge);
    data->setNumOpen(number);
    data->setComplete(complete);
    _gauges[type] = data;
  }
  // Has to follow the filling of both _pages and _gauges, since updateGauge(int) rejects a type
  // absent from either.
  updateGauge();

  const char* tabFiles[] = {"album_btn_album01.png", "album_btn_studio01.png", "album_btn_nakayoshi01.png"};
  for (int type = 1; type <= 3; ++type) {
    TouchSprite* button = TouchSprite::create(common->getImagePath(tabFiles[type - 1]));
    // A tab whose picture is missing gets no button, and getTabButton() then returns null for it.
    if (!button) continue;
    button->setPosition(tabAt.at(type));
    // The type is captured by value, since the loop variable is gone by the time of a tap.
    button->setClickEvent([this, type] { setTabChange(type); });
    addChild(button, 4);
    _tabButtons[type] = button;
  }

  _closeButton = TouchSprite::create("image/common/button/btn_close.png");
  if (_closeButton) {
    _closeButton->setPosition(w / 2, 220);
    _closeButton->setClickEvent([] { SceneAlbum::backToHouse(); });
    addChild(_closeButton, 3);
  }

  // All pages are added inactive, between the frame (1) and the gauges and buttons (3 and 4), so
  // that setTabChange() below leaves just one active.
  for (auto& entry : _pages) {
    common->setActive(entry.second, false);
    addChild(entry.second, 2);
  }
  setTabChange(1);
}

// Choosing the type already shown closes and reopens its page. An unknown type returns before
// anything is closed, so the current page stays.
void AlbumDialog::setTabChange(int type) {
  auto found = _pages.find(type);
  if (found == _pages.end()) {
    logUnknownType();
    return;
  }
  if (_current) {
    _current->close();
    common->setActive(_current, false);
  }
  AlbumBase* page = found->second;
  _header->setTexture(page->getTexHeader());
  _body->setTexture(page->getTexBody());
  _footer->setTexture(page->getTexFooter());
  // The width is taken after the new texture is set. The cap rectangle starts halfway across, so a
  // width of 600 gives x = 300 to 310.
  const float bodyWidth = _body->getContentSize().width;
  _body->setCapInsets(engine::Rect(bodyWidth / 2, 0, 10, 2));
  // Stretches the body from the footer's edge to the header's. With a window height of 1280 that
  // is 1030 - 290 = 740.
  _body->setContentSize(engine::Size(bodyWidth, _header->getPositionY() - _footer->getPositionY()));
  common->setActive(page, true);
  page->open();
  _current = page;
  _currentType = type;
}

void AlbumDialog::updateGauge() {
  for (int type = 1; type <= 3; ++type) updateGauge(type);
}

// A missing model is handled like an unknown type: it is logged and the gauge stays as it was.
void AlbumDialog::updateGauge(int type) {
  auto data = _gauges.find(type);
  if (!_pages.count(type) || data == _gauges.end() || !_model) {
    logUnknownType();
    return;
  }
  const int percent = std::min(_model->getModel(type)->getOpenPer(), 100);
  const Data& parts = *data->second;
  if (percent == 100) {
    parts.getNumOpen()->setVisible(false);
    parts.getComplete()->setVisible(true);
    // An empty stencil hides everything, so inverting it shows the whole gauge picture. No full
    // circle has to be drawn.
    parts.getDrawGauge()->clear();
    parts.getClipGauge()->setInverted(true);
    return;
  }
  // Undoes each setting of the 100 per cent case, so a gauge can also go back down.
  parts.getComplete()->setVisible(false);
  parts.getNumOpen()->setVisible(true);
  parts.getNumOpen()->setPercent(true);
  // A negative percentage is raised to 0 before the cast, which would otherwise turn it into a
  // huge unsigned number.
  parts.getNumOpen()->setNum(static_cast<unsigned int>(std::max(percent, 0)));
  parts.getClipGauge()->setInverted(false);
  drawGaugeStencil(parts.getDrawGauge(), percent);
}

void AlbumDialog::drawGaugeStencil(engine::DrawNode* stencil, int percent) {
  // Clearing comes before the early return, so a gauge falling below 3 per cent loses its old
  // shape.
  stencil->clear();
  if (percent < 3) return;
  std::vector<engine::Vec2> points;
  points.reserve(static_cast<size_t>(percent));
  for (int k = 0; k < percent; ++k) {
    // Each per cent is a step of 3.6 degrees clockwise from the top. At 25 per cent, k runs from 0
    // to 24, so the angles go from 90 down to 90 - 86.4 = 3.6 degrees.
    const double angle = (90.0 - 3.6 * k) * M_PI / 180.0;
    points.emplace_back(static_cast<float>(kGaugeRadius * std::cos(angle)),
                        static_cast<float>(kGaugeRadius * std::sin(angle)));
  }
  const engine::Color4F blue(0, 0, 1, 1);
  stencil->drawPolygon(points, blue, 1, blue);
}

// This lookup and the two after it return null for an unknown type and leave the maps unchanged,
// which operator[] would not.
AlbumBase* AlbumDialog::getPage(int type) const {
  auto found = _pages.find(type);
  return found == _pages.end() ? nullptr : found->second;
}

std::shared_ptr<AlbumDialog::Data> AlbumDialog::getGaugeData(int type) const {
  auto found = _gauges.find(type);
  return found == _gauges.end() ? nullptr : found->second;
}

TouchSprite* AlbumDialog::getTabButton(int type) const {
  auto found = _tabButtons.find(type);
  return found == _tabButtons.end() ? nullptr : found->second;
}

}  // namespace album
