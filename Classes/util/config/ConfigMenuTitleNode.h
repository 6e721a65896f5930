#pragma once
// The title cell of a developer-menu row: a label (font size 30) as large as the node; a touch inside the
// node is answered by the node's function.
#include <functional>
#include <string>

#include "engine/2d/Node.h"

namespace engine {
class Label;
}

namespace Config {

class MenuTitleNode : public engine::Node {
 public:
  using TouchFunction = std::function<bool()>;

  static MenuTitleNode* create(const std::string& title, TouchFunction onTouch);

  // The label takes the same size.
  void setContentSize(const engine::Size& size) override;

  const std::string& getTitle() const { return _title; }
  engine::Label* getLabel() const { return _label; }

 protected:
  MenuTitleNode() = default;
  bool initWithTitle(const std::string& title, TouchFunction onTouch);

 private:
  std::string _title;
  TouchFunction _onTouch;
  engine::Label* _label = nullptr;  // a child
};

}  // namespace Config
