#pragma once
// One row of the list box's pop-up: a two-state picture (the normal and
// selected backgrounds) with the item's code (value) and its text (name),
// shown by a clear label laid over the row. Main thread only.
//
// The list box's item protocol of the same name has this class as its only
// adopter, so its operations live here.
#include <memory>
#include <optional>
#include <string>

#include "shell/QoCheckImageView.h"
#include "ui/Label.h"

class QoListBoxItem : public QoCheckImageView {
 public:
  QoListBoxItem();
  explicit QoListBoxItem(const kit::Rect& frame);

  // Lays the label over the whole row.
  void adjustLabel();

  const std::optional<std::string>& value() const { return value_; }
  void setValue(std::optional<std::string> value) { value_ = std::move(value); }
  // The label's text; setting it re-lays out the label.
  const std::string& name() const { return name_; }
  void setName(const std::string& name);
  const std::shared_ptr<kit::Label>& label() const { return label_; }
  void setLabel(std::shared_ptr<kit::Label> label);

  void setFrame(const kit::Rect& frame) override;
  void layoutSubviews() override { adjustLabel(); }

 protected:
  void setSelf();

 private:
  std::optional<std::string> value_;
  std::string name_;
  std::shared_ptr<kit::Label> label_;
};
