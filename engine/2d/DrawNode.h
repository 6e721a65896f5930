#pragma once
// Shapes drawn in the node's own space, kept as a list of commands until cleared: dots, polygons (fill
// and border), rectangles, segments and lines. A polygon of fewer than 3 points is not kept. The line
// width applies to lines and rectangle outlines drawn after it is set. The blend function is recorded.
#include <vector>

#include "engine/2d/Node.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class DrawNode : public Node {
 public:
  static constexpr float kDefaultLineWidth = 2.0f;

  struct Command {
    enum class Kind { DOT, POLYGON, SEGMENT, LINES };
    Kind kind = Kind::DOT;
    std::vector<Vec2> points;
    Color4F fill;
    Color4F border;   // outline colour of polygons; the colour of segments and lines
    float radius = 0;  // dots; half the width of segments
    float borderWidth = 0;
    float lineWidth = 0;
    bool closed = false;
  };

  static DrawNode* create(float defaultLineWidth = kDefaultLineWidth);

  void drawDot(const Vec2& position, float radius, const Color4F& color);
  void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color);
  // The outline of the rectangle between two corners, at the line width.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // A thick line with round ends, `radius` wide on each side.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  // A line at the line width.
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawPoly(const Vec2* vertices, unsigned int count, bool closed, const Color4F& color);

  void clear() { commands_.clear(); }
  const std::vector<Command>& getCommands() const { return commands_; }
  bool isEmpty() const { return commands_.empty(); }

  void setLineWidth(float width) { lineWidth_ = width; }
  float getLineWidth() const { return lineWidth_; }
  void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
  const BlendFunc& getBlendFunc() const { return blendFunc_; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  DrawNode() = default;

 private:
  std::vector<Command> commands_;
  float lineWidth_ = kDefaultLineWidth;
  BlendFunc blendFunc_;
};

}  // namespace engine
