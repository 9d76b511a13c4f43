/*
 * Collects section and row changes, checks them against the counts before and after, and maps old
 * places to new ones. The add method sorts the places of an operation into ordered sets, and the
 * check and the mapping both work from those sets. Deletions are taken off first, in the old
 * numbering, and insertions are stepped past afterwards, in the new numbering. The mapping does no
 * range checks of its own, so it expects a batch that validate has accepted.
 */
#include "ui/BatchUpdate.h"

#include <algorithm>

namespace kit {

namespace {

std::string n(long v) { return std::to_string(v); }

// Counts the values strictly below limit: {1, 2, 5} with limit 5 gives 2.
long countBelow(const std::set<long>& values, long limit) {
  return static_cast<long>(std::distance(values.begin(), values.lower_bound(limit)));
}

// Moves an index past every insertion at or before it (insertions ascending).
long pastInsertions(long index, const std::set<long>& inserted) {
  // Ascending order matters because one step can bring the next insertion into reach: index 1 with
  // {0, 2} becomes 2 at the first insertion and 3 at the second.
  for (long at : inserted)
    if (at <= index) ++index;
  return index;
}

}  // namespace

// The sets drop duplicates, so a section deleted twice counts once in validate. ReloadData adds no
// places, but it still makes the batch non-empty.
void BatchUpdate::add(UpdateOperation op) {
  using Kind = UpdateOperation::Kind;
  switch (op.kind) {
    case Kind::InsertSections: insertedSections_.insert(op.sections.begin(), op.sections.end()); break;
    case Kind::DeleteSections: deletedSections_.insert(op.sections.begin(), op.sections.end()); break;
    case Kind::ReloadSections: reloadedSections_.insert(op.sections.begin(), op.sections.end()); break;
    case Kind::InsertRows:
      for (auto& p : op.indexPaths) insertedRows_[p.section].insert(p.row);
      break;
    case Kind::DeleteRows:
      for (auto& p : op.indexPaths) deletedRows_[p.section].insert(p.row);
      break;
    case Kind::ReloadRows: reloadedRows_.insert(op.indexPaths.begin(), op.indexPaths.end()); break;
    case Kind::ReloadData: break;
  }
  // Comes last because the move may empty the vectors that the switch reads.
  operations_.push_back(std::move(op));
}

std::optional<std::string> BatchUpdate::validate(const std::vector<long>& before, const std::vector<long>& after) const {
  const long oldCount = static_cast<long>(before.size()), newCount = static_cast<long>(after.size());
  for (long s : deletedSections_)
    if (s < 0 || s >= oldCount) return "attempt to delete section " + n(s) + ", but there are only " + n(oldCount) + " sections before the update";
  for (long s : reloadedSections_)
    if (s < 0 || s >= oldCount) return "attempt to reload section " + n(s) + ", but there are only " + n(oldCount) + " sections before the update";
  for (long s : insertedSections_)
    if (s < 0 || s >= newCount) return "attempt to insert section " + n(s) + ", but there are only " + n(newCount) + " sections after the update";
  // Uses set sizes, so it relies on the range checks above: 3 sections with 1 deleted and 2
  // inserted must give 4.
  const long expected = oldCount - static_cast<long>(deletedSections_.size()) + static_cast<long>(insertedSections_.size());
  if (expected != newCount)
    return "invalid number of sections: " + n(newCount) + " after the update must be " + n(oldCount) + " before it plus " +
           n(static_cast<long>(insertedSections_.size())) + " inserted minus " + n(static_cast<long>(deletedSections_.size())) + " deleted";

  // The test on s has to stay ahead of before[s], which is indexed unchecked. Rows of a section
  // that the same batch deletes are refused too.
  for (auto& [s, rows] : deletedRows_) {
    if (s < 0 || s >= oldCount || deletedSections_.count(s)) return "attempt to delete rows from section " + n(s) + ", which does not exist before the update";
    for (long r : rows)
      if (r < 0 || r >= before[s]) return "attempt to delete row " + n(r) + " from section " + n(s) + ", which has only " + n(before[s]) + " rows before the update";
  }
  for (auto& p : reloadedRows_)
    if (p.section < 0 || p.section >= oldCount || p.row < 0 || p.row >= before[p.section])
      return "attempt to reload row " + p.description() + ", which does not exist before the update";

  // The old section behind each new one that was not inserted.
  std::map<long, long> oldFor;
  // Deleted sections yield nullopt and get no entry, so a new section missing from the map is an
  // inserted one.
  for (long os = 0; os < oldCount; ++os)
    if (auto ns = newSection(os)) oldFor[*ns] = os;
  for (auto& [s, rows] : insertedRows_) {
    if (s < 0 || s >= newCount) return "attempt to insert rows into section " + n(s) + ", but there are only " + n(newCount) + " sections after the update";
    for (long r : rows)
      if (r < 0 || r >= after[s]) return "attempt to insert row " + n(r) + " into section " + n(s) + ", which has only " + n(after[s]) + " rows after the update";
  }
  for (long ns = 0; ns < newCount; ++ns) {
    auto it = oldFor.find(ns);
    if (it == oldFor.end()) continue;  // an inserted section takes what it gets
    const long os = it->second;
    // A reloaded section is asked for afresh, so its row count may change by any amount.
    if (reloadedSections_.count(os)) continue;
    auto del = deletedRows_.find(os);
    auto ins = insertedRows_.find(ns);
    const long deleted = del == deletedRows_.end() ? 0 : static_cast<long>(del->second.size());
    const long inserted = ins == insertedRows_.end() ? 0 : static_cast<long>(ins->second.size());
    // With 5 rows before, 2 deleted and 1 inserted, the new count has to be 4.
    if (before[os] - deleted + inserted != after[ns])
      return "invalid number of rows in section " + n(ns) + ": " + n(after[ns]) + " after the update must be " + n(before[os]) +
             " before it plus " + n(inserted) + " inserted minus " + n(deleted) + " deleted";
  }
  return std::nullopt;
}

// Old section 4 with {1, 2} deleted drops to 2; with {0} inserted it then ends at 3.
std::optional<long> BatchUpdate::newSection(long old) const {
  if (deletedSections_.count(old)) return std::nullopt;
  return pastInsertions(old - countBelow(deletedSections_, old), insertedSections_);
}

std::optional<IndexPath> BatchUpdate::newPlace(IndexPath old) const {
  auto ns = newSection(old.section);
  if (!ns || reloadedSections_.count(old.section) || reloadedRows_.count(old)) return std::nullopt;
  long row = old.row;
  // Row deletions are looked up by the old section and insertions by the new one, matching the
  // numbering each was given in. Row 3 with row 1 deleted and row 0 inserted goes to 2 and back to
  // 3.
  if (auto del = deletedRows_.find(old.section); del != deletedRows_.end()) {
    if (del->second.count(row)) return std::nullopt;
    row -= countBelow(del->second, row);
  }
  if (auto ins = insertedRows_.find(*ns); ins != insertedRows_.end()) row = pastInsertions(row, ins->second);
  return IndexPath{*ns, row};
}

}  // namespace kit
