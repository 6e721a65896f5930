#pragma once
// A non-negative 64-bit number drawn with one picture per digit ("<prefix><digit>.png"), optionally framed
// by fixed pictures before and after it. Every picture is taken to be as wide as the rightmost one.
#include <string>
#include <vector>

#include "engine/2d/Node.h"

class NumNode : public engine::Node {
 public:
  enum eALIGN : int {
    ALIGN_LEFT = 0,    // starts at x = 0 and extends right
    ALIGN_CENTER = 1,  // centred on x = 0 when the spacing is 0
    ALIGN_RIGHT = 2,   // ends at x = 0
  };

  struct Option {
    int spacing = 0;  // points between pictures
    std::vector<std::string> prefixes;
    std::vector<std::string> suffixes;
    int alignment = ALIGN_CENTER;
  };

  static NumNode* create(const std::string& prefix, long long value, const Option& option);
  static NumNode* create(const std::string& prefix, long long value);

  virtual bool init(const std::string& prefix, long long value, const Option& option);

  // Rebuilds the pictures.
  void updateNum(long long value);

  // "<prefix>%d.png".
  const std::string& getFormat() const { return _format; }
  const Option& getOption() const { return _option; }

 protected:
  NumNode() = default;
  using engine::Node::init;

 private:
  std::string _format;
  std::string _prefix;
  Option _option;
};
