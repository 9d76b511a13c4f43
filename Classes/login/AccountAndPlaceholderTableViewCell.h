#pragma once
// The account and password rows of the shopping-account binding form: a
// label and a text field from the interface file
// "AccountAndPlaceholderTableViewCell" (also the reuse identifier); the
// form fills in the texts, placeholders, tags and delegates.
//
// The cell's content view owns both views (the outlets are weak). Main
// thread only.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
class TextField;
}  // namespace kit

class AccountAndPlaceholderTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNibName = "AccountAndPlaceholderTableViewCell";

  // Registers the interface file; idempotent.
  static void registerNib();
  // A cell made from the interface file (awakeFromNib has run).
  static std::shared_ptr<AccountAndPlaceholderTableViewCell> loadFromNib();

  AccountAndPlaceholderTableViewCell();

  // The label in "#666666"; on a screen 736 points tall the label at
  // (17, 12, 61, 29) and the field at (79, 12, 291, 29).
  void awakeFromNib();
  void setSelected_animated(bool on, bool animated) override;

  std::shared_ptr<kit::Label> AccountLabel() const { return AccountLabel_.lock(); }
  std::shared_ptr<kit::TextField> AccoutntTextField() const { return AccoutntTextField_.lock(); }

 private:
  std::weak_ptr<kit::Label> AccountLabel_;
  std::weak_ptr<kit::TextField> AccoutntTextField_;
};
