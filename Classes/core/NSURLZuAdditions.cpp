#include "core/NSURLZuAdditions.h"

#include <utility>
#include <vector>

#include "foundation/PercentEncoding.h"
#include "foundation/Strings.h"

namespace {

std::vector<std::pair<std::string, std::string>> decodedPairs(const std::string& query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& part : kit::split(query, "&")) {
    const auto pieces = kit::split(part, "=");
    if (pieces.size() != 2) continue;
    if (auto value = kit::percentDecode(pieces[1])) pairs.emplace_back(pieces[0], *value);
  }
  return pairs;
}

}  // namespace

std::optional<std::string> NSURLZuAdditions::query(std::string_view url) {
  const auto fragment = url.find('#');
  const auto mark = url.find('?');
  if (mark == std::string_view::npos || (fragment != std::string_view::npos && fragment < mark)) return std::nullopt;
  const auto end = fragment == std::string_view::npos ? url.size() : fragment;
  return std::string(url.substr(mark + 1, end - mark - 1));
}

kit::Value NSURLZuAdditions::queryDictionary(std::string_view url) {
  const auto text = query(url);
  if (!text) return kit::Value();
  kit::Value dictionary{kit::Dictionary()};
  for (auto& [key, value] : decodedPairs(*text)) dictionary.set(key, kit::Value(value));
  return dictionary;
}

kit::Value NSURLZuAdditions::queryArray(std::string_view url) {
  const auto text = query(url);
  if (!text) return kit::Value();
  kit::Array keys, values;
  for (auto& [key, value] : decodedPairs(*text)) {
    keys.emplace_back(key);
    values.emplace_back(value);
  }
  return kit::Value(kit::Array{kit::Value(std::move(keys)), kit::Value(std::move(values))});
}
