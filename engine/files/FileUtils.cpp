/*
 * Resolves asset names against an ordered list of folders and reads or writes whole files. Reads
 * go through fullPathForFilename() and readFile(), and the property-list readers parse the text
 * they get from there. Writes go through writeTarget(), which picks the folder, and
 * writeAtomically(), which replaces the target in one step. One mutex guards the three path
 * settings and is not held while files are read or written. It is not recursive, so a method
 * holding it must not call another that locks.
 */
#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// A path that already ends in a slash is left alone; an empty one becomes "/", the root folder.
std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string workingFolder() {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  // The error_code overload reports failure without throwing; "./" then still means the working
  // folder.
  return ec ? std::string("./") : withSlash(cwd.string());
}

// stat() follows symbolic links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// write() may take fewer bytes than offered, so the loop advances by what was taken: if 4 of 10
// bytes go out, the next round offers the other 6. A call interrupted by a signal is repeated.
bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
  static FileUtils instance;
  return instance;
}

FileUtils::FileUtils()
    : resourceRoot_(workingFolder() + "Resources/"), writablePath_(workingFolder() + "save/") {}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  resourceRoot_ = withSlash(path);
}

std::string FileUtils::getDefaultResourceRootPath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return resourceRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  std::lock_guard<std::mutex> lock(mutex_);
  searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), path);
  } else {
    searchPaths_.push_back(path);
  }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // This fallback applies just while the list is empty: the first path added replaces it, so the
  // bare resource root is then no longer searched unless it is added too.
  if (searchPaths_.empty()) return {resourceRoot_};
  std::vector<std::string> resolved;
  for (const std::string& path : searchPaths_) {
    // With the root "/app/Resources/", "hd" resolves to "/app/Resources/hd/" and "/data" to
    // "/data/". The stored paths stay unresolved, so a later change of the root moves the relative
    // ones with it.
    resolved.push_back(withSlash(isAbsolutePath(path) ? path : resourceRoot_ + path));
  }
  return resolved;
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return std::string();
  // An absolute name skips the search paths, even when it does not exist.
  if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
  for (const std::string& dir : getSearchPaths()) {
    std::string candidate = dir + filename;
    // The first match wins, so a file in an earlier folder hides one of the same name in a later
    // folder.
    if (isRegularFile(candidate)) return candidate;
  }
  return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
  if (path.empty()) return false;
  if (isAbsolutePath(path)) return isDirectory(path);
  for (const std::string& dir : getSearchPaths()) {
    if (isDirectory(dir + path)) return true;
  }
  return false;
}

bool FileUtils::readFile(const std::string& filename, std::string& out) const {
  std::string path = fullPathForFilename(filename);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  // Streaming an empty buffer sets the fail bit on content, not on in, so an empty file still
  // counts as read.
  if (in.bad()) return false;
  // The caller's string is assigned just here, so a failed read leaves it as it was.
  out = content.str();
  return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::string content;
  readFile(filename, content);
  return content;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
  std::string content;
  if (!readFile(filename, content)) return {};
  return std::vector<unsigned char>(content.begin(), content.end());
}

std::string FileUtils::writeTarget(const std::string& path) const {
  // A relative path has a side effect: getWritablePath() creates the writable folder if it is
  // missing, even for a remove or a rename.
  return isAbsolutePath(path) ? path : getWritablePath() + path;
}

bool FileUtils::writeAtomically(const char* data, size_t size, const std::string& path) const {
  static std::atomic<unsigned> counter{0};
  std::string target = writeTarget(path);
  // The process id and the counter give each write its own name, such as "a.xml.tmp-812-0". The
  // file lies in the target's folder because rename() cannot cross file systems.
  // removeLeftoverTemporaryFiles() recognizes this exact pattern, so the two must change together.
  std::string temp = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  // O_EXCL makes the open fail if the name already exists, so an existing file is never written
  // into.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    log("FileUtils: cannot create %s: %s", temp.c_str(), std::strerror(errno));
    return false;
  }
  // The data reach the disk before the rename, so a crash leaves the old file or the new one, never half.
  bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
  // close() stands on the left of the && so that it runs, and frees the descriptor, even after a
  // failed write.
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    log("FileUtils: cannot write %s: %s", target.c_str(), std::strerror(errno));
    ::unlink(temp.c_str());
  }
  return ok;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) const {
  return writeAtomically(data.data(), data.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const {
  return writeAtomically(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool FileUtils::removeFile(const std::string& path) const {
  return ::unlink(writeTarget(path).c_str()) == 0;
}

size_t FileUtils::removeLeftoverTemporaryFiles() const {
  const std::string folder = getWritablePath();
  if (folder.empty()) return 0;
  // This process's own may be in the middle of a write.
  const std::string own = ".tmp-" + std::to_string(::getpid()) + "-";
  size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t at = name.rfind(".tmp-");
    // The last marker decides, so a target whose own name contains ".tmp-" is still judged by its
    // suffix. Position 0 would leave no target name in front of it.
    if (at == std::string::npos || at == 0 || name.compare(at, own.size(), own) == 0) continue;
    // 5 is the length of ".tmp-". For "a.xml.tmp-812-0" the tail is "812-0", which splits into
    // "812" and "0" and qualifies; "notes.tmp-old" has no dash in its tail and is kept.
    const std::string tail = name.substr(at + 5);
    const size_t dash = tail.find('-');
    const auto digits = [](const std::string& text) {
      return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1))) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (::unlink(it->path().c_str()) == 0) {
      log("FileUtils: removed %s, left by an interrupted write", it->path().c_str());
      ++removed;
    }
  }
  return removed;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
  return ::rename(writeTarget(from).c_str(), writeTarget(to).c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& path) const {
  if (path.empty()) return false;
  std::string target = writeTarget(path);
  std::error_code ec;
  fs::create_directories(target, ec);
  // The folder itself is checked because create_directories() also returns false when it already
  // existed.
  return isDirectory(target);
}

std::string FileUtils::getWritablePath() const {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied under the lock so that the disk work below runs without it.
    path = writablePath_;
  }
  if (!isDirectory(path)) {
    std::error_code ec;
    fs::create_directories(path, ec);
  }
  return path;
}

void FileUtils::setWritablePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A relative path is taken from the working folder, not from the resource root, and is fixed at
  // this moment: a later change of working folder does not move it.
  writablePath_ = withSlash(isAbsolutePath(path) ? path : workingFolder() + path);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
  std::string xml;
  Value root;
  // The order matters: parsing needs the text, and the type check needs a parsed root. A list at
  // the root gives an empty map, just as a missing file does.
  if (!readFile(filename, xml) || !parsePropertyList(xml, root) || root.getType() != Value::Type::MAP) return {};
  return root.asValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
  std::string xml;
  Value root;
  if (!readFile(filename, xml) || !parsePropertyList(xml, root) || root.getType() != Value::Type::VECTOR) {
    return {};
  }
  return root.asValueVector();
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
  return writeStringToFile(writePropertyList(Value(map)), path);
}

bool FileUtils::writeValueMapToFile(const OrderedValueMap& map, const std::string& path) const {
  return writeStringToFile(writePropertyList(map), path);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& path) const {
  return writeStringToFile(writePropertyList(Value(vector)), path);
}

}  // namespace engine
