#pragma once
// Opens files for writing in the engine's writable folder.
#include <memory>
#include <string>

class File_Permanent;

class FileSystem {
 public:
  FileSystem();
  ~FileSystem();

  // Nothing to set up or tear down; always ready.
  bool init();
  void shutdown();
  bool isInit() const;

  // Creates or truncates the file of that name in the writable folder: writable, size 0, sync off. Empty
  // when it cannot be opened.
  std::shared_ptr<File_Permanent> openFileWrite(const std::string& name);

 private:
  struct Impl;
  std::shared_ptr<Impl> _impl;
};
