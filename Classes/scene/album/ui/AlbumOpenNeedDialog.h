#pragma once
// An unlock dialog that shows what an entry needs against what the player has: the amount needed (in red)
// with the item's picture or a title, and the amount owned. Type 1 offers to spend with yes and no; other
// types only close. setupItem() or setupOther() builds it once its values are set.
#include <functional>
#include <memory>
#include <string>

#include "scene/album/ui/AlbumOpenDialog.h"
#include "util/ItemDefine.h"

namespace album {

class AlbumOpenNeedDialog : public AlbumOpenDialog {
 public:
  using Func = std::function<void()>;

  class NeedItem {
   public:
    virtual ~NeedItem() = default;
    virtual ItemDefine::eITEM_TYPE getItemType() const { return _type; }
    virtual void setItemType(ItemDefine::eITEM_TYPE type) { _type = type; }
    virtual const std::string& getItemId() const { return _id; }
    virtual void setItemId(const std::string& id) { _id = id; }
    virtual float getItemScale() const { return _scale; }
    virtual void setItemScale(float scale) { _scale = scale; }

   private:
    ItemDefine::eITEM_TYPE _type = ItemDefine::NONE;
    std::string _id;
    float _scale = 1;
  };

  class NeedOther {
   public:
    virtual ~NeedOther() = default;
    virtual const std::string& getNeedTitle() const { return _title; }
    virtual void setNeedTitle(const std::string& title) { _title = title; }

   private:
    std::string _title;
  };

  bool init() override { return true; }

  virtual const Func& getFuncYes() const { return _funcYes; }
  virtual void setFuncYes(const Func& func) { _funcYes = func; }
  virtual const Func& getFuncClose() const { return _funcClose; }
  virtual void setFuncClose(const Func& func) { _funcClose = func; }
  virtual const Func& getFuncOpen() const { return _funcOpen; }
  virtual void setFuncOpen(const Func& func) { _funcOpen = func; }
  virtual const Func& getFuncOpenEnd() const { return _funcOpenEnd; }
  virtual void setFuncOpenEnd(const Func& func) { _funcOpenEnd = func; }
  virtual const std::string& getTitle() const { return _title; }
  virtual void setTitle(const std::string& title) { _title = title; }
  virtual int getNeed() const { return _need; }
  virtual void setNeed(int need) { _need = need; }
  virtual int getNow() const { return _now; }
  virtual void setNow(int now) { _now = now; }
  virtual const std::shared_ptr<NeedItem>& getNeedItem() const { return _needItem; }
  virtual void setNeedItem(const std::shared_ptr<NeedItem>& item) { _needItem = item; }
  virtual const std::shared_ptr<NeedOther>& getNeedOther() const { return _needOther; }
  virtual void setNeedOther(const std::shared_ptr<NeedOther>& other) { _needOther = other; }
  // 1: the dialog offers to spend.
  virtual int getType() const = 0;
  virtual std::string getNowTitle() const { return "所持数"; }

  // The yes spends the need item, or offers the shop when the player lacks it.
  void setupItem();
  void setupOther();

  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;

  engine::Node* getContent() const { return _content; }

 protected:
  AlbumOpenNeedDialog() = default;
  // The player's amount of the need item now.
  virtual std::int64_t countNow() const;

 private:
  Func _funcYes;
  Func _funcClose;
  Func _funcOpen;
  Func _funcOpenEnd;
  std::string _title;
  int _need = 0;
  int _now = 0;
  std::shared_ptr<NeedItem> _needItem;
  std::shared_ptr<NeedOther> _needOther;
  engine::Node* _content = nullptr;
};

}  // namespace album
