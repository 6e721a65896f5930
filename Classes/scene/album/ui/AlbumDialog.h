#pragma once
// The album's screen: a framed book with three tab buttons, a completion gauge with its percentage above
// each, a close button back to the house and the three pages, one shown at a time.
#include <map>
#include <memory>

#include "engine/2d/Layer.h"
#include "engine/base/Macros.h"

namespace engine {
class ClippingNode;
class DrawNode;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class TouchSprite;

namespace album {

class AlbumBase;
class AlbumModel;
class AlbumNumber;

class AlbumDialog : public engine::Layer {
 public:
  // The gauge parts of one tab.
  class Data {
   public:
    virtual ~Data() = default;
    virtual engine::ClippingNode* getClipGauge() const { return _clip; }
    virtual void setClipGauge(engine::ClippingNode* node) { _clip = node; }
    virtual engine::DrawNode* getDrawGauge() const { return _draw; }
    virtual void setDrawGauge(engine::DrawNode* node) { _draw = node; }
    virtual engine::Sprite* getSprGauge() const { return _gauge; }
    virtual void setSprGauge(engine::Sprite* sprite) { _gauge = sprite; }
    virtual AlbumNumber* getNumOpen() const { return _num; }
    virtual void setNumOpen(AlbumNumber* num) { _num = num; }
    virtual engine::Sprite* getComplete() const { return _complete; }
    virtual void setComplete(engine::Sprite* sprite) { _complete = sprite; }

   private:
    engine::ClippingNode* _clip = nullptr;
    engine::DrawNode* _draw = nullptr;
    engine::Sprite* _gauge = nullptr;
    AlbumNumber* _num = nullptr;
    engine::Sprite* _complete = nullptr;
  };

  static constexpr float kGaugeRadius = 100;

  ENGINE_CREATE_FUNC(AlbumDialog)

  void setup(const std::shared_ptr<AlbumModel>& model);
  // Shows the page of the type (again, when it is the one shown); an unknown type is logged and ignored.
  void setTabChange(int type);
  void updateGauge();
  void open() {}
  void close() {}

  AlbumBase* getPage(int type) const;
  AlbumBase* getCurrentPage() const { return _current; }
  int getCurrentType() const { return _currentType; }
  std::shared_ptr<Data> getGaugeData(int type) const;
  TouchSprite* getTabButton(int type) const;
  TouchSprite* getCloseButton() const { return _closeButton; }
  engine::Sprite* getHeader() const { return _header; }
  engine::Scale9Sprite* getBody() const { return _body; }
  engine::Sprite* getFooter() const { return _footer; }

  // The stencil of a gauge at p per cent (below 100): p points on the circle from the top, clockwise, or
  // nothing below 3 per cent (a polygon needs three points).
  static void drawGaugeStencil(engine::DrawNode* stencil, int percent);

 private:
  void updateGauge(int type);

  std::map<int, AlbumBase*> _pages;
  std::map<int, std::shared_ptr<Data>> _gauges;
  std::shared_ptr<AlbumModel> _model;
  engine::Sprite* _header = nullptr;
  engine::Scale9Sprite* _body = nullptr;
  engine::Sprite* _footer = nullptr;
  std::map<int, engine::Sprite*> _tabBases;
  std::map<int, TouchSprite*> _tabButtons;
  TouchSprite* _closeButton = nullptr;
  AlbumBase* _current = nullptr;
  int _currentType = 1;
};

}  // namespace album
