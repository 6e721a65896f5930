/*
 * Finds the CJK font on the machine once and turns it into a cairo font face plus ascent and
 * descent ratios. The singleton's constructor calls locate(), which asks fontconfig first and then
 * tries the fixed paths, and opens the resulting file and face index with FreeType. An empty path
 * in the Location stands for failure, so the later failure branches clear the path and keep the
 * reason in error. The face search and the final load share one FreeType library handle.
 */
#include "engine/render/FontLibrary.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <sys/stat.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace render {
namespace {

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Initialised on the first call; a failed start is remembered as null, so callers must test the
// result.
FT_Library freetype() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// The face of a collection whose family is ours; 0 when none says so.
int faceIndexOf(const std::string& path) {
  FT_Library lib = freetype();
  if (!lib) return 0;
  FT_Face face = nullptr;
  // Index -1 asks FreeType for the number of faces without selecting one.
  if (FT_New_Face(lib, path.c_str(), -1, &face) != 0) return 0;
  const long count = face->num_faces;
  FT_Done_Face(face);
  for (long i = 0; i < count; ++i) {
    // A face that does not open is skipped, and the search goes on with the next index.
    if (FT_New_Face(lib, path.c_str(), i, &face) != 0) continue;
    const bool ours = face->family_name && std::strcmp(face->family_name, FontLibrary::kFamily) == 0;
    FT_Done_Face(face);
    if (ours) return static_cast<int>(i);
  }
  return 0;
}

bool fromFontconfig(FontLibrary::Location* out) {
  // A configuration of our own, destroyed after the one look-up, so nothing of fontconfig stays behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return false;
  bool ok = false;
  if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP:style=Regular"))) {
    // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* family = nullptr;
      FcChar8* file = nullptr;
      int index = 0;
      // fontconfig answers with the closest font it has, even an unrelated one, so the family is
      // checked. The shorter name also accepts a regional sibling such as "Noto Sans CJK SC".
      ok = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
           FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
           std::strstr(reinterpret_cast<const char*>(family), "Noto Sans CJK") != nullptr;
      if (ok) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The string belongs to the match, so it is copied before the pattern is destroyed.
        out->path = reinterpret_cast<const char*>(file);
        out->faceIndex = index;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return ok;
}

}  // namespace

const std::vector<std::string>& FontLibrary::fixedPaths() {
  static const std::vector<std::string> paths = {
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
  };
  return paths;
}

FontLibrary::Location FontLibrary::locate(bool useFontconfig, const std::vector<std::string>& paths) {
  Location location;
  if (useFontconfig && fromFontconfig(&location)) return location;
  for (const std::string& path : paths) {
    if (!fileExists(path)) continue;
    location.path = path;
    location.faceIndex = faceIndexOf(path);
    return location;
  }
  location.error = std::string("the font ") + kFamily +
                   " is not installed (Debian package fonts-noto-cjk); text is drawn as grey bars";
  return location;
}

// The object is never deleted, so the reference stays valid until the program ends.
FontLibrary& FontLibrary::getInstance() {
  static FontLibrary* library = new FontLibrary();
  return *library;
}

FontLibrary::FontLibrary() {
  location_ = locate(true, fixedPaths());
  if (!location_.found()) {
    log("Renderer: %s", location_.error.c_str());
    return;
  }
  FT_Library lib = freetype();
  FT_Face face = nullptr;
  if (!lib || FT_New_Face(lib, location_.path.c_str(), location_.faceIndex, &face) != 0) {
    // The message needs the path, so it is built before the path is cleared.
    location_.error = "the font file " + location_.path + " does not load; text is drawn as grey bars";
    location_.path.clear();
    log("Renderer: %s", location_.error.c_str());
    return;
  }
  // The typographic ascent and descent bound the em box that CJK glyphs fill; the line gap is ours.
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (face->units_per_EM > 0 && os2 && os2->sTypoAscender > 0) {
    // Font units become fractions of the em: with 1000 units, 880 and -120 give 0.88 and 0.12. The
    // descender is stored as a negative number, hence the sign change. Without a usable table the
    // defaults stay.
    ascent_ = static_cast<float>(os2->sTypoAscender) / face->units_per_EM;
    descent_ = -static_cast<float>(os2->sTypoDescender) / face->units_per_EM;
  }
  // The face lives as long as the program; cairo keeps its own reference on top.
  face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
  // cairo reports failure through an error object rather than null, so the status decides whether
  // face_ is kept.
  if (cairo_font_face_status(face_) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face_);
    face_ = nullptr;
    location_.error = "cairo cannot use the font file " + location_.path;
    location_.path.clear();
    log("Renderer: %s", location_.error.c_str());
  }
}

}  // namespace render
}  // namespace engine
