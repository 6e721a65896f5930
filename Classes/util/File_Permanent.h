#pragma once
// A file on disk, open through the C library. It owns the open file and closes it when destroyed.
#include <cstdio>
#include <string>

#include "util/File.h"

class File_Permanent : public File {
 public:
  // Bits of the mode.
  static constexpr int MODE_WRITE = 1 << 1;

  explicit File_Permanent(const std::string& fullPath);
  ~File_Permanent() override;
  File_Permanent(const File_Permanent&) = delete;
  File_Permanent& operator=(const File_Permanent&) = delete;

  std::string getFullPath() const override { return _fullPath; }
  void forceFlush() override;
  void flush() override;
  // The whole block or nothing: returns the length, or 0 when the file is not writable or the block was not
  // written whole. With sync on, every write is flushed at once.
  int write(const void* data, int length) override;
  using File::write;

  virtual std::FILE* getFile() const { return _file; }
  // Takes ownership of the file; a different file held before is closed.
  virtual void setFile(std::FILE* file);
  virtual int getMode() const { return _mode; }
  virtual void setMode(int mode) { _mode = mode; }
  // What the owner says the size is; writes do not change it.
  virtual int getFileSize() const { return _size; }
  virtual void setFileSize(int size) { _size = size; }
  virtual bool getFileSync() const { return _sync; }
  virtual void setFileSync(bool sync) { _sync = sync; }

 private:
  std::string _fullPath;
  int _mode = 0;
  int _size = 0;
  std::FILE* _file = nullptr;
  bool _sync = false;
};
