/*
 * Turns PNG, JPEG or raw pixels into one tightly packed buffer of four bytes per pixel, and writes
 * that buffer out as PNG. Loading runs from file to bytes to format detection to a decoder, and a
 * failed load leaves the image empty. The decoders fill local buffers and set the members only at
 * the end. readSize stands apart: it takes the dimensions from the header without decoding pixels.
 */
#include "engine/2d/Image.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

// Pictures larger than this on either side are refused rather than allocated.
constexpr int kMaxSide = 16384;

// With both sides capped, the largest buffer is 16384 * 16384 * 4 = 1073741824 bytes, which still
// fits a 32-bit size_t.
bool sizeAcceptable(long width, long height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// The manager has to stay the first member: libjpeg only knows a pointer to it, and jpegFail casts
// that pointer back to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default ends the process. Jumping
// makes the caller's setjmp return 1, which leads to its cleanup branch.
void jpegFail(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

// Replaces the default handler, which prints to stderr.
void jpegSilent(j_common_ptr) {}

// Each byte is widened before the shift, since a byte of 128 or more shifted by 24 would not fit a
// signed int. The bytes 0, 0, 1, 0 give 256.
uint32_t readBigEndian32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

Image* Image::create() {
  auto* image = new Image();
  image->autorelease();
  return image;
}

void Image::clear() {
  width_ = height_ = 0;
  format_ = Format::UNKNOWN;
  pixels_.clear();
}

Image::Format Image::detectFormat(const unsigned char* data, size_t size) {
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (data && size >= 8 && std::memcmp(data, kPng, 8) == 0) return Format::PNG;
  if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPEG;
  return Format::UNKNOWN;
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
  clear();
  switch (detectFormat(data, size)) {
    case Format::PNG:
      if (decodePNG(data, size)) return true;
      break;
    case Format::JPEG:
      if (decodeJPEG(data, size)) return true;
      break;
    default:
      log("Image: %zu bytes are neither PNG nor JPEG", size);
      return false;
  }
  clear();
  return false;
}

bool Image::initWithImageFile(const std::string& path) {
  std::vector<unsigned char> bytes = FileUtils::getInstance().getDataFromFile(path);
  if (bytes.empty()) {
    clear();
    log("Image: cannot read '%s'", path.c_str());
    return false;
  }
  if (!initWithImageData(bytes.data(), bytes.size())) {
    log("Image: cannot decode '%s'", path.c_str());
    return false;
  }
  return true;
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
  clear();
  if (!rgba || !sizeAcceptable(width, height)) return false;
  // The pixels are copied, so the caller's buffer can go away afterwards.
  pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  width_ = width;
  height_ = height;
  format_ = Format::RAW;
  return true;
}

bool Image::decodePNG(const unsigned char* data, size_t size) {
  png_image png;
  // libpng's simplified API expects a zeroed struct with the version set before the first call.
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) {
    log("Image: PNG header does not decode (%s)", png.message);
    return false;
  }
  if (!sizeAcceptable(png.width, png.height)) {
    log("Image: PNG of %ux%u refused", png.width, png.height);
    // Stopping between begin and finish leaves libpng's read state allocated, so it is freed by
    // hand.
    png_image_free(&png);
    return false;
  }
  // Makes libpng convert any colour type to 8-bit RGBA. It has to be set before PNG_IMAGE_SIZE,
  // which depends on it: 2 by 3 pixels take 24 bytes.
  png.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    log("Image: PNG pixels do not decode (%s)", png.message);
    png_image_free(&png);
    return false;
  }
  width_ = static_cast<int>(png.width);
  height_ = static_cast<int>(png.height);
  format_ = Format::PNG;
  pixels_ = std::move(pixels);
  return true;
}

