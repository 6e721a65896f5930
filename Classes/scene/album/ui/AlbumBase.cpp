/*
 * Loads a page's frame pictures by its id and builds its scrolling grid on the first open. Later
 * opens skip the build and only run doOpen, so the grid is reused.
 */
#include "scene/album/ui/AlbumBase.h"

#include "engine/2d/TextureCache.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/ui/AlbumDataBase.h"
#include "ui/ScrollLayer.h"
#include "util/EventManager.h"

namespace album {

AlbumBase::~AlbumBase() { EventManager::safeAllRemove(this); }

void AlbumBase::setup() {
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  _texHeader = cache->addImage(common->getImagePath(format("album_dialog_header%02d.png", getId())));
  _texBody = cache->addImage(common->getImagePath(format("album_dialog_center%02d.png", getId())));
  _texFooter = cache->addImage(common->getImagePath(format("album_dialog_footer%02d.png", getId())));
}

void AlbumBase::open() {
  if (!_isBuilt) {
    // A window 1334 high gives a view 774 high.
    const engine::Size view(750, common->getWinHeight() - 560);
    _grid = createData();
    _grid->setup(view);
    ScrollLayer::Option option;
    option.vertical = true;
    _scrollLayer = ScrollLayer::create(view, _grid, _grid->getContentSize(), option);
    _scrollLayer->moveToTop();
    // Centres the 750-wide view: a window 810 wide puts it at x = 30.
    _scrollLayer->setPosition((common->getWinWidth() - 750) / 2, 300);
    addChild(_scrollLayer);
    _grid->setScrollTouchTest(_scrollLayer);
    // Runs once, with the grid and the scroll layer already in place, so an override can use both.
    initOpen();
    _isBuilt = true;
  }
  doOpen();
}

void AlbumBase::close() { doClose(); }

}  // namespace album
