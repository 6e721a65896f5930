#pragma once
// An unlock dialog of text only, with a close button. The text is set before setup() builds it.
#include <functional>
#include <string>

#include "engine/base/Macros.h"
#include "scene/album/ui/AlbumOpenDialog.h"

namespace engine {
class Label;
}  // namespace engine

namespace album {

class AlbumDescDialog : public AlbumOpenDialog {
 public:
  using Func = std::function<void()>;

  ENGINE_CREATE_FUNC(AlbumDescDialog)

  bool init() override { return true; }
  virtual const Func& getFuncClose() const { return _funcClose; }
  virtual void setFuncClose(const Func& func) { _funcClose = func; }
  virtual void setup();

  void setText(const std::string& text) { _text = text; }
  const std::string& getText() const { return _text; }
  engine::Label* getTextLabel() const { return _label; }

  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;

 protected:
  AlbumDescDialog() = default;

 private:
  std::string _text;
  Func _funcClose;
  engine::Label* _label = nullptr;
};

}  // namespace album
