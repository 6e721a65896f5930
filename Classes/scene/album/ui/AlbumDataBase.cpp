/*
 * Lays out one tab's cells as a scrollable grid and connects each thumbnail to the dialog of its
 * index. setup() asks the derived grid for the count, cells and thumbnails, and records every
 * placed thumbnail by cell ID. setScrollTouchTest() then walks that record, so it has to come
 * after setup().
 */
#include "scene/album/ui/AlbumDataBase.h"

#include <algorithm>

#include "data/MasterCacheManager.h"
#include "scene/album/CellData.h"
#include "scene/album/ui/ThumSpriteBase.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchSprite.h"
#include "util/EventManager.h"

namespace album {

AlbumDataBase::AlbumDataBase() = default;

AlbumDataBase::~AlbumDataBase() { EventManager::safeAllRemove(this); }

void AlbumDataBase::setup(const engine::Size& viewSize) {
  const int n = getDataMax();
  const int columns = getLineNum();
  const engine::Size pitch = getBaseSize();
  // Index of the last row. With 7 cells in 3 columns it is 6 / 3 = 2, and with the default pitch
  // the height is 166 * 3 + 40 * 2 + 20 = 598, or the view's height if that is greater. An empty
  // grid counts as one row.
  const int lastRow = std::max(n - 1, 0) / columns;
  const float height = std::max(pitch.height * (lastRow + 1) + 40 * lastRow + 20, viewSize.height);
  setContentSize(engine::Size(viewSize.width, height));

  _cellLayer = engine::Layer::create();
  for (int i = 0; i < n; ++i) {
    std::shared_ptr<CellData> cell = getData(i);
    const int row = i / columns;
    const int column = i % columns;
    ThumSpriteBase* thum = getThumNode(i);
    // A skipped cell leaves its place in the grid empty, because positions come from the index.
    if (!cell || !thum) continue;
    // Rows run downwards from y = 0. Index 4 is row 1, column 1: x = 10 + 15 + 234 + 117 = 376 and
    // y = -(10 + 40 + 166) - 83 = -299.
    thum->setPosition(10 + 15 * column + pitch.width * column + pitch.width / 2,
                      -(10 + 40 * row + pitch.height * row) - pitch.height / 2);
    thum->setOnClick([this, i] { openDialog(i); });
    // IDs must be unique within a tab: a repeated ID would keep only the later thumbnail here, and
    // the earlier one would miss the touch test.
    _thumMap[cell->getID()] = ThumEntry{i, thum};
    DoCreateThum(i, thum);
    _cellLayer->addChild(thum);
  }
  // Raises the layer to the top edge of the content, so the negative row positions fall inside it.
  _cellLayer->setPositionY(height);
  addChild(_cellLayer);
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

void AlbumDataBase::setScrollTouchTest(ScrollLayer* scrollLayer) {
  _scrollLayer = scrollLayer;
  for (auto& entry : _thumMap) {
    TouchSprite* touch = entry.second.thum->getSprTouch();
    if (!touch) continue;
    touch->setAdditionalTouchTest([scrollLayer](engine::Touch* t) { return scrollLayer->isTouchInLayer(t); });
  }
}

std::shared_ptr<AlbumMasterInfo::Info> AlbumDataBase::getInfoData() const {
  const auto& info = MasterCacheManager::getInstance()->albumMasterInfo;
  if (!info) return nullptr;
  switch (getType()) {
    case 1: return info->getAlbumInfo();
    case 2: return info->getStudioInfo();
    case 3: return info->getMovieInfo();
    default: return nullptr;
  }
}

}  // namespace album
