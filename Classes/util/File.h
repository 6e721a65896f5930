#pragma once
// A file to write to. The base is a null file: no path, flushing does nothing and writing writes nothing.
#include <string>

class File {
 public:
  virtual ~File() = default;
  virtual std::string getFullPath() const;
  // Pushes buffered data to the device.
  virtual void forceFlush();
  virtual void flush();
  // Returns the number of bytes written, 0 when the write failed, -1 when the file cannot write at all.
  virtual int write(const void* data, int length);

  // The text without its terminator.
  int write(const std::string& text) { return write(text.data(), static_cast<int>(text.size())); }

 protected:
  File() = default;
};
