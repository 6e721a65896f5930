#pragma once
// A fresh temporary folder for one test, removed with everything in it when the object goes.
#include <string>

namespace testsupport {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending with "/".
  const std::string& path() const { return path_; }
  // path() + name.
  std::string file(const std::string& name) const { return path_ + name; }

  // Writes a file below the folder (creating sub-folders); returns its full path.
  std::string write(const std::string& name, const std::string& content) const;
  // The content of a file below the folder; empty when missing.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace testsupport
