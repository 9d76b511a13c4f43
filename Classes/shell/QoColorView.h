#pragma once
// A Qo click view that fills its rectangle with one colour (black until
// set). Main thread only.
#include "shell/QoClickView.h"
#include "ui/Color.h"

class QoColorView : public QoClickView {
 public:
  QoColorView();
  explicit QoColorView(const kit::Rect& frame);

  const kit::Color& qoColor() const { return qoColor_; }
  void setQoColor(const kit::Color& color);

  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;

 protected:
  void setSelf();

 private:
  kit::Color qoColor_ = kit::Color::black();
};
