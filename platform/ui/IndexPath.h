#pragma once
// The place of a row in a table (section, row) or of an item in a
// collection (section, item). A plain value, ordered section first.
#include <compare>
#include <iosfwd>
#include <string>

namespace kit {

struct IndexPath {
  long section = 0;
  long row = 0;

  static IndexPath indexPathForRow_inSection(long row, long section) { return {section, row}; }
  static IndexPath indexPathForItem_inSection(long item, long section) { return {section, item}; }

  // A collection's name for the row.
  long item() const { return row; }

  // "{section, row}", for messages and test output.
  std::string description() const;

  auto operator<=>(const IndexPath&) const = default;
};

// For test messages.
std::ostream& operator<<(std::ostream& out, const IndexPath& indexPath);

}  // namespace kit
