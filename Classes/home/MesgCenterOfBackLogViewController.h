#pragma once
// The to-do message list (type "02"): rows 120 points high whose detail
// button opens the to-do list (a "reqId" shorter than 3 characters) or
// that approval's detail. See MesgCenterListViewController.
#include <memory>
#include <optional>
#include <string>

#include "home/MesgCenterListViewController.h"

namespace kit {
class Control;
}

class MesgCenterOfBackLogViewController : public MesgCenterListViewController {
 public:
  static constexpr const char* kNibName = "MesgCenterOfBackLogViewController";
  static constexpr const char* kReuseIdentifier = "blmesgcell";
  static std::shared_ptr<MesgCenterOfBackLogViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  MesgCenterOfBackLogViewController();

  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  // The detail button of a row.
  void goToBlMesDetail(kit::Control& sender);

  const std::shared_ptr<kit::TableView>& blMesgCenterTab() const { return tableView(); }
  const kit::Value& mesBLArry() const { return messages(); }

 protected:
  double rowHeight() const override { return 120; }
};
