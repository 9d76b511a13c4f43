#pragma once
// Property lists (libplist) to and from kit::Value: dictionaries, arrays,
// texts, integers, reals, bools, dates (kit::Date) and data (Bytes).
// Reading tells XML from binary by content, whatever the file is named
// (a plist shipped as "DefaultData.txt" reads the same). Writing produces the
// XML form. Nil and null have no plist form: a value holding either, a text
// that is not UTF-8 or holds a NUL, or a date out of the format's range is
// refused with a reason, never written half.
//
// XML keeps dates to the whole second, as the phone's XML lists do.
// Stateless; callable from any thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace kit {

class PropertyList {
 public:
  using Path = std::filesystem::path;

  // The list held in bytes (XML or binary). Nil, with the reason in *error,
  // when the bytes are not a property list.
  static Value fromData(std::string_view bytes, std::string* error = nullptr);
  static Value fromData(const Bytes& bytes, std::string* error = nullptr);
  // The list in the file; nil with the reason when missing or unreadable.
  static Value readFile(const Path& path, std::string* error = nullptr);

  // The XML form; nullopt with the reason when value has no plist form.
  static std::optional<std::string> toXML(const Value& value, std::string* error = nullptr);
  // Writes the XML form through a temporary file beside path that is flushed
  // and then renamed over it, so readers see the old list or the new one,
  // never a part. The folder must exist.
  static bool writeFile(const Value& value, const Path& path, std::string* error = nullptr);

  // Whether value can be written, with the reason (and where) when not.
  static bool isPropertyListValue(const Value& value, std::string* reason = nullptr);

  // The phone's container readers: nil unless the file holds a list of that kind.
  static Value arrayWithContentsOfFile(const std::string& path);
  static Value dictionaryWithContentsOfFile(const std::string& path);
  // The phone's writer: false (and a log line) when it could not be written.
  // Always writes atomically; the flag keeps the phone's call shape.
  static bool writeToFile_atomically(const Value& value, const std::string& path, bool atomically);
};

}  // namespace kit
