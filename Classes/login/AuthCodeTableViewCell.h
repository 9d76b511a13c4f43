#pragma once
// The captcha row of the shopping-account binding form: the captcha
// picture, a label and a text field from the interface file
// "AuthCodeTableViewCell" (also the reuse identifier); the form fills them.
//
// The cell's content view owns the views (the outlets are weak). Main
// thread only.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
class TextField;
}  // namespace kit

class AuthCodeTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNibName = "AuthCodeTableViewCell";

  // Registers the interface file; idempotent.
  static void registerNib();
  // A cell made from the interface file (awakeFromNib has run).
  static std::shared_ptr<AuthCodeTableViewCell> loadFromNib();

  AuthCodeTableViewCell();

  // The label in "#666666".
  void awakeFromNib();
  void setSelected_animated(bool on, bool animated) override;

  std::shared_ptr<kit::ImageView> authImageView() const { return authImageView_.lock(); }
  std::shared_ptr<kit::Label> authCodeLabel() const { return authCodeLabel_.lock(); }
  std::shared_ptr<kit::TextField> authCodeTextField() const { return authCodeTextField_.lock(); }

 private:
  std::weak_ptr<kit::ImageView> authImageView_;
  std::weak_ptr<kit::Label> authCodeLabel_;
  std::weak_ptr<kit::TextField> authCodeTextField_;
};
