#pragma once
// The second activity's "VrelCallJava": it keeps every command the library sends and answers the commands
// a test has scripted by calling VrelCallC with the scripted codes, in order, on the host's Java thread.
// Unscripted commands get no answer.
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace host {

class JavaHost;

class VrelCommands {
 public:
  static VrelCommands& getInstance();

  // Registers "VrelCallJava" on the host.
  void install(JavaHost& host);

  // From now on every `command` is answered with `codes` (an empty list removes the script).
  void script(const std::string& command, std::vector<int> codes);
  // Every command received, in order.
  std::vector<std::string> getCommands() const;
  // Forgets the scripts and the commands received.
  void reset();

 private:
  VrelCommands() = default;
  void receive(const std::string& command);

  mutable std::mutex mutex_;
  std::map<std::string, std::vector<int>> scripts_;
  std::vector<std::string> commands_;
};

}  // namespace host
