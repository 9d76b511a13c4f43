#pragma once
// The list box's pop-up content: the items lie on it one under the other,
// it draws the grey separator lines between them, and a touch on it chooses
// the item under the finger and closes the pop-up. It refers to its list
// box weakly (the box owns it). Main thread only.
#include <memory>

#include "ThirdFrame/KTLOShare/QoShareView.h"

class QoListBox;

class QoListBoxContentView : public QoShareView {
 public:
  QoListBoxContentView();
  explicit QoListBoxContentView(const kit::Rect& frame);

  // A row's height and the separator's width; the lines lie between rows.
  double skipHeight() const { return skipHeight_; }
  void setSkipHeight(double height);
  double lineHeight() const { return lineHeight_; }
  void setLineHeight(double height);
  std::shared_ptr<QoListBox> listBox() const { return listBox_.lock(); }
  void setListBox(std::weak_ptr<QoListBox> listBox) { listBox_ = std::move(listBox); }

  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;
  void touchesEnded(const std::vector<kit::Touch>& touches) override;

 protected:
  void setSelf();

 private:
  double skipHeight_ = 35;
  double lineHeight_ = 1;
  std::weak_ptr<QoListBox> listBox_;
};
