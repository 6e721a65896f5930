#pragma once
// The one real font the renderer draws text with: Noto Sans CJK (Debian's fonts-noto-cjk), found through
// fontconfig or at its fixed Debian path. Text is laid out by the documented metric of Label, never by the
// font; the font only paints the glyphs into the boxes that metric gives.
#include <string>
#include <vector>

typedef struct _cairo_font_face cairo_font_face_t;

namespace engine {
namespace render {

class FontLibrary {
 public:
  // Where the font was found, or why not.
  struct Location {
    std::string path;
    int faceIndex = 0;
    std::string error;
    bool found() const { return !path.empty(); }
  };

  static constexpr const char* kFamily = "Noto Sans CJK JP";
  static const std::vector<std::string>& fixedPaths();

  // Looks through fontconfig (when asked) and then the fixed paths, in order.
  static Location locate(bool useFontconfig, const std::vector<std::string>& fixedPaths);

  // Located and loaded on first use; an absent font is logged once with what to install.
  static FontLibrary& getInstance();

  bool isAvailable() const { return face_ != nullptr; }
  const Location& getLocation() const { return location_; }
  // Null when the font is absent.
  cairo_font_face_t* getFontFace() const { return face_; }
  // Distances above and below the baseline, per unit of font size.
  float getAscent() const { return ascent_; }
  float getDescent() const { return descent_; }

 private:
  FontLibrary();

  Location location_;
  cairo_font_face_t* face_ = nullptr;
  float ascent_ = 0.88f;
  float descent_ = 0.12f;
};

}  // namespace render
}  // namespace engine
