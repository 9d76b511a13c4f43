/*
 * Keeps header fields in a plain vector and finds them by linear search, with every lookup going
 * through sameName. Order and repeated fields are thus kept, and get joins the repeats only when
 * asked.
 */
#include "net/HttpHeaders.h"

#include <algorithm>

namespace kit {

namespace {
// ASCII letters only, so the result does not depend on the locale.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool HttpHeaders::sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields) {
  for (const auto& f : fields) add(f.first, f.second);
}

void HttpHeaders::set(std::string name, std::string value) {
  auto first = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return sameName(f.first, name); });
  if (first == fields_.end()) {
    fields_.emplace_back(std::move(name), std::move(value));
    return;
  }
  *first = Field(std::move(name), std::move(value));
  // The search starts one past the kept field, so removing later duplicates neither moves it nor
  // disturbs this reference. The name parameter was moved from and can no longer be compared.
  const std::string& kept = first->first;
  auto index = first - fields_.begin();
  fields_.erase(std::remove_if(fields_.begin() + index + 1, fields_.end(),
                               [&](const Field& f) { return sameName(f.first, kept); }),
                fields_.end());
}

void HttpHeaders::add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::remove(std::string_view name) {
  fields_.erase(std::remove_if(fields_.begin(), fields_.end(), [&](const Field& f) { return sameName(f.first, name); }),
                fields_.end());
}

// Fields "a" and "b" under one name read as "a, b". No field gives nullopt, while a field with an
// empty value gives an empty string.
std::optional<std::string> HttpHeaders::get(std::string_view name) const {
  std::optional<std::string> out;
  for (const auto& f : fields_) {
    if (!sameName(f.first, name)) continue;
    if (out) {
      out->append(", ");
      out->append(f.second);
    } else {
      out = f.second;
    }
  }
  return out;
}

bool HttpHeaders::contains(std::string_view name) const {
  return std::any_of(fields_.begin(), fields_.end(), [&](const Field& f) { return sameName(f.first, name); });
}

}  // namespace kit
