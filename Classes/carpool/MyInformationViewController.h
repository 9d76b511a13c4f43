#pragma once
// "我的发布": every entry the user has published, offers and requests mixed
// in the server's order ("listAllSelfCarInfo"), fetched anew each time the
// screen comes into view; a row opens the user's own entry screen.
// Made from the interface file "MyInformationViewController". A request's
// blocks hold the screen until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "carpool/KTLOSealedFormExchange.h"
#include "carpool/luxianMode.h"
#include "carpool/qingqiuMode.h"
#include "ui/Nib.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class MyInformationViewController : public kit::ViewController,
                                    public kit::NibOwner,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate {
 public:
  static constexpr const char* kNibName = "MyInformationViewController";
  using Row = std::variant<std::shared_ptr<luxianMode>, std::shared_ptr<qingqiuMode>>;

  static void registerClass();
  static std::shared_ptr<MyInformationViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                             const std::optional<std::string>& bundle);
  MyInformationViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void woDeTokenRequest();
  void WoDeRequest();

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 125; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::vector<Row>& dataArray() const { return dataArray_; }
  std::shared_ptr<kit::TableView> theTableView() const { return table_.lock(); }

 private:
  friend struct MyInformationInterfaceFile;
  std::shared_ptr<MyInformationViewController> selfList() { return selfAs<MyInformationViewController>(); }
  void failed(const std::string& code);

  std::vector<Row> dataArray_;
  std::optional<std::string> token_;
  std::shared_ptr<KTLOSealedFormExchange::Slot> tokenSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::shared_ptr<KTLOSealedFormExchange::Slot> listSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::weak_ptr<kit::TableView> table_;
};
