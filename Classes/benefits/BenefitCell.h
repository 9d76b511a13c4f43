#pragma once
// A row of the coupon screen: the coupon picture, a minus button, the count
// field and a plus button. Plus and minus rewrite the count ("%d"; minus
// stops at "0") and then tell the delegate which button was tapped; the
// screen reads the row from the button's tag. The delegate is weak.
// Main thread only.
#include <memory>

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"

class benefitBtnDelegate {
 public:
  virtual ~benefitBtnDelegate() = default;
  virtual void countBtnClick(kit::Button& button) = 0;
};

class BenefitCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "benefituse";

  BenefitCell();
  // The row as its layout file makes it.
  static std::shared_ptr<BenefitCell> loadFromNib();

  void addCount(kit::Button& button);
  void reduceCount(kit::Button& button);
  void layoutSubviews() override;

  void setDelegate(std::weak_ptr<benefitBtnDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<kit::ImageView>& ticketImg() const { return ticketImg_; }
  const std::shared_ptr<kit::Button>& addCountBtn() const { return addCountBtn_; }
  const std::shared_ptr<kit::TextField>& countTF() const { return countTF_; }
  const std::shared_ptr<kit::Button>& reduceCountBtn() const { return reduceCountBtn_; }

 private:
  void tellDelegate(kit::Button& button);

  std::weak_ptr<benefitBtnDelegate> delegate_;
  std::shared_ptr<kit::ImageView> ticketImg_;
  std::shared_ptr<kit::Button> addCountBtn_;
  std::shared_ptr<kit::TextField> countTF_;
  std::shared_ptr<kit::Button> reduceCountBtn_;
};
