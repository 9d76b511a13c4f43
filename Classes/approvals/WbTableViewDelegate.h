#pragma once
// What the multi-level table (WbMultistageTableView) tells and asks its
// owner: sizes and header views (nullopt or null when not implemented),
// taps, and the opening and closing of groups and rows. All optional;
// every call passes the table first. Main thread only.
#include <memory>
#include <optional>

#include "ui/IndexPath.h"

namespace kit {
class View;
}

class WbMultistageTableView;

class WbTableViewDelegate {
 public:
  virtual ~WbTableViewDelegate() = default;
  virtual std::optional<double> mTableView_heightForRowAtIndexPath(WbMultistageTableView& table, kit::IndexPath path) {
    return std::nullopt;
  }
  virtual std::optional<double> mTableView_heightForOpenCellAtIndexPath(WbMultistageTableView& table,
                                                                        kit::IndexPath path) {
    return std::nullopt;
  }
  virtual std::optional<double> mTableView_heightForHeaderInSection(WbMultistageTableView& table, long section) {
    return std::nullopt;
  }
  virtual std::shared_ptr<kit::View> mTableView_viewForHeaderInSection(WbMultistageTableView& table, long section) {
    return nullptr;
  }
  virtual void mTableView_didSelectHeaderAtSection(WbMultistageTableView& table, long section) {}
  virtual void mTableView_didSelectRowAtIndexPath(WbMultistageTableView& table, kit::IndexPath path) {}
  virtual void mTableView_willOpenHeaderAtSection(WbMultistageTableView& table, long section) {}
  virtual void mTableView_willCloseHeaderAtSection(WbMultistageTableView& table, long section) {}
  virtual void mTableView_willOpenCellAtIndexPath(WbMultistageTableView& table, kit::IndexPath path) {}
  virtual void mTableView_willCloseCellAtIndexPath(WbMultistageTableView& table, kit::IndexPath path) {}
};
