#pragma once
// The software renderer (cairo): draws a node tree, normally the running scene, into a frame of the view's
// frame size, mapping design units (y up) to frame pixels (y down) as the view fits the design
// resolution. Nodes draw themselves through the calls below, each given the node-to-frame transform.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/TextLayout.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Image;
class Node;
class Texture2D;

// One textured rectangle: a rectangle of the texture (pixels, origin at its top-left corner) drawn into a
// rectangle of the node's space.
struct TextureQuad {
  Texture2D* texture = nullptr;
  Rect source;
  Rect dest;
  bool flipX = false;
  bool flipY = false;
  Color3B tint = Color3B::WHITE;
  GLubyte opacity = 255;
  bool grey = false;
  bool additive = false;
};

class Renderer {
 public:
  // Counts of what the last render drew, for tests and benchmarks.
  struct Stats {
    int quads = 0;
    int rects = 0;
    int texts = 0;  // lines of text, the names of stand-in boxes included
    int shapes = 0;
    int clips = 0;
  };

  // A frame of width × height pixels (at least 1 × 1), cleared to opaque black, mapping the director's
  // current view.
  Renderer(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The frame size of the director's view; 750 × 1334 without one.
  static Size viewFrameSize();
  // Design units to frame pixels for the director's view, for a frame of that size.
  static AffineTransform viewTransform(int width, int height);

  int getWidth() const;
  int getHeight() const;
  const AffineTransform& getDesignToFrame() const { return designToFrame_; }
  void setDesignToFrame(const AffineTransform& transform) { designToFrame_ = transform; }

  void clear(const Color4B& color);
  // Clears to opaque black and draws the tree.
  void render(Node* root);
  // The director's running scene (black when there is none).
  void renderRunningScene();

  const Stats& getStats() const { return stats_; }
  // A frame pixel (y from the top) with straight alpha; zero outside the frame.
  Color4B getPixel(int x, int y) const;
  // The frame as an image (autoreleased).
  Image* newImage() const;
  // The frame as a PNG file, written atomically; a relative path lands in the writable folder.
  bool saveToFile(const std::string& path) const;

  // --- Drawing, for nodes ------------------------------------------------------------------------
  void drawQuad(const AffineTransform& transform, const TextureQuad& quad);
  void fillRect(const AffineTransform& transform, const Rect& rect, const Color4F& color);
  // A filled polygon with an optional border of borderWidth (centred on the edges).
  void drawPolygon(const AffineTransform& transform, const std::vector<Vec2>& points, const Color4F& fill,
                   float borderWidth, const Color4F& border);
  // An open or closed line of the given width.
  void strokeLines(const AffineTransform& transform, const std::vector<Vec2>& points, bool closed, float width,
                   const Color4F& color, bool roundCaps);
  void fillCircle(const AffineTransform& transform, const Vec2& centre, float radius, const Color4F& color);
  // One line of text fitted into its measured box: drawn at the font size, squeezed across when the font
  // is wider than the box, otherwise placed in the box by the alignment.
  void drawText(const AffineTransform& transform, const std::string& text, const Rect& box, float fontSize,
                TextHAlignment alignment, const Color4F& color);

  // The stand-in for a picture or animation that is not in this repository, drawn at a size of its own: a
  // box in the colour of its path, framed, with its name in the top-left corner (drawPlaceholderName).
  void drawPlaceholder(const AffineTransform& transform, const Rect& box, const std::string& path,
                       const Color3B& tint, GLubyte opacity);
  // The base file name of a stand-in, small (kPlaceholderNamePoints design points, smaller for a narrow box)
  // in a darker shade of the box's colour, in the corner of the box that is top-left on the screen and cut
  // to the box; nothing in a box lower than the name or narrower than one letter. Kept apart from the
  // game's own text so that a capture reads as the game's screen with labelled boxes.
  void drawPlaceholderName(const AffineTransform& transform, const Rect& box, const std::string& path,
                           const Color3B& tint, GLubyte opacity);
  static constexpr float kPlaceholderNamePoints = 14;

  // Clipping to a rectangle of a node's space, until popClip.
  void pushClipRect(const AffineTransform& transform, const Rect& rect);
  void popClip();
  // Stencil clipping: what is drawn between beginStencil and endStencil shapes the mask (pixels whose alpha
  // is above the threshold; with a threshold of 1 or more every drawn pixel); what is drawn between
  // endStencil and endClipping shows only inside the mask, or only outside it when inverted.
  void beginStencil();
  void endStencil(float alphaThreshold, bool inverted);
  void endClipping();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  AffineTransform designToFrame_;
  Stats stats_;
};

}  // namespace engine
