#pragma once
// The picker's search-result row: the work place's name, its city, and a
// location pin its user shows for the located city.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class WorkplaceSearchTableViewCell : public kit::TableViewCell {
 public:
  static constexpr double kHeight = 56;
  explicit WorkplaceSearchTableViewCell(const std::string& reuseIdentifier);
  static std::shared_ptr<WorkplaceSearchTableViewCell> make(const std::string& reuseIdentifier);

  const std::shared_ptr<kit::Label>& name() const { return name_; }
  const std::shared_ptr<kit::Label>& city() const { return city_; }
  const std::shared_ptr<kit::ImageView>& dingWeiImageV() const { return dingWeiImageV_; }

 private:
  std::shared_ptr<kit::Label> name_, city_;
  std::shared_ptr<kit::ImageView> dingWeiImageV_;
};
