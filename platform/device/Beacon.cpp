/*
 * Checks and upper-cases UUID text, so that regions compare equal whatever case they were written
 * in.
 */
#include "device/Beacon.h"

#include <cctype>

namespace kit {

std::optional<std::string> canonicalUUID(std::string_view text) {
  static constexpr int kGroups[] = {8, 4, 4, 4, 12};
  // 32 digits plus 4 hyphens make 36; checking this first keeps every text[at] below in range.
  if (text.size() != 36) return std::nullopt;
  std::string out;
  out.reserve(36);
  std::size_t at = 0;
  for (int g = 0; g < 5; ++g) {
    if (g > 0) {
      if (text[at] != '-') return std::nullopt;
      out += '-';
      ++at;
    }
    for (int i = 0; i < kGroups[g]; ++i, ++at) {
      // isxdigit and toupper are undefined for negative char values, hence the cast.
      const auto c = static_cast<unsigned char>(text[at]);
      if (!std::isxdigit(c)) return std::nullopt;
      out += static_cast<char>(std::toupper(c));
    }
  }
  return out;
}

std::optional<BeaconRegion> BeaconRegion::make(std::string_view uuid, std::string identifier) {
  auto canonical = canonicalUUID(uuid);
  if (!canonical) return std::nullopt;
  return BeaconRegion{*canonical, std::move(identifier)};
}

}  // namespace kit
