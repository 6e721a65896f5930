#pragma once
// The panel of a locked entry's unlock condition: a title and a line below it.
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Macros.h"

namespace engine {
class Label;
}  // namespace engine

namespace album {

class AlbumCondNode : public engine::Node {
 public:
  ENGINE_CREATE_FUNC(AlbumCondNode)

  void setup(const std::string& title, const std::string& text);
  void setText(const std::string& title, const std::string& text);

  engine::Label* getTitleLabel() const { return _title; }
  engine::Label* getTextLabel() const { return _text; }

 private:
  engine::Label* _title = nullptr;
  engine::Label* _text = nullptr;
};

}  // namespace album
