#pragma once
// "员工信息": one colleague's card from the address book's person record
// (photo, name, department, position, ERP account, mobile number, e-mail);
// no request. A tap on the mobile line calls the number, on the e-mail
// line writes a new mail. Made per opened match, released when popped.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "shell/FatherViewController.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TextView.h"

class AdressDetailViewController : public FatherViewController {
 public:
  static constexpr const char* kCardFormat = "部门:  %@\n岗位:  %@\nERP:  %@\n手机:  %@\n邮箱:  %@";

  AdressDetailViewController();
  // The person record; set before the view loads.
  void setPa(const kit::Value& record) { pa_ = record; }
  const kit::Value& pa() const { return pa_; }

  void viewDidLoad() override;
  void back();
  void lookPhoto();
  // The card's line (0 the department to 4 the e-mail) drawn under a point
  // of the text view, however the values wrap; none below the card.
  std::optional<std::size_t> cardLineAt(kit::Point point) const;
  // A tap on a card line: the mobile line calls, the e-mail line writes a mail.
  void tapCardLine(std::size_t line);

  const std::shared_ptr<kit::ImageView>& PeopleImageImg() const { return PeopleImageImg_; }
  const std::shared_ptr<kit::Label>& NameLab() const { return NameLab_; }
  const std::shared_ptr<kit::TextView>& DeatilInfoTextView() const { return DeatilInfoTextView_; }
  const std::string& detailStr() const { return detailStr_; }

 private:
  std::string value(const char* key) const;
  kit::Value pa_;
  std::shared_ptr<kit::ImageView> PeopleImageImg_, line_;
  std::shared_ptr<kit::Label> NameLab_;
  std::shared_ptr<kit::TextView> DeatilInfoTextView_;
  std::string detailStr_;
};
