/*
 * Holds changes back while a batch is open and otherwise returns them at once to be applied. The
 * counts change only through setCounts, not by adding or recording an operation.
 */
#include "ui/ListUpdates.h"

#include <utility>

namespace kit {

long ListUpdates::numberOfItemsInSection(long section) const {
  return section >= 0 && section < numberOfSections() ? counts_[section] : 0;
}

bool ListUpdates::contains(IndexPath p) const {
  return p.section >= 0 && p.section < numberOfSections() && p.row >= 0 && p.row < counts_[p.section];
}

bool ListUpdates::end() {
  if (depth_ == 0) return false;
  // Inner ends answer true as well; isBatching tells whether the outermost one was reached.
  --depth_;
  return true;
}

BatchUpdate ListUpdates::add(UpdateOperation operation) {
  BatchUpdate now;
  if (depth_ > 0) pending_.add(std::move(operation));
  else now.add(std::move(operation));
  return now;
}

BatchUpdate ListUpdates::takePending() {
  BatchUpdate batch = std::move(pending_);
  pending_ = BatchUpdate{};
  return batch;
}

void ListUpdates::record(UpdateOperation operation) {
  history_.push_back(std::move(operation));
  // Drops the oldest: the 65th change pushes out the first.
  if (history_.size() > kHistoryLimit) history_.erase(history_.begin());
}

void ListUpdates::recordAll(const BatchUpdate& batch) {
  for (auto& op : batch.operations()) record(op);
}

}  // namespace kit
