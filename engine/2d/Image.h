#pragma once
// A decoded picture: 8-bit RGBA pixels (straight alpha), rows from the top. Decodes PNG and JPEG bytes;
// bytes that are neither, or that are damaged, fail cleanly and leave the image empty.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
 public:
  enum class Format { UNKNOWN, PNG, JPEG, RAW };

  Image() = default;
  // An empty, autoreleased image.
  static Image* create();

  // PNG or JPEG file contents. False (and the image stays empty) when the bytes do not decode.
  bool initWithImageData(const unsigned char* data, size_t size);
  // A file found along the search paths.
  bool initWithImageFile(const std::string& path);
  // Straight-alpha RGBA pixels, width × height × 4 bytes, rows from the top.
  bool initWithRawData(const unsigned char* rgba, int width, int height);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  bool isEmpty() const { return width_ == 0 || height_ == 0; }
  Format getFileType() const { return format_; }
  // Whether any pixel is not fully opaque.
  bool hasAlpha() const;
  const std::vector<unsigned char>& getData() const { return pixels_; }
  // The pixel at (x, y), y from the top, as r, g, b, a in 0..255; all zero outside the picture.
  void getPixel(int x, int y, unsigned char out[4]) const;

  // PNG encoding of the pixels; empty for an empty image.
  std::vector<unsigned char> encodePNG() const;
  // Writes the pixels as a PNG file, atomically (see FileUtils); a relative path lands in the writable folder.
  bool saveToFile(const std::string& path) const;

  // Only the format and pixel size from the first bytes of a PNG or JPEG file; false when neither.
  static bool readSize(const unsigned char* data, size_t size, int* width, int* height);
  static Format detectFormat(const unsigned char* data, size_t size);

 private:
  bool decodePNG(const unsigned char* data, size_t size);
  bool decodeJPEG(const unsigned char* data, size_t size);
  void clear();

  int width_ = 0;
  int height_ = 0;
  Format format_ = Format::UNKNOWN;
  std::vector<unsigned char> pixels_;
};

}  // namespace engine
