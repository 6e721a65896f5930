#pragma once
// The grid of one album tab: thumbnails three to a row from the top, in a layer as tall as its rows (at
// least the view), inside the page's scroll layer. Each tab's grid supplies its cells, thumbnails and dialog.
#include <map>
#include <memory>
#include <string>

#include "engine/2d/Layer.h"
#include "engine/math/Size.h"
#include "scene/album/AlbumMasterInfo.h"
#include "util/IEventListener.h"

class ScrollLayer;

namespace album {

class CellData;
class ThumSpriteBase;

class AlbumDataBase : public engine::Layer, public IEventListener {
 public:
  struct ThumEntry {
    int index = 0;
    ThumSpriteBase* thum = nullptr;
  };

  ~AlbumDataBase() override;

  virtual int getLineNum() const { return 3; }
  virtual engine::Size getDataSize() const { return engine::Size(218, 164); }
  virtual engine::Size getBaseSize() const { return engine::Size(234, 166); }
  virtual int getDataMax() const = 0;
  virtual std::shared_ptr<CellData> getData(int index) const = 0;
  virtual void openDialog(int index) = 0;
  virtual int getType() const = 0;
  virtual ThumSpriteBase* getThumNode(int index) = 0;
  virtual void DoCreateThum(int /*index*/, ThumSpriteBase* /*thum*/) {}

  // Lays the cells out for a view of that size.
  void setup(const engine::Size& viewSize);
  // Thumbnails take a touch only inside the scroll layer's view.
  void setScrollTouchTest(ScrollLayer* scrollLayer);
  // The tab's master info by getType; null for another type.
  std::shared_ptr<AlbumMasterInfo::Info> getInfoData() const;
  engine::Size scrollSize() const { return engine::Size(); }

  const std::map<std::string, ThumEntry>& getThumMap() const { return _thumMap; }
  engine::Node* getCellLayer() const { return _cellLayer; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }

 protected:
  AlbumDataBase();

  std::map<std::string, ThumEntry> _thumMap;
  engine::Node* _cellLayer = nullptr;
  ScrollLayer* _scrollLayer = nullptr;
};

}  // namespace album
