#pragma once
// What the two reminder screens of the notification settings share: the
// table filling the screen, of which the screen is the data source and
// delegate, and a save each time the screen disappears. When the opener
// could not load the settings (setSaveChangedOnly), the values it gave are
// stand-ins, so a screen's save sends only what the user changed there.
// Everything runs on the main thread.
#include <memory>

#include "ui/TableView.h"
#include "ui/ViewController.h"

class NotificationSettingViewController : public kit::ViewController,
                                          public kit::TableViewDataSource,
                                          public kit::TableViewDelegate {
 public:
  void loadView() override;
  void viewWillDisappear(bool animated) override;

  bool saveChangedOnly() const { return saveChangedOnly_; }
  void setSaveChangedOnly(bool on) { saveChangedOnly_ = on; }
  const std::shared_ptr<kit::TableView>& tableView() const { return table_; }

 protected:
  NotificationSettingViewController();
  // The screen's "msgBox/saveSetting", as it disappears.
  virtual void saveOnLeaving() = 0;

  std::shared_ptr<kit::TableView> table_;
  bool saveChangedOnly_ = false;
};
