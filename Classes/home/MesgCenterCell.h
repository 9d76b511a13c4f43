#pragma once
// One row of the message centre: the type's icon, name, latest text, time
// and unread mark (a red dot). Built as its interface file "MesgCenterCell"
// lays it out; reused under "mesgCenterReuse".
//
// The cell owns its subviews; the outlets are weak references into them.
// Main thread only.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class MesgCenterCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "mesgCenterReuse";
  static constexpr double kUnreadSide = 15;

  // The first object of the interface file: a new cell, awake.
  static std::shared_ptr<MesgCenterCell> loadFromNib();
  MesgCenterCell();

  std::shared_ptr<kit::ImageView> mesgCenterTypeLogoImg() const { return logo_.lock(); }
  std::shared_ptr<kit::Label> mesgCenterTypaNameLab() const { return name_.lock(); }
  std::shared_ptr<kit::Label> mesCenterTypeSubTitLab() const { return subtitle_.lock(); }
  std::shared_ptr<kit::ImageView> unReadImg() const { return unread_.lock(); }
  std::shared_ptr<kit::Label> mesgCenterTypeDateLab() const { return date_.lock(); }

  void layoutSubviews() override;

 private:
  // Rounds the unread mark into a red dot.
  void awakeFromNib();

  std::weak_ptr<kit::ImageView> logo_;
  std::weak_ptr<kit::Label> name_;
  std::weak_ptr<kit::Label> subtitle_;
  std::weak_ptr<kit::ImageView> unread_;
  std::weak_ptr<kit::Label> date_;
};
