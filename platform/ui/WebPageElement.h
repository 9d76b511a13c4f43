#pragma once
// A link or button of a page shown by the page engine, mirrored at its place
// over the web view: it reads as the element's text to whatever finds views
// by text, draws nothing (the page's picture shows the element), and hands
// its touches on to the web view, which clicks the page there.
#include "ui/Label.h"

namespace kit {

class WebPageElement : public Label {
 public:
  using Label::Label;
  bool drawsItself() const override { return false; }
  void drawRect(GraphicsContext&, const Rect&) override {}
};

}  // namespace kit
