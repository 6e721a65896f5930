#pragma once
// The game's log, reached through Singleton<Log>. Callers pass their source path and line:
//
//   Singleton<Log>::getInstance()->error("Classes/util/Process", 79, "no such type %d", type);
//
// Nothing is written until a sink is attached, which is the shipped configuration; formatting is skipped
// then too. Tests attach a sink to see the lines. Building with WUMBLETON_DEV_LOG defined attaches an
// `EngineSink` at construction, which forwards every line to engine::log (stderr by default).
//
// `filter(mask, ...)` writes only when the mask shares a bit with the filter mask (all bits at start).
// Thread-safe: the sink is called from the logging thread, so a sink must guard its own state.
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class Log {
 public:
  enum class Level { Print, Warning, Error, Filter };

  struct Line {
    Level level;
    std::uint64_t mask;  // the caller's mask for Level::Filter, 0 otherwise
    std::string file;
    int line;
    std::string text;
  };

  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void write(const Line& line) = 0;
  };

  // Forwards to engine::log as "<level> <file>:<line> <text>".
  class EngineSink : public Sink {
   public:
    void write(const Line& line) override;
  };

  Log();

  // An empty pointer detaches the sink. Returns the previous one.
  std::shared_ptr<Sink> setSink(std::shared_ptr<Sink> sink);
  std::shared_ptr<Sink> getSink() const;

  void print(const char* file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void warning(const char* file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void error(const char* file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void filter(std::uint64_t mask, const char* file, int line, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  void vPrint(Level level, std::uint64_t mask, const char* file, int line, const char* format, va_list args)
      __attribute__((format(printf, 6, 0)));

  void setFilter(std::uint64_t mask);
  void addFilter(std::uint64_t mask);
  void removeFilter(std::uint64_t mask);
  void clearFilter();
  std::uint64_t getFilter() const;

 private:
  mutable std::mutex _mutex;
  std::shared_ptr<Sink> _sink;
  std::uint64_t _filter = ~std::uint64_t{0};
};
