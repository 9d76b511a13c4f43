/*
 * Carries index paths through a batch update, dropping those without a new place.
 */
#include "ui/ReusableCells.h"

namespace kit {

std::set<IndexPath> movedPaths(const std::set<IndexPath>& paths, const BatchUpdate& batch) {
  std::set<IndexPath> out;
  for (auto& path : paths)
    if (auto moved = batch.newPlace(path)) out.insert(*moved);
  return out;
}

}  // namespace kit
