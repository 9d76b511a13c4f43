#pragma once
// Shared by the fuzz targets: a private sandbox folder for the process, and
// an abort when a property that must hold does not (libFuzzer reports it).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/Log.h"
#include "foundation/Sandbox.h"

namespace fuzzsupport {

inline void check(bool holds) {
  if (!holds) std::abort();
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A new sandbox under the temporary folder, and logs kept quiet: millions of
// runs would otherwise print millions of lines.
inline void useFreshSandbox() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ktlo-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  kit::Sandbox::use(pattern);
  kit::Log::setSink([](kit::Log::Level, std::string_view, std::string_view) {});
}

// The text before the first newline and the rest.
inline std::pair<std::string_view, std::string_view> splitFirstLine(std::string_view text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

}  // namespace fuzzsupport
