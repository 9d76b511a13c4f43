#pragma once
// "修改手机号": the employee's mobile number in a field; the save button
// checks it (11 digits, not the current number) and sends
// "updateUserMobile"; on success the server's text shows and the page pops
// back to the profile, which reads the record again.
//
// Made from the layout "ChangePhoneNumPage" for each push; the request's
// blocks hold the page until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/Nib.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

class ChangePhoneNumPage : public kit::ViewController, public kit::NibOwner {
 public:
  static constexpr const char* kNibName = "ChangePhoneNumPage";
  static constexpr std::size_t kNumberLength = 11;

  static void registerClass();
  static std::shared_ptr<ChangePhoneNumPage> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                    const std::optional<std::string>& bundle);
  ChangePhoneNumPage();

  void loadView() override;
  void viewDidLoad() override;

  // The save button's action: savePhoneNum.
  void saveNewPhoneNum();
  void savePhoneNum();
  // Alerts "请输入正确的手机号" and answers no unless the text is 11 digits.
  bool isAPhoneNumber(const std::string& text);
  // Nothing but the digits 0 to 9 (the empty text included).
  static bool isNumText(const std::string& text);
  void tapBG();

  const std::string& phoneNumStr() const { return phoneNumStr_; }
  void setPhoneNumStr(std::string number) { phoneNumStr_ = std::move(number); }
  const std::shared_ptr<kit::TextField>& phoneNumTF() const { return phoneNumTF_; }
  void setPhoneNumTF(std::shared_ptr<kit::TextField> field) { phoneNumTF_ = std::move(field); }

 private:
  std::shared_ptr<ChangePhoneNumPage> me();
  void sendNumber(const std::string& number);
  void hideProgress();

  std::string phoneNumStr_;
  std::shared_ptr<kit::TextField> phoneNumTF_;
};
