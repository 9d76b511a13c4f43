#pragma once
// A batch of section and row changes to a sectioned list (a table or a
// collection), checked against the data source's counts after the change
// the way the phone checks them, and the map from the places before the
// change to those after it.
//
// As on the phone, deletions and reloads name places before the batch and
// insertions name places after it. A plain value, main thread only.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/IndexPath.h"

namespace kit {

// How a table animates a change; recorded with the change, and otherwise
// only a look.
enum class TableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic = 100 };

struct UpdateOperation {
  enum class Kind { ReloadData, InsertSections, DeleteSections, ReloadSections, InsertRows, DeleteRows, ReloadRows };
  Kind kind = Kind::ReloadData;
  std::vector<long> sections;
  std::vector<IndexPath> indexPaths;
  TableViewRowAnimation animation = TableViewRowAnimation::None;
};

class BatchUpdate {
 public:
  void add(UpdateOperation operation);
  bool empty() const { return operations_.empty(); }
  const std::vector<UpdateOperation>& operations() const { return operations_; }

  // before: rows per section before the batch; after: what the data source
  // answers now. The error text when they do not agree with the batch (or
  // the batch names a place that does not exist), nullopt when they do.
  std::optional<std::string> validate(const std::vector<long>& before, const std::vector<long>& after) const;

  // Where a section or a row of before is after a valid batch; nullopt for
  // one deleted or reloaded (a reloaded row is asked for afresh).
  std::optional<long> newSection(long oldSection) const;
  std::optional<IndexPath> newPlace(IndexPath old) const;

 private:
  std::vector<UpdateOperation> operations_;
  std::set<long> deletedSections_, insertedSections_, reloadedSections_;
  std::map<long, std::set<long>> deletedRows_;   // by section before
  std::map<long, std::set<long>> insertedRows_;  // by section after
  std::set<IndexPath> reloadedRows_;
};

}  // namespace kit
