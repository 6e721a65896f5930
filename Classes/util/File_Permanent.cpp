/*
 * Wraps one C stdio stream: setFile hands it over, write sends whole blocks to it while the mode
 * allows, and the destructor closes it.
 */
#include "util/File_Permanent.h"

File_Permanent::File_Permanent(const std::string& fullPath) : _fullPath(fullPath) {}

File_Permanent::~File_Permanent() {
  if (_file) std::fclose(_file);
}

void File_Permanent::setFile(std::FILE* file) {
  if (_file && _file != file) std::fclose(_file);
  _file = file;
}

void File_Permanent::forceFlush() {
  if (_file) std::fflush(_file);
}

void File_Permanent::flush() {
  if (_file) std::fflush(_file);
}

int File_Permanent::write(const void* data, int length) {
  if (!(_mode & MODE_WRITE) || !_file || !data || length <= 0) return 0;
  // The block counts as one item, so fwrite reports 1 or 0 and a part-written block counts as 0.
  if (std::fwrite(data, static_cast<size_t>(length), 1, _file) < 1) return 0;
  if (_sync) forceFlush();
  return length;
}
