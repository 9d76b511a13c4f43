#pragma once
// The process log. Messages go to standard error; tests attach a sink to
// see them (a request for a missing resource fails the test that made it).
// Never pass a secret to the log.
#include <functional>
#include <string>
#include <string_view>

namespace kit {

class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view category, std::string_view message)>;

  static void debug(std::string_view category, std::string_view message) { write(Level::Debug, category, message); }
  static void info(std::string_view category, std::string_view message) { write(Level::Info, category, message); }
  static void warning(std::string_view category, std::string_view message) { write(Level::Warning, category, message); }
  static void error(std::string_view category, std::string_view message) { write(Level::Error, category, message); }
  static void write(Level level, std::string_view category, std::string_view message);

  // One extra sink; passing null removes it.
  static void setSink(Sink sink);
  // Messages below this level are not printed (sinks still see them).
  static void setPrintLevel(Level level);
};

// Category of "asked for a resource that does not exist".
inline constexpr const char* kLogMissingResource = "resource.missing";

}  // namespace kit
