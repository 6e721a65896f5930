/*
 * Turns a number into a row of sprites. updateNum lists the picture paths from right to left,
 * makes a sprite for each, then places them leftwards from a starting x that depends on the
 * alignment. init stores the prefix and options first, because updateNum reads them on each
 * rebuild.
 */
#include "ui/NumNode.h"

#include "engine/2d/Sprite.h"
#include "ui/SpriteUtil.h"

NumNode* NumNode::create(const std::string& prefix, long long value, const Option& option) {
  auto* node = new NumNode();
  if (!node->init(prefix, value, option)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

NumNode* NumNode::create(const std::string& prefix, long long value) { return create(prefix, value, Option()); }

bool NumNode::init(const std::string& prefix, long long value, const Option& option) {
  if (!engine::Node::init()) return false;
  _prefix = prefix;
  _format = prefix + "%d.png";
  _option = option;
  updateNum(value);
  return true;
}

void NumNode::updateNum(long long value) {
  removeAllChildren();
  // Collected right to left: suffixes, digits from the ones upward, prefixes. The digit paths are built
  // by joining, not by formatting, so the prefix is never read as a format.
  std::vector<std::string> paths;
  for (auto it = _option.suffixes.rbegin(); it != _option.suffixes.rend(); ++it) paths.push_back(*it);
  // A negative value is drawn as 0.
  unsigned long long rest = value < 0 ? 0 : static_cast<unsigned long long>(value);
  // The body runs once even for 0, so zero still shows a digit. 120 gives 0, 2, 1.
  do {
    paths.push_back(_prefix + std::to_string(rest % 10) + ".png");
    rest /= 10;
  } while (rest > 0);
  for (auto it = _option.prefixes.rbegin(); it != _option.prefixes.rend(); ++it) paths.push_back(*it);

  std::vector<engine::Sprite*> pictures;
  pictures.reserve(paths.size());
  for (const std::string& path : paths) pictures.push_back(SpriteUtil::createOrEmpty(path));

  // The first sprite is the rightmost, and its width sets the step for the whole row.
  const int width = static_cast<int>(pictures.front()->getContentSize().width);
  const int count = static_cast<int>(pictures.size());
  const int spacing = _option.spacing;
  int x = 0;
  // x is the centre of the rightmost picture. For three pictures 20 wide with no spacing, left
  // starts at 50 (then 30, 10), right at -10 (then -30, -50) and centre at 20 (then 0, -20).
  switch (_option.alignment) {
    case ALIGN_LEFT:
      x = width / 2 + (count - 1) * (width + spacing);
      break;
    case ALIGN_RIGHT:
      x = -(width / 2);
      break;
    default:
      x = (width / 2 + spacing) * (count - 1);
      break;
  }
  for (engine::Sprite* picture : pictures) {
    picture->setPosition(static_cast<float>(x), 0);
    addChild(picture);
    x -= width + spacing;
  }
}
