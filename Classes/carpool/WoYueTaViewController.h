#pragma once
// "Ta的信息": the card of the employee behind a car-pool entry, fetched by
// ERP id with "getUserByErpList" each time the page has appeared: photo,
// name and a text block with department, position, ERP id, mobile and
// e-mail, whose number and address open the system's call and mail.
//
// Made from the interface file "WoYueTaViewController"; the opener sets
// erpCode. Without one nothing is asked and the empty tip shows. Every
// request takes a token of its own, a retry too. A request's blocks hold
// the page until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/KTLOSealedFormExchange.h"
#include "ui/Nib.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class WoYueTaViewController : public kit::ViewController, public kit::NibOwner, public kit::TextViewDelegate {
 public:
  static constexpr const char* kNibName = "WoYueTaViewController";
  static constexpr const char* kDetailFormat = "部门:  %@\n岗位:  %@\nERP:  %@\n手机:  %@\n邮箱:  %@";

  static void registerClass();
  static std::shared_ptr<WoYueTaViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                       const std::optional<std::string>& bundle);
  WoYueTaViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void TaTokenRequest();
  void TaRequest();
  void setValues(const std::string& detail);
  void lookPhoto();

  const std::optional<std::string>& erpCode() const { return erpCode_; }
  void setErpCode(std::optional<std::string> erp) { erpCode_ = std::move(erp); }
  std::shared_ptr<kit::ImageView> PeopleImageImg() const { return photo_.lock(); }
  std::shared_ptr<kit::Label> NameLab() const { return name_.lock(); }
  std::shared_ptr<kit::TextView> DeatilInfoTextView() const { return text_.lock(); }
  const std::optional<std::string>& detailStr() const { return detailStr_; }
  // The person's fields from the last answer.
  std::optional<std::string> realName, organizationName, positionName, mobile, email, userName, photoUrl;

 private:
  friend struct WoYueTaInterfaceFile;
  std::shared_ptr<WoYueTaViewController> selfPage() { return selfAs<WoYueTaViewController>(); }
  void failed(const std::string& code);
  void showPlaceholder();

  std::optional<std::string> erpCode_;
  std::optional<std::string> token_;
  std::optional<std::string> detailStr_;
  std::shared_ptr<kit::ImageView> line_;
  std::shared_ptr<KTLOSealedFormExchange::Slot> tokenSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::shared_ptr<KTLOSealedFormExchange::Slot> requestSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::weak_ptr<kit::ImageView> photo_;
  std::weak_ptr<kit::Label> name_;
  std::weak_ptr<kit::TextView> text_;
};
