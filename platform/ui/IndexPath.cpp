/*
 * Builds the text form that the stream operator also prints; section 1, row 4 gives "{1, 4}".
 */
#include "ui/IndexPath.h"

#include <ostream>

namespace kit {

std::string IndexPath::description() const {
  return "{" + std::to_string(section) + ", " + std::to_string(row) + "}";
}

std::ostream& operator<<(std::ostream& out, const IndexPath& indexPath) { return out << indexPath.description(); }

}  // namespace kit
