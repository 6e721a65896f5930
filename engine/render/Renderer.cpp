/*
 * Draws a node tree into an in-memory cairo image and reads it back as pixels, an Image or a PNG.
 * render() resets the frame and visits the root; drawing calls land on the topmost of a stack of
 * targets whose bottom is the frame. A stencil clipping runs as beginStencil(), shape drawing,
 * endStencil(), content drawing, endClipping(), which swaps targets on that stack and joins the
 * content back through a mask. Transforms handed to the drawing methods lead straight to frame
 * pixels, where y runs down although node space has y up.
 */
#include "engine/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/2d/Image.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Texture2D.h"
#include "engine/app/Director.h"
#include "engine/app/GLView.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FramePng.h"
#include "engine/render/TextMasks.h"
#include "engine/render/TextureSurfaces.h"

namespace engine {
namespace {

// Bounds the memory of a target: 8192 x 8192 pixels at 4 bytes are 256 MiB, and an open stencil
// clipping adds surfaces of the same side lengths.
constexpr int kMaxSide = 8192;

// Determinants this small draw nothing: cairo refuses singular matrices.
bool drawable(const AffineTransform& t) { return std::fabs(t.a * t.d - t.b * t.c) > 1e-9f; }

// Replaces the current matrix instead of multiplying into it, so the transform must already
// contain the whole way from node space to frame pixels. A point maps to (a*x + c*y + tx, b*x +
// d*y + ty).
void applyTransform(cairo_t* cr, const AffineTransform& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  cairo_set_matrix(cr, &m);
}

void setSource(cairo_t* cr, const Color4F& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Reads points[0] unchecked; callers reject lists that are too short first.
void pathPoints(cairo_t* cr, const std::vector<Vec2>& points, bool closed) {
  cairo_new_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  if (closed) cairo_close_path(cr);
}

// Line widths are given in the node's space; cairo strokes in user space, which is the node's space here.
void strokeInNodeSpace(cairo_t* cr, float width) {
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

struct Renderer::Impl {
  struct Target {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
  };

  int width = 1;
  int height = 1;
  // Above the frame, an entry is either an A8 stencil still being drawn or, after endStencil(),
  // the ARGB32 content that its mask will cut.
  std::vector<Target> targets;            // [0] is the frame
  std::vector<cairo_surface_t*> masks;    // one per open stencil clipping
  cairo_font_options_t* fontOptions = nullptr;

  // A new image surface starts fully transparent. It has the frame's size, so the same transforms
  // and pixel coordinates hold on each target.
  Target makeTarget(cairo_format_t format) const {
    Target target;
    target.surface = cairo_image_surface_create(format, width, height);
    target.cr = cairo_create(target.surface);
    cairo_set_font_options(target.cr, fontOptions);
    return target;
  }
  static void destroy(Target& target) {
    cairo_destroy(target.cr);
    cairo_surface_destroy(target.surface);
    target = Target();
  }
  // Drawing goes to the top of the stack, while the read-back methods use frame(), the bottom. The
  // stack must therefore not be empty.
  cairo_t* cr() const { return targets.back().cr; }
  cairo_surface_t* frame() const { return targets.front().surface; }
};

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>()) {
  // Zero or negative sizes become 1, so there is at least one pixel to draw on.
  impl_->width = std::clamp(width, 1, kMaxSide);
  impl_->height = std::clamp(height, 1, kMaxSide);
  impl_->fontOptions = cairo_font_options_create();
  // Unhinted outlines, so text looks the same at every scale and on every machine.
  cairo_font_options_set_hint_style(impl_->fontOptions, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(impl_->fontOptions, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(impl_->fontOptions, CAIRO_ANTIALIAS_GRAY);
  // makeTarget() hands the font options to the new context, so they have to be complete by now.
  impl_->targets.push_back(impl_->makeTarget(CAIRO_FORMAT_ARGB32));
  designToFrame_ = viewTransform(impl_->width, impl_->height);
  clear(Color4B::BLACK);
}

Renderer::~Renderer() {
  for (cairo_surface_t* mask : impl_->masks) cairo_surface_destroy(mask);
  for (auto& target : impl_->targets) Impl::destroy(target);
  cairo_font_options_destroy(impl_->fontOptions);
}

Size Renderer::viewFrameSize() {
  const GLView* view = Director::getInstance()->getOpenGLView();
  if (!view) return Size(GLView::kDefaultWidth, GLView::kDefaultHeight);
  return view->getFrameSize();
}

// Builds the design-to-frame transform, with the y axis turned over. For a 1000 x 640 frame and a
// 480 x 320 design at scale 2, offsetX is (1000 - 960) / 2 = 20 and offsetY is 0. Design point (0,
// 0) then lands on (20, 640), the bottom left, and (0, 320) on (20, 0). A design larger than the
// frame gives negative offsets, which crop it evenly on both sides.
AffineTransform Renderer::viewTransform(int width, int height) {
  const GLView* view = Director::getInstance()->getOpenGLView();
  float sx = 1, sy = 1;
  Size design(GLView::kDefaultWidth, GLView::kDefaultHeight);
  if (view) {
    sx = view->getScaleX();
    sy = view->getScaleY();
    design = view->getDesignResolutionSize();
  }
  // The design area is centred in the frame (cropped or bordered as the policy fits it).
  const float offsetX = (static_cast<float>(width) - design.width * sx) / 2;
  const float offsetY = (static_cast<float>(height) - design.height * sy) / 2;
  return AffineTransform(sx, 0, 0, -sy, offsetX, static_cast<float>(height) - offsetY);
}

int Renderer::getWidth() const { return impl_->width; }
int Renderer::getHeight() const { return impl_->height; }

void Renderer::clear(const Color4B& color) {
  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // SOURCE replaces the pixels including their alpha; the default operator would blend a
  // translucent colour with what was there.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// A null root is allowed and leaves a black frame. The statistics count from zero on each call.
void Renderer::render(Node* root) {
  stats_ = Stats();
  // A fresh context on the frame, so no clip or state of an earlier render survives.
  cairo_destroy(impl_->targets.front().cr);
  impl_->targets.front().cr = cairo_create(impl_->targets.front().surface);
  cairo_set_font_options(impl_->targets.front().cr, impl_->fontOptions);
  clear(Color4B::BLACK);
  if (root) root->visit(this, designToFrame_);
  // A node that left a clipping open must not leak into the next frame: what it drew is dropped.
  if (impl_->targets.size() > 1 || !impl_->masks.empty()) {
    log("Renderer: a clipping was left open; its drawing is dropped");
    while (impl_->targets.size() > 1) {
      Impl::destroy(impl_->targets.back());
      impl_->targets.pop_back();
    }
    for (cairo_surface_t* mask : impl_->masks) cairo_surface_destroy(mask);
    impl_->masks.clear();
  }
  // Pending drawing must reach the pixel memory before getPixel() or newImage() read it directly.
  cairo_surface_flush(impl_->frame());
}

void Renderer::renderRunningScene() { render(Director::getInstance()->getRunningScene()); }

// Row 0 is the top of the frame. Coordinates outside it give transparent black instead of reading
// past the buffer.
Color4B Renderer::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return Color4B(0, 0, 0, 0);
  cairo_surface_t* frame = impl_->frame();
  const unsigned char* data = cairo_image_surface_get_data(frame);
  // The stride is in bytes and may exceed width * 4, so the row is found on the byte pointer
  // before the cast to 32-bit pixels.
  const int stride = cairo_image_surface_get_stride(frame);
  return render::straightColor(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x]);
}

Image* Renderer::newImage() const {
  cairo_surface_t* frame = impl_->frame();
  const unsigned char* data = cairo_image_surface_get_data(frame);
  const int stride = cairo_image_surface_get_stride(frame);
  // The copy is tightly packed, 4 bytes a pixel without row padding, and straightRow() turns
  // cairo's premultiplied pixels into straight alpha on the way.
  std::vector<unsigned char> rgba(static_cast<size_t>(impl_->width) * impl_->height * 4);
  for (int y = 0; y < impl_->height; ++y) {
    render::straightRow(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride), impl_->width,
                        rgba.data() + static_cast<size_t>(y) * impl_->width * 4);
  }
  Image* image = Image::create();
  image->initWithRawData(rgba.data(), impl_->width, impl_->height);
  return image;
}

bool Renderer::saveToFile(const std::string& path) const {
  cairo_surface_t* frame = impl_->frame();
  cairo_surface_flush(frame);
  const std::vector<unsigned char> png =
      render::encodeFramePng(cairo_image_surface_get_data(frame), impl_->width, impl_->height,
                             cairo_image_surface_get_stride(frame));
  // The encoder signals failure by an empty result, so nothing is written in that case.
  if (png.empty()) {
    log("Renderer: cannot encode the frame for '%s'", path.c_str());
    return false;
  }
  return FileUtils::getInstance().writeDataToFile(png, path);
}

// --- Drawing ----------------------------------------------------------------------------------------

void Renderer::drawQuad(const AffineTransform& transform, const TextureQuad& quad) {
  // The early returns also protect the divisions by the destination size and the inversion of the
  // matrix further down.
  if (!quad.texture || quad.opacity == 0 || !drawable(transform)) return;
  const Rect& s = quad.source;
  const Rect& d = quad.dest;
  if (s.size.width <= 0 || s.size.height <= 0 || d.size.width <= 0 || d.size.height <= 0) return;
  ++stats_.quads;
  // Mirrored pictures come from mirrored copies, so the pattern below never mirrors.
  cairo_surface_t* surface = quad.texture->getSurface(quad.tint, quad.grey, quad.flipX, quad.flipY);
  const double texW = cairo_image_surface_get_width(surface);
  const double texH = cairo_image_surface_get_height(surface);
  // The source rectangle refers to the unmirrored picture, so it is moved to its place in the
  // mirrored copy. In a texture 100 wide, a source from 10 to 30 is found at 100 - 30 = 70 to 90.
  const double srcX = quad.flipX ? texW - s.getMaxX() : s.origin.x;
  const double srcY = quad.flipY ? texH - s.getMaxY() : s.origin.y;
  // A source inside the picture is cut out, so the edges of a slice do not blur into its neighbours.
  const bool inside = srcX >= 0 && srcY >= 0 && srcX + s.size.width <= texW + 1e-3 && srcY + s.size.height <= texH + 1e-3;
  cairo_surface_t* source = surface;
  double offX = srcX, offY = srcY;
  if (inside) {
    // The cut-out has its own origin at the source's corner, which is why the offsets become 0. A
    // source that reaches outside the picture keeps the whole surface and its offsets, and the
    // part beyond the edge stays transparent.
    source = cairo_surface_create_for_rectangle(surface, srcX, srcY, s.size.width, s.size.height);
    offX = offY = 0;
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
  // Upright quads: bilinear sampling, the edges padded and cut by the quad. Rotated quads: nearest-pixel
  // sampling with nothing outside the source, painted without a cut, which spares the mask that a rotated
  // rectangle needs and is several times faster; good enough for captures that are looked at.
  const bool rotated = std::fabs(transform.b) > 1e-6f || std::fabs(transform.c) > 1e-6f;
  // Painting without a clip works only with a cut-out, whose own edges end the drawing. With the
  // whole surface as source, the neighbouring pixels would show as well.
  const bool painted = rotated && inside;
  cairo_pattern_set_extend(pattern, painted ? CAIRO_EXTEND_NONE : (inside ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE));
  cairo_pattern_set_filter(pattern, rotated ? CAIRO_FILTER_FAST : CAIRO_FILTER_BILINEAR);
  // Node space (y up) to texture pixels (y down).
  const double kx = s.size.width / d.size.width;
  const double ky = s.size.height / d.size.height;
  cairo_matrix_t m;
  // A pattern matrix leads from user space to the pattern, the inverse of the way the picture
  // travels. For a 100 x 80 source drawn at (10, 20) with size 50 x 40, kx and ky are 2 and the
  // offsets -20 and 120. The top-left corner (10, 60) then samples (0, 0) and the bottom-right
  // corner (60, 20) samples (100, 80).
  cairo_matrix_init(&m, kx, 0, 0, -ky, offX - d.origin.x * kx, offY + d.getMaxY() * ky);
  cairo_pattern_set_matrix(pattern, &m);

  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  applyTransform(cr, transform);
  if (quad.additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  // cairo ties the pattern to the user space in force at this call, so the transform has to be set
  // before it.
  cairo_set_source(cr, pattern);
  if (!painted) {
    cairo_rectangle(cr, d.origin.x, d.origin.y, d.size.width, d.size.height);
    cairo_clip(cr);
  }
  if (quad.opacity == 255) {
    cairo_paint(cr);
  } else {
    cairo_paint_with_alpha(cr, quad.opacity / 255.0);
  }
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
  // Only the cut-out made here is released; the surface obtained from the texture is left alone.
  // The context held its own references until the restore.
  if (source != surface) cairo_surface_destroy(source);
}

void Renderer::fillRect(const AffineTransform& transform, const Rect& rect, const Color4F& color) {
  if (color.a <= 0 || rect.size.width <= 0 || rect.size.height <= 0 || !drawable(transform)) return;
  ++stats_.rects;
  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  applyTransform(cr, transform);
  setSource(cr, color);
  cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Renderer::drawPolygon(const AffineTransform& transform, const std::vector<Vec2>& points, const Color4F& fill,
                           float borderWidth, const Color4F& border) {
  // A polygon needs three points; this also keeps pathPoints() from reading an empty list.
  if (points.size() < 3 || !drawable(transform)) return;
  ++stats_.shapes;
  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  applyTransform(cr, transform);
  pathPoints(cr, points, true);
  if (fill.a > 0) {
    setSource(cr, fill);
    // The path is kept for the border, which is drawn over the fill and centred on the outline, so
    // half of its width covers the fill's edge.
    cairo_fill_preserve(cr);
  }
  if (borderWidth > 0 && border.a > 0) {
    setSource(cr, border);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    strokeInNodeSpace(cr, borderWidth);
  }
  // cairo_restore() does not bring back the path. Without a border the preserved outline would
  // still be there for the next drawing call.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Renderer::strokeLines(const AffineTransform& transform, const std::vector<Vec2>& points, bool closed,
                           float width, const Color4F& color, bool roundCaps) {
  if (points.size() < 2 || width <= 0 || color.a <= 0 || !drawable(transform)) return;
  ++stats_.shapes;
  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  applyTransform(cr, transform);
  pathPoints(cr, points, closed);
  setSource(cr, color);
  // roundCaps also decides the joins, so corners are rounded together with the ends. A closed line
  // has no ends and shows the joins alone.
  cairo_set_line_cap(cr, roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, roundCaps ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  strokeInNodeSpace(cr, width);
  cairo_restore(cr);
}

void Renderer::fillCircle(const AffineTransform& transform, const Vec2& centre, float radius, const Color4F& color) {
  if (radius <= 0 || color.a <= 0 || !drawable(transform)) return;
  ++stats_.shapes;
  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  applyTransform(cr, transform);
  setSource(cr, color);
  // With a current point left over, cairo_arc() would first draw a line from it to the start of
  // the arc.
  cairo_new_path(cr);
  // The circle is laid out in node space, so a transform with unequal scales turns it into an
  // ellipse.
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Renderer::drawText(const AffineTransform& transform, const std::string& text, const Rect& box, float fontSize,
                        TextHAlignment alignment, const Color4F& color) {
  if (text.empty() || fontSize <= 0 || color.a <= 0 || box.size.width <= 0 || !drawable(transform)) return;
  // Text made of spaces alone would paint nothing, or a misleading grey bar without the font, and
  // is not counted.
  if (text.find_first_not_of(' ') == std::string::npos) return;
  ++stats_.texts;
  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  applyTransform(cr, transform);
  // From here on y runs down from the top-left corner of the line's box.
  cairo_translate(cr, box.origin.x, box.getMaxY());
  // Glyphs are drawn for a y axis that runs down. Node space runs up, so without this flip they
  // would stand on their heads.
  cairo_scale(cr, 1, -1);
  const render::FontLibrary& fonts = render::FontLibrary::getInstance();
  if (!fonts.isAvailable()) {
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, color.a * 0.6);
    // The bar stands in for the line of text and is centred in the box: a font size of 20 in a box
    // 30 high covers 5 to 25.
    const double h = std::min<double>(box.size.height, fontSize);
    cairo_rectangle(cr, 0, (box.size.height - h) / 2, box.size.width, h);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  cairo_set_font_face(cr, fonts.getFontFace());
  cairo_set_font_size(cr, fontSize);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  const double natural = extents.x_advance;
  double squeeze = 1;
  double x = 0;
  // Text wider than its box is squeezed to fit it exactly, 200 units into 150 giving a factor of
  // 0.75, and alignment no longer matters. Narrower text keeps its shape and is shifted; left
  // alignment leaves x at 0.
  if (natural > box.size.width && natural > 0) {
    squeeze = box.size.width / natural;
  } else if (alignment == TextHAlignment::CENTER) {
    x = (box.size.width - natural) / 2;
  } else if (alignment == TextHAlignment::RIGHT) {
    x = box.size.width - natural;
  }
  // Centres the em box in the line's box, then goes down by the ascent. With size 20, ratios 0.88
  // and 0.12 and a box 30 high, em is 20 and the baseline lies at 5 + 17.6 = 22.6.
  const double em = (fonts.getAscent() + fonts.getDescent()) * fontSize;
  const double baseline = (box.size.height - em) / 2 + fonts.getAscent() * fontSize;
  // The move comes before the squeeze, so x and the baseline are measured in unsqueezed units.
  cairo_translate(cr, x, baseline);
  cairo_scale(cr, squeeze, 1);
  cairo_move_to(cr, 0, 0);
  setSource(cr, color);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

// Stands in for a picture: a fill whose colour comes from the path, a darker border and the name
// on top. The steps go through fillRect(), strokeLines() and drawPlaceholderName(), so each adds
// to the statistics by itself.
void Renderer::drawPlaceholder(const AffineTransform& transform, const Rect& box, const std::string& path,
                               const Color3B& tint, GLubyte opacity) {
  if (opacity == 0 || box.size.width <= 0 || box.size.height <= 0) return;
  const Color3B fill = render::placeholderColor(path);
  const float a = opacity / 255.0f;
  auto shade = [&](float k) {
    // Two byte values multiplied need 255 * 255 = 65025 to come back to the range 0 to 1. A fill
    // of 200 under a tint of 255 gives 0.78, or 0.39 for the border with k = 0.5.
    return Color4F(fill.r * tint.r * k / 65025.0f, fill.g * tint.g * k / 65025.0f, fill.b * tint.b * k / 65025.0f, a);
  };
  fillRect(transform, box, shade(1));
  // The border is 2 units wide but at most a quarter of the shorter side, so a box 4 units high
  // gets 1. The stroke is centred on its line, and insetting that line by half the width keeps it
  // within the box.
  const float border = std::min(2.0f, std::min(box.size.width, box.size.height) / 4);
  const Rect inner(box.origin.x + border / 2, box.origin.y + border / 2, box.size.width - border,
                   box.size.height - border);
  strokeLines(transform,
              {inner.origin, Vec2(inner.getMaxX(), inner.getMinY()), Vec2(inner.getMaxX(), inner.getMaxY()),
               Vec2(inner.getMinX(), inner.getMaxY())},
              true, border, shade(0.5f), false);
  drawPlaceholderName(transform, box, path, tint, opacity);
}

// Lays the name out in frame pixels instead of node units, so its size follows the view's scale
// and not that of the node. Scaling the box up leaves more room without enlarging the letters.
void Renderer::drawPlaceholderName(const AffineTransform& transform, const Rect& box, const std::string& path,
                                   const Color3B& tint, GLubyte opacity) {
  const std::string name = render::baseName(path);
  const render::FontLibrary& fonts = render::FontLibrary::getInstance();
  if (name.empty() || opacity == 0 || box.size.width <= 0 || box.size.height <= 0 || !drawable(transform) ||
      !fonts.isAvailable()) {
    return;
  }
  // The box in frame pixels: a corner and the vectors along its top edge and down its left edge.
  Vec2 origin = transform.apply(Vec2(box.getMinX(), box.getMaxY()));
  Vec2 across = transform.apply(Vec2(box.getMaxX(), box.getMaxY())) - origin;
  Vec2 down = transform.apply(Vec2(box.getMinX(), box.getMinY())) - origin;
  const double width = across.length();
  const double height = down.length();
  if (width <= 0 || height <= 0) return;
  // A mirrored box still gets readable text: the axis that points back (left, or up) is turned round.
  if (across.x * down.y - across.y * down.x < 0) {
    // Turning an axis moves the origin to its other end and reverses the vector, so the same box
    // is described. With across (-100, 0) and down (0, 50), -1 is below 1 and across is turned. A
    // box rotated by half a turn is not mirrored and keeps its direction.
    if (across.x / width <= down.y / height) {
      origin = origin + across;
      across = -across;
    } else {
      origin = origin + down;
      down = -down;
    }
  }
  const AffineTransform& view = designToFrame_;
  // The root of the area scale gives the frame pixels per design unit: scales of 2 and 2 give 2.
  const double perPoint = std::sqrt(std::fabs(view.a * view.d - view.b * view.c));
  const double em = fonts.getAscent() + fonts.getDescent();
  // Clear of the box's border, 2 units of the box wide, which grows as the box is scaled up.
  const double frameWidth = std::min(2.0f, std::min(box.size.width, box.size.height) / 4) *
                            std::min(width / box.size.width, height / box.size.height);
  // At 2 pixels per unit, a 100 x 50 box drawn twice as large has a border 4 pixels wide, so the
  // padding is max(8, 4 + 4) = 8.
  const double pad = std::max(4 * perPoint, frameWidth + 2 * perPoint);
  double size = kPlaceholderNamePoints * perPoint;
  // A box too low for one line, or narrower than the font size, goes without a name.
  if (height < em * size + pad || width < size) return;

  // A long name gets a smaller font, down to two thirds; what is still too long is cut at the box's edge.
  const double room = width - 2 * pad;
  const double natural = render::textAdvance(name, size);
  // With size 24 and room 120, a natural width of 150 gives 19.2, while 240 would give 12 and
  // stops at 16. The lower bound also covers a room that is zero or negative.
  if (natural > room && natural > 0) size = std::max(size * 2 / 3, size * room / natural);
  const render::TextMask mask = render::textMask(name, size);
  if (!mask.surface) return;
  ++stats_.texts;

  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  // Upright boxes put the mask on whole pixels, so the name stays sharp.
  const bool upright = std::fabs(across.y) < 1e-3f && std::fabs(down.x) < 1e-3f;
  // The rounding applies to the position in the frame, not in the box: an origin of 10.3 with
  // padding 8 rounds to 18, so x becomes 7.7.
  const double x = upright ? std::round(origin.x + pad) - origin.x : pad;
  const double y = upright ? std::round(origin.y + pad) - origin.y : pad;
  cairo_matrix_t m;
  // Both axes are divided by their lengths, so one unit is one frame pixel along the box's edges
  // and the mask is not scaled along them.
  cairo_matrix_init(&m, across.x / width, across.y / width, down.x / height, down.y / height, origin.x, origin.y);
  cairo_set_matrix(cr, &m);
  // Only a name that runs past the box needs the cut (a clip costs more than the name, rotated).
  if (x + mask.advance + mask.margin > width || y + em * size + mask.margin > height) {
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
  }
  const Color3B fill = render::placeholderColor(path);
  const double k = 0.45 / 65025.0;
  // At 0.45 of the fill's brightness the name is darker than the fill behind it and follows the
  // same tint.
  cairo_set_source_rgba(cr, fill.r * tint.r * k, fill.g * tint.g * k, fill.b * tint.b * k, opacity / 255.0);
  // The mask carries a margin around the text, so it is placed that much further left and up to
  // bring the text itself to (x, y).
  cairo_mask_surface(cr, mask.surface, x - mask.margin, y - mask.margin);
  cairo_restore(cr);
}

// --- Clipping ---------------------------------------------------------------------------------------

void Renderer::pushClipRect(const AffineTransform& transform, const Rect& rect) {
  // The state is saved even when the transform is not drawable, because the matching popClip()
  // restores in either case. Negative sizes count as 0 and clip everything away too.
  ++stats_.clips;
  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  cairo_new_path(cr);
  if (drawable(transform)) {
    applyTransform(cr, transform);
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, std::max(rect.size.width, 0.0f),
                    std::max(rect.size.height, 0.0f));
    // The path was already converted to frame pixels as it was added, so resetting the matrix does
    // not move it.
    cairo_identity_matrix(cr);
  }
  // An empty path clips everything away.
  cairo_clip(cr);
}

// Works on the topmost target, so a rectangle pushed inside a stencil clipping must be popped
// before that stage ends, and one pushed outside after it.
void Renderer::popClip() { cairo_restore(impl_->cr()); }

void Renderer::beginStencil() {
  ++stats_.clips;
  // An A8 surface keeps only coverage, so the colours of the stencil's shapes do not matter, just
  // their alpha.
  impl_->targets.push_back(impl_->makeTarget(CAIRO_FORMAT_A8));
}

// Turns the drawn shape into a mask of 0 and 255 and opens the target for the content. With no
// stencil open the call does nothing.
void Renderer::endStencil(float alphaThreshold, bool inverted) {
  if (impl_->targets.size() < 2) return;
  Impl::Target stencil = impl_->targets.back();
  impl_->targets.pop_back();
  cairo_surface_flush(stencil.surface);
  unsigned char* data = cairo_image_surface_get_data(stencil.surface);
  const int stride = cairo_image_surface_get_stride(stencil.surface);
  // The test below is "greater than": 0.5 gives a cut of 127, so an alpha of 128 is in and 127 is
  // out. A threshold of 1 or more, like 0, lets in whatever has some alpha. The upper limit of 254
  // keeps fully opaque pixels passing.
  const int cut = alphaThreshold >= 1 ? 0 : std::clamp(static_cast<int>(alphaThreshold * 255), 0, 254);
  for (int y = 0; y < impl_->height; ++y) {
    unsigned char* row = data + static_cast<size_t>(y) * stride;
    for (int x = 0; x < impl_->width; ++x) {
      const bool in = row[x] > cut;
      // Inverting swaps the two values, so untouched pixels, whose alpha is 0, become the visible
      // area.
      row[x] = (in != inverted) ? 255 : 0;
    }
  }
  // The bytes were changed behind cairo's back; this tells it not to rely on anything it remembers
  // of the surface.
  cairo_surface_mark_dirty(stencil.surface);
  cairo_destroy(stencil.cr);
  // The stencil's context is gone, but its surface lives on in masks until endClipping() or the
  // clean-up in render() destroys it.
  impl_->masks.push_back(stencil.surface);
  impl_->targets.push_back(impl_->makeTarget(CAIRO_FORMAT_ARGB32));
}

// Takes the newest content and the newest mask, so nested clippings close from the inside out.
// Without an open pair the call does nothing.
void Renderer::endClipping() {
  if (impl_->targets.size() < 2 || impl_->masks.empty()) return;
  Impl::Target content = impl_->targets.back();
  impl_->targets.pop_back();
  cairo_surface_t* mask = impl_->masks.back();
  impl_->masks.pop_back();
  cairo_surface_flush(content.surface);
  // Fetched after the content was popped, so this is the target below. Its clip rectangles are
  // still in force and cut the content here, since the content's own context knew nothing of them.
  cairo_t* cr = impl_->cr();
  cairo_save(cr);
  // Content, mask and target have the same size, so they are laid over one another pixel for pixel
  // without a transform.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, content.surface, 0, 0);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
  Impl::destroy(content);
}

}  // namespace engine
