#pragma once
// The message list of one web application (type "99", the application
// `appIDOfH5`): rows 120 points high whose detail button opens that web
// application; the list request also names the application. See
// MesgCenterListViewController.
#include <memory>
#include <optional>
#include <string>

#include "home/MesgCenterListViewController.h"

namespace kit {
class Control;
}

class MesgCenterOfLosViewController : public MesgCenterListViewController {
 public:
  static constexpr const char* kNibName = "MesgCenterOfLosViewController";
  static constexpr const char* kReuseIdentifier = "losmesgcell";
  static std::shared_ptr<MesgCenterOfLosViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  MesgCenterOfLosViewController();

  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  // The detail button of a row: every row opens the same application.
  void goToH5MesDetail(kit::Control& sender);

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;

  const std::optional<std::string>& appIDOfH5() const { return appIDOfH5_; }
  void setAppIDOfH5(std::optional<std::string> id) { appIDOfH5_ = std::move(id); }
  const std::shared_ptr<kit::TableView>& losMesgCenterTab() const { return tableView(); }
  const kit::Value& mesH5Arry() const { return messages(); }

 protected:
  double rowHeight() const override { return 120; }
  void addListKeys(kit::Value& body) const override;

 private:
  std::optional<std::string> appIDOfH5_;
};
