#pragma once
// The system-message list (type "01"): rows of title, time and text, 93
// points high; tapping a row does nothing. Opened from the message centre
// and from a tapped push of type "01". See MesgCenterListViewController.
#include <memory>
#include <optional>
#include <string>

#include "home/MesgCenterListViewController.h"

class MesgCenterOfSystemViewController : public MesgCenterListViewController {
 public:
  static constexpr const char* kNibName = "MesgCenterOfSystemViewController";
  static std::shared_ptr<MesgCenterOfSystemViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  MesgCenterOfSystemViewController();

  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  const std::shared_ptr<kit::TableView>& systemMesgTab() const { return tableView(); }
  const kit::Value& sysMesArry() const { return messages(); }

 protected:
  double rowHeight() const override { return 93; }
};
