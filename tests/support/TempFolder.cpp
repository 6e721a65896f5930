/*
 * Creates a uniquely named folder under the system's temporary directory and resolves file names
 * against it. The object owns the folder, so paths taken from it are of use only while it lives.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testsupport {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "wumbleton-test-XXXXXX").string();
  // mkdtemp() writes the final name over the X's, so it needs a modifiable, null-terminated
  // buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  path_ = std::string(buffer.data()) + "/";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error code overload reports a failed removal without throwing, which matters in a
  // destructor.
  fs::remove_all(path_, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& content) const {
  // The name must be relative; joining an absolute path would replace the folder instead of
  // extending it.
  fs::path target = fs::path(path_) / name;
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << content;
  return target.string();
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(fs::path(path_) / name, std::ios::binary);
  std::ostringstream content;
  // A missing file leaves the stream unreadable and the result empty, so exists() is needed to
  // tell it from an empty file.
  content << in.rdbuf();
  return content.str();
}

bool TempFolder::exists(const std::string& name) const { return fs::exists(fs::path(path_) / name); }

}  // namespace testsupport
