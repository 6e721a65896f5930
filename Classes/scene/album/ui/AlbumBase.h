#pragma once
// One page of the album dialog: its frame pictures and, built the first time it opens, its grid in a
// vertical scroll layer.
#include <memory>
#include <vector>

#include "engine/2d/Layer.h"
#include "util/IEventListener.h"

namespace engine {
class Texture2D;
}  // namespace engine

class ScrollLayer;

namespace album {

class AlbumDataBase;

class AlbumBase : public engine::Layer, public IEventListener {
 public:
  ~AlbumBase() override;

  virtual engine::Texture2D* getTexHeader() const { return _texHeader; }
  virtual engine::Texture2D* getTexBody() const { return _texBody; }
  virtual engine::Texture2D* getTexFooter() const { return _texFooter; }
  // 1 photo, 2 studio, 3 movie.
  virtual int getId() const = 0;
  // Tab-specific work the first time the page opens.
  virtual void initOpen() {}
  virtual void doOpen() {}
  virtual void doClose() {}
  virtual AlbumDataBase* createData() = 0;

  // The frame pictures of the page's id.
  void setup();
  void open();
  void close();

  AlbumDataBase* getGrid() const { return _grid; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }
  bool isBuilt() const { return _isBuilt; }

 protected:
  AlbumBase() = default;

 private:
  engine::Texture2D* _texHeader = nullptr;
  engine::Texture2D* _texBody = nullptr;
  engine::Texture2D* _texFooter = nullptr;
  AlbumDataBase* _grid = nullptr;
  ScrollLayer* _scrollLayer = nullptr;
  bool _isBuilt = false;
};

}  // namespace album
