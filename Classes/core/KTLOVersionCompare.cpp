/*
 * Splits both texts at the dots into numbers, then compares the two lists from the left until the
 * first difference.
 */
#include "core/KTLOVersionCompare.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Each part's leading digits; overly long parts saturate rather than wrap.
std::vector<unsigned long long> partsOf(const std::string& text) {
  std::vector<unsigned long long> parts;
  unsigned long long current = 0;
  bool inDigits = true;
  for (char c : text) {
    if (c == '.') {
      parts.push_back(current);
      current = 0;
      inDigits = true;
    } else if (inDigits && std::isdigit(static_cast<unsigned char>(c))) {
      // Digits stop counting once the value reaches 1000000000000, so it stays below ten times
      // that and cannot overflow.
      if (current < 1000000000000ULL) current = current * 10 + static_cast<unsigned>(c - '0');
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      // Later digits of this part no longer count: "3b2" reads as 3 and "b2" as 0.
      inDigits = false;
    }
  }
  parts.push_back(current);
  return parts;
}

}  // namespace

int KTLOVersionCompare::compare(const std::string& a, const std::string& b) {
  const auto pa = partsOf(a), pb = partsOf(b);
  const std::size_t n = std::max(pa.size(), pb.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned long long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}
