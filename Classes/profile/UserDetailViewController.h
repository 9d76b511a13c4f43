#pragma once
// "个人信息": the signed-in employee's directory record ("getUserByErp",
// read again each time the screen comes into view), the head picture
// changed through the picker and the numbered upload, and the way to the
// phone-number page (open only once a record has arrived).
//
// Made with a plain initialiser, which loads the layout named after the
// class (the table). The request blocks hold the screen until they have
// run; the upload's result list is observed only while the screen is in
// view, and leaving the screen cancels the upload. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "device/ImagePickerController.h"
#include "foundation/Value.h"
#include "ui/ActionSheet.h"
#include "ui/Nib.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class Image;
}

class UserDetailViewController : public kit::ViewController,
                                 public kit::NibOwner,
                                 public NetworkDelegate,
                                 public kit::TableViewDataSource,
                                 public kit::TableViewDelegate,
                                 public kit::ActionSheetDelegate,
                                 public kit::ImagePickerControllerDelegate {
 public:
  static constexpr const char* kNibName = "UserDetailViewController";
  static constexpr const char* kReuseIdentifier = "benefituse";
  static constexpr const char* kPictureName = "pic.png";
  static constexpr double kSavedPictureWidth = 320;

  // The layout's builder and the class by name ("init" loads the layout).
  static void registerClass();
  static std::shared_ptr<UserDetailViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                          const std::optional<std::string>& bundle);
  UserDetailViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void getUserInfoDetail();
  // 0 the album, 1 the camera.
  void chooseImage(long index);
  static double heightForString_fontSize_andWidth(const std::string& text, double fontSize, double width);
  static std::string chectContentStr(const kit::Value& value);
  void baseHide(const std::string& pace) override;

  // ---- table
  long numberOfSectionsInTableView(kit::TableView&) override { return 2; }
  long tableView_numberOfRowsInSection(kit::TableView&, long section) override { return section == 0 ? 3 : 4; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) override;
  double tableView_heightForHeaderInSection(kit::TableView&, long section) override { return section == 0 ? 25 : 12.5; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 0.1; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- the picture sheet and the picker
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;
  void imagePickerController_didFinishPickingMediaWithInfo(kit::ImagePickerController& picker,
                                                           const kit::ImagePickerInfo& info) override;
  void imagePickerControllerDidCancel(kit::ImagePickerController& picker) override;

  // ---- accessors
  const std::shared_ptr<kit::TableView>& userDetailTab() const { return userDetailTab_; }
  void setUserDetailTab(std::shared_ptr<kit::TableView> table) { userDetailTab_ = std::move(table); }
  const kit::Value& detailInfoDic() const { return detailInfoDic_; }
  bool errorFlag() const { return errorFlag_; }
  const std::shared_ptr<NetworkRequest>& netRequest() const { return netRequest_; }
  const std::shared_ptr<kit::Image>& newImage1() const { return newImage1_; }

 private:
  std::shared_ptr<UserDetailViewController> me();
  void recordArrived(const kit::Value& reply);
  void headPictureAnswered();
  void hideMessages();
  void toast(int style, const std::string& text, int seconds);
  void startObserving();
  void stopObserving();
  void openPhonePage();
  std::string recordValue(const char* key) const;

  std::shared_ptr<kit::TableView> userDetailTab_;
  kit::Value detailInfoDic_ = kit::Value::dictionary();
  // The content of the last reply that carried a record: what the rows
  // show, so a later refusal does not blank a profile already on screen.
  kit::Value shownRecord_ = kit::Value::dictionary();
  bool errorFlag_ = true;
  std::shared_ptr<NetworkRequest> netRequest_;
  std::shared_ptr<kit::Image> newImage1_;
  bool observing_ = false;
  NetworkRequest::Results::Token iconToken_ = 0;
};
