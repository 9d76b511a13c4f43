#pragma once
// Header fields of a request or a response: names keep the case they were
// given in and keep their order; lookup ignores case, as HTTP does.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

class HttpHeaders {
 public:
  using Field = std::pair<std::string, std::string>;
  using const_iterator = std::vector<Field>::const_iterator;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Field> fields);

  // Replaces every field of that name (in the first one's place) or appends.
  void set(std::string name, std::string value);
  // Appends, keeping fields of the same name (a reply's repeated fields).
  void add(std::string name, std::string value);
  void remove(std::string_view name);
  void clear() { fields_.clear(); }

  // The value; fields repeated under one name read as their values joined
  // by ", " (the phone's dictionary of header fields does the same).
  std::optional<std::string> get(std::string_view name) const;
  bool contains(std::string_view name) const;

  std::size_t size() const { return fields_.size(); }
  bool empty() const { return fields_.empty(); }
  const_iterator begin() const { return fields_.begin(); }
  const_iterator end() const { return fields_.end(); }

  static bool sameName(std::string_view a, std::string_view b);

 private:
  std::vector<Field> fields_;
};

}  // namespace kit
