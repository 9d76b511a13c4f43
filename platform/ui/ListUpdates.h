#pragma once
// The rows per section a list view (a table or a collection) shows, the
// changes held between the start and the outermost end of a batch, and the
// latest changes applied. A plain value owned by its view; main thread only.
#include <string>
#include <vector>

#include "ui/BatchUpdate.h"
#include "ui/IndexPath.h"

namespace kit {

class ListUpdates {
 public:
  static constexpr std::size_t kHistoryLimit = 64;

  // ---- counts
  const std::vector<long>& counts() const { return counts_; }
  void setCounts(std::vector<long> counts) { counts_ = std::move(counts); }
  long numberOfSections() const { return static_cast<long>(counts_.size()); }
  // 0 for a section that does not exist.
  long numberOfItemsInSection(long section) const;
  bool contains(IndexPath path) const;

  // ---- batches
  void begin() { ++depth_; }
  // False without a begin to end. Once no batch is open, the held changes
  // are to be applied (takePending).
  bool end();
  bool isBatching() const { return depth_ > 0; }
  // What to apply now: the change alone, or nothing while it is held.
  BatchUpdate add(UpdateOperation operation);
  BatchUpdate takePending();

  // ---- history (oldest first)
  const std::vector<UpdateOperation>& history() const { return history_; }
  void record(UpdateOperation operation);
  void recordAll(const BatchUpdate& batch);

 private:
  std::vector<long> counts_;
  int depth_ = 0;
  BatchUpdate pending_;
  std::vector<UpdateOperation> history_;
};

}  // namespace kit
