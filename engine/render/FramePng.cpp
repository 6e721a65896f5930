#include "engine/render/FramePng.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/TextureSurfaces.h"

namespace engine {
namespace render {
namespace {

void appendBytes(png_structp png, png_bytep bytes, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), bytes, bytes + length);
}

void noFlush(png_structp) {}

void fail(png_structp png, png_const_charp message) {
  log("FramePng: %s", message);
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

bool opaque(const unsigned char* data, int width, int height, int stride) {
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint32_t all = 0xFF000000u;
    for (int x = 0; x < width; ++x) all &= row[x];
    if ((all & 0xFF000000u) != 0xFF000000u) return false;
  }
  return true;
}

bool littleEndian() {
  const uint32_t probe = 1;
  unsigned char first;
  std::memcpy(&first, &probe, 1);
  return first == 1;
}

struct Job {
  const unsigned char* data;
  int width;
  int height;
  int stride;
  bool rgb;
  std::vector<unsigned char> row;  // a straight-alpha row, when the frame is not opaque
  std::vector<unsigned char> out;
};

void writeImage(png_structp png, png_infop info, Job& job) {
  png_set_write_fn(png, &job.out, appendBytes, noFlush);
  // Captures are mostly flat areas and soft gradients: the "sub" filter turns both into runs of small
  // numbers that the fastest zlib level packs well (trying every filter per row costs twice the time).
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_IHDR(png, info, static_cast<png_uint_32>(job.width), static_cast<png_uint_32>(job.height), 8,
               job.rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  if (job.rgb) {
    // A native 32-bit pixel is B, G, R, A in memory on little-endian machines, A, R, G, B on big-endian ones;
    // libpng drops the alpha byte as filler and reads the rows where they are.
    if (littleEndian()) {
      png_set_bgr(png);
      png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
      png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < job.height; ++y) png_write_row(png, job.data + static_cast<size_t>(y) * job.stride);
  } else {
    for (int y = 0; y < job.height; ++y) {
      straightRow(reinterpret_cast<const uint32_t*>(job.data + static_cast<size_t>(y) * job.stride), job.width,
                  job.row.data());
      png_write_row(png, job.row.data());
    }
  }
  png_write_end(png, nullptr);
}

// libpng reports errors by a long jump back here; nothing between here and there owns resources.
bool encode(png_structp png, png_infop info, Job* job) {
  if (setjmp(png_jmpbuf(png))) return false;
  writeImage(png, info, *job);
  return true;
}

}  // namespace

std::vector<unsigned char> encodeFramePng(const unsigned char* data, int width, int height, int stride) {
  if (!data || width <= 0 || height <= 0) return {};
  Job job{data, width, height, stride, opaque(data, width, height, stride), {}, {}};
  if (!job.rgb) job.row.resize(static_cast<size_t>(width) * 4);
  job.out.reserve(static_cast<size_t>(width) * height / 8);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool ok = info && encode(png, info, &job);
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!ok) job.out.clear();
  return std::move(job.out);
}

}  // namespace render
}  // namespace engine
