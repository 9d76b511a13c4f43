#include "shell/QoListBoxItem.h"

#include "ui/Color.h"

QoListBoxItem::QoListBoxItem() { setSelf(); }

QoListBoxItem::QoListBoxItem(const kit::Rect& frame) : QoCheckImageView(frame) { setSelf(); }

void QoListBoxItem::setSelf() {
  auto label = std::make_shared<kit::Label>(kit::Rect(0, 0, 10, 10));
  label->setBackgroundColor(kit::Color::clear());
  label->setTextAlignment(kit::TextAlignment::Center);
  setLabel(std::move(label));
}

void QoListBoxItem::adjustLabel() {
  if (label_) label_->setFrame(bounds());
}

void QoListBoxItem::setName(const std::string& name) {
  name_ = name;
  if (label_) label_->setText(name);
  adjustLabel();
}

void QoListBoxItem::setLabel(std::shared_ptr<kit::Label> label) {
  if (label_ == label) return;
  if (label_) label_->removeFromSuperview();
  label_ = std::move(label);
  if (label_) addSubview(label_);
}

void QoListBoxItem::setFrame(const kit::Rect& frame) {
  QoCheckImageView::setFrame(frame);
  adjustLabel();
}
