#pragma once
// A row of the news overview and of the messages: the type's picture, the
// type name, the date and the newest title. Main thread only.
#include <memory>

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableViewCell.h"

class SystemInformationTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "benefituse";
  SystemInformationTableViewCell();
  static std::shared_ptr<SystemInformationTableViewCell> loadFromNib();
  void layoutSubviews() override;

  const std::shared_ptr<kit::ImageView>& systemImageV() const { return systemImageV_; }
  const std::shared_ptr<kit::Label>& systemIndex() const { return systemIndex_; }
  const std::shared_ptr<kit::Label>& systemTime() const { return systemTime_; }
  const std::shared_ptr<kit::Label>& systemNewsTitle() const { return systemNewsTitle_; }

 private:
  std::shared_ptr<kit::ImageView> systemImageV_;
  std::shared_ptr<kit::Label> systemIndex_, systemTime_, systemNewsTitle_;
};
