#pragma once
// One of the employee's bookings as nine labelled lines under the room's
// name (the title): booker, topic, participants, start, end, the room's
// equipment as icons, position, when it was booked and its status. Made by
// my bookings from a dictionary that holds every value; it sends nothing
// and offers no action. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class KLORoomBookedDeailViewController : public kit::ViewController,
                                         public kit::TableViewDataSource,
                                         public kit::TableViewDelegate {
 public:
  static constexpr int kValueTag = 1002;
  static constexpr long kEquipmentRow = 5;

  KLORoomBookedDeailViewController() = default;
  static void registerClass();
  static std::shared_ptr<KLORoomBookedDeailViewController> initWithDataDictionary(const kit::Value& dictionary);

  void viewDidLoad() override;
  // One equipment icon: its picture with the title under it.
  void addCustomViewWithFrame_imageName_title_onView(const kit::Rect& frame, const std::string& imageName,
                                                     const std::string& title, kit::View& parent);

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const kit::Value& dataDic() const { return dataDic_; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  const std::vector<std::string>& contentArray() const { return contentArray_; }
  const std::shared_ptr<kit::TableView>& tableView() const { return tableView_; }

 private:
  kit::Value dataDic_;
  std::vector<std::string> titleArray_;
  std::vector<std::string> contentArray_;
  std::shared_ptr<kit::TableView> tableView_;
};
