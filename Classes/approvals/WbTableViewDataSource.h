#pragma once
// What the multi-level table (WbMultistageTableView) asks of its owner for
// its groups, rows and cells. An optional operation answers nullopt (or
// null) when the owner does not implement it; implementing
// numberOfSectionsInTableView puts the table in grouped mode. Every call
// passes the table first. Main thread only.
#include <memory>
#include <optional>

#include "ui/IndexPath.h"

namespace kit {
class TableViewCell;
class View;
}  // namespace kit

class WbMultistageTableView;

class WbTableViewDataSource {
 public:
  virtual ~WbTableViewDataSource() = default;
  virtual long mTableView_numberOfRowsInSection(WbMultistageTableView& table, long section) = 0;
  virtual std::shared_ptr<kit::TableViewCell> mTableView_cellForRowAtIndexPath(WbMultistageTableView& table,
                                                                               kit::IndexPath indexPath) = 0;
  virtual std::optional<long> numberOfSectionsInTableView(WbMultistageTableView& table) { return std::nullopt; }
  virtual std::shared_ptr<kit::View> mTableView_openCellForRowAtIndexPath(WbMultistageTableView& table,
                                                                         kit::IndexPath indexPath) {
    return nullptr;
  }
};
