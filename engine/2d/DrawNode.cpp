/*
 * Records shapes as commands and replays them in the order they were added each time draw runs.
 * The public drawing calls boil down to four command kinds, with rectangles and single lines
 * passing through the polygon and polyline forms. Geometry, colours and line width are fixed when
 * a shape is recorded, while the node's opacity and tint are applied at replay, so changing those
 * also affects shapes already in the list.
 */
#include "engine/2d/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

DrawNode* DrawNode::create(float defaultLineWidth) {
  auto* node = new DrawNode();
  node->init();
  node->lineWidth_ = defaultLineWidth;
  node->autorelease();
  return node;
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  Command command;
  command.kind = Command::Kind::DOT;
  command.points = {position};
  command.radius = radius;
  command.fill = color;
  commands_.push_back(command);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  // The count is signed, so a negative one is dropped here too, before it can reach the pointer
  // arithmetic below.
  if (!vertices || count < 3) return;
  Command command;
  command.kind = Command::Kind::POLYGON;
  command.points.assign(vertices, vertices + count);
  command.fill = fillColor;
  command.borderWidth = borderWidth;
  command.border = borderColor;
  command.closed = true;
  commands_.push_back(command);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  // An empty vector may hand over a null pointer; the check in the pointer form drops it.
  drawPolygon(vertices.data(), static_cast<int>(vertices.size()), fillColor, borderWidth, borderColor);
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color) {
  // A border of zero width and zero alpha leaves the fill as the only visible part.
  drawPolygon(vertices, static_cast<int>(count), color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  // Corners run around the rectangle: (1,2) and (5,8) give (1,2), (5,2), (5,8), (1,8). The closed
  // flag supplies the last edge, so the first corner is not repeated.
  const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawPoly(corners, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawSolidPoly(corners, 4, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  Command command;
  command.kind = Command::Kind::SEGMENT;
  command.points = {from, to};
  command.radius = radius;
  // Segments and lines keep their colour in border, which is where draw looks for it; fill stays
  // unused.
  command.border = color;
  commands_.push_back(command);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  const Vec2 points[2] = {from, to};
  drawPoly(points, 2, false, color);
}

void DrawNode::drawPoly(const Vec2* vertices, unsigned int count, bool closed, const Color4F& color) {
  if (!vertices || count < 2) return;
  Command command;
  command.kind = Command::Kind::LINES;
  command.points.assign(vertices, vertices + count);
  command.border = color;
  // Copied now, so a later setLineWidth leaves this shape as it is.
  command.lineWidth = lineWidth_;
  command.closed = closed;
  commands_.push_back(command);
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer || commands_.empty()) return;
  const float opacity = getDisplayedOpacity() / 255.0f;
  const Color3B tint = getDisplayedColor();
  // Tint scales only the colour channels and opacity only the alpha. A red of 0.5 under a tint red
  // of 51 becomes 0.1, and an alpha of 1 at opacity 51 becomes 0.2.
  auto shade = [&](const Color4F& c) {
    return Color4F(c.r * tint.r / 255.0f, c.g * tint.g / 255.0f, c.b * tint.b / 255.0f, c.a * opacity);
  };
  for (const Command& command : commands_) {
    switch (command.kind) {
      case Command::Kind::DOT:
        renderer->fillCircle(transform, command.points[0], command.radius, shade(command.fill));
        break;
      case Command::Kind::POLYGON:
        renderer->drawPolygon(transform, command.points, shade(command.fill), command.borderWidth,
                              shade(command.border));
        break;
      case Command::Kind::SEGMENT:
        // The radius is half the width, so a radius of 3 is stroked 6 wide.
        renderer->strokeLines(transform, command.points, false, command.radius * 2, shade(command.border), true);
        break;
      case Command::Kind::LINES:
        renderer->strokeLines(transform, command.points, command.closed, command.lineWidth, shade(command.border),
                              false);
        break;
    }
  }
}

}  // namespace engine