bool Image::decodeJPEG(const unsigned char* data, size_t size) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = jpegSilent;
  // Both buffers are declared ahead of setjmp because a longjmp must not skip the destructor of an
  // object created after it.
  std::vector<unsigned char> pixels;
  std::vector<unsigned char> row;
  // Zero on the first pass; an error in any libjpeg call below comes back here with 1.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    log("Image: JPEG does not decode");
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // Set after the header is read, which picks a default, and before decompression starts, which
  // fixes the output layout.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // The component check protects the row buffer, which has room for exactly three bytes per pixel.
  if (!sizeAcceptable(info.output_width, info.output_height) || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    log("Image: JPEG of %ux%u refused", info.output_width, info.output_height);
    return false;
  }
  const size_t width = info.output_width;
  pixels.resize(width * info.output_height * 4);
  row.resize(width * 3);
  while (info.output_scanline < info.output_height) {
    unsigned char* rowPointer = row.data();
    // Read before the call below, which advances output_scanline.
    const size_t y = info.output_scanline;
    if (jpeg_read_scanlines(&info, &rowPointer, 1) != 1) break;
    // Widens RGB to RGBA: at width 10, row 2 starts at byte 80. JPEG has no alpha, so each pixel
    // is made opaque.
    unsigned char* out = pixels.data() + y * width * 4;
    for (size_t x = 0; x < width; ++x) {
      out[x * 4 + 0] = row[x * 3 + 0];
      out[x * 4 + 1] = row[x * 3 + 1];
      out[x * 4 + 2] = row[x * 3 + 2];
      out[x * 4 + 3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  // Members are written only after jpeg_finish_decompress, which can still jump to the error
  // branch.
  width_ = static_cast<int>(info.output_width);
  height_ = static_cast<int>(info.output_height);
  jpeg_destroy_decompress(&info);
  format_ = Format::JPEG;
  pixels_ = std::move(pixels);
  return true;
}

// On failure the outputs are left untouched, and either pointer may be null. kMaxSide is not
// applied, so a size can be reported for a picture that the decoders refuse.
bool Image::readSize(const unsigned char* data, size_t size, int* width, int* height) {
  int w = 0;
  int h = 0;
  switch (detectFormat(data, size)) {
    case Format::PNG:
      // The IHDR chunk always comes first: length, "IHDR", width, height (big-endian).
      if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
      // The 8 signature bytes, 4 of length and 4 of chunk type put the width at 16 and the height
      // at 20, hence the minimum of 24 bytes. Values too large for int are clamped, as the cast
      // could turn them negative.
      w = static_cast<int>(std::min<uint32_t>(readBigEndian32(data + 16), std::numeric_limits<int>::max()));
      h = static_cast<int>(std::min<uint32_t>(readBigEndian32(data + 20), std::numeric_limits<int>::max()));
      break;
    case Format::JPEG: {
      jpeg_decompress_struct info;
      JpegError error;
      info.err = jpeg_std_error(&error.manager);
      error.manager.error_exit = jpegFail;
      error.manager.output_message = jpegSilent;
      if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
      }
      jpeg_create_decompress(&info);
      jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
      jpeg_read_header(&info, TRUE);
      w = static_cast<int>(info.image_width);
      h = static_cast<int>(info.image_height);
      jpeg_destroy_decompress(&info);
      break;
    }
    default:
      return false;
  }
  if (w <= 0 || h <= 0) return false;
  if (width) *width = w;
  if (height) *height = h;
  return true;
}

bool Image::hasAlpha() const {
  // Starts at the first alpha byte and steps one pixel at a time, stopping at the first that is
  // not opaque. An empty image gives false.
  for (size_t i = 3; i < pixels_.size(); i += 4) {
    if (pixels_[i] != 255) return true;
  }
  return false;
}

void Image::getPixel(int x, int y, unsigned char out[4]) const {
  // Outside the picture the result is transparent black; on an empty image that covers every
  // coordinate.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  // At width 10, pixel (3, 2) is number 23 and starts at byte 92.
  const unsigned char* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  std::memcpy(out, p, 4);
}

std::vector<unsigned char> Image::encodePNG() const {
  std::vector<unsigned char> out;
  if (isEmpty()) return out;
  png_image png;
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width_);
  png.height = static_cast<png_uint_32>(height_);
  png.format = PNG_FORMAT_RGBA;
  // One pass into a buffer of the largest size the encoding can take (asking for the size first would
  // compress twice).
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  out.resize(size);
  // size goes in as the buffer's capacity and comes back as the bytes written, to which the vector
  // is then cut.
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels_.data(), 0, nullptr)) {
    out.clear();
    return out;
  }
  out.resize(size);
  return out;
}

bool Image::saveToFile(const std::string& path) const {
  std::vector<unsigned char> png = encodePNG();
  // Empty output stands for both an empty image and a failed encoding, so the two share this
  // message.
  if (png.empty()) {
    log("Image: nothing to save to '%s'", path.c_str());
    return false;
  }
  return FileUtils::getInstance().writeDataToFile(png, path);
}

}  // namespace engine
