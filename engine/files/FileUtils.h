#pragma once
// Finding the app's assets and reading and writing files in the writable folder.
#include <mutex>
#include <string>
#include <vector>

#include "engine/files/OrderedValueMap.h"
#include "engine/files/Value.h"

namespace engine {

class FileUtils {
 public:
  static FileUtils& getInstance();

  // The folder that relative search paths are resolved against; "Resources/" of the working folder until set
  // (the host and the tests point it at the source tree's Resources/).
  void setDefaultResourceRootPath(const std::string& path);
  std::string getDefaultResourceRootPath() const;

  // Search paths, tried in order; relative ones are taken inside the resource root. An empty list means the
  // resource root alone.
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path, bool front = false);
  // The resolved search paths, each ending with "/".
  std::vector<std::string> getSearchPaths() const;

  // The full path of the first regular file of that name along the search paths (an absolute name is taken
  // as it is); empty when there is none.
  std::string fullPathForFilename(const std::string& filename) const;
  bool isFileExist(const std::string& filename) const;
  // A directory given by an absolute path, or found along the search paths.
  bool isDirectoryExist(const std::string& path) const;
  static bool isAbsolutePath(const std::string& path);

  // Whole-file reads of a file found as fullPathForFilename finds it. The bool form tells a missing or
  // unreadable file from an empty one.
  bool readFile(const std::string& filename, std::string& out) const;
  std::string getStringFromFile(const std::string& filename) const;
  std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

  // Writes go to a temporary file beside the target, which is then renamed over it, so readers see either
  // the old or the new content. A path that is not absolute is taken inside the writable folder.
  bool writeStringToFile(const std::string& data, const std::string& path) const;
  bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const;
  bool removeFile(const std::string& path) const;
  bool renameFile(const std::string& from, const std::string& to) const;
  // Removes the temporary files that an atomic write killed half-way left in the writable folder
  // ("<name>.tmp-<process>-<n>" of another process); the number removed.
  size_t removeLeftoverTemporaryFiles() const;
  // Creates the folder and any missing parents; true when it exists afterwards.
  bool createDirectory(const std::string& path) const;

  // The writable folder, always ending with "/"; created when missing.
  std::string getWritablePath() const;
  void setWritablePath(const std::string& path);

  // Property-list files of a map or a list; an empty result when the file is missing or does not parse.
  ValueMap getValueMapFromFile(const std::string& filename) const;
  ValueVector getValueVectorFromFile(const std::string& filename) const;
  bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;
  // Keys in the map's own order.
  bool writeValueMapToFile(const OrderedValueMap& map, const std::string& path) const;
  bool writeValueVectorToFile(const ValueVector& vector, const std::string& path) const;

 private:
  FileUtils();
  std::string writeTarget(const std::string& path) const;
  bool writeAtomically(const char* data, size_t size, const std::string& path) const;

  mutable std::mutex mutex_;
  std::string resourceRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine
