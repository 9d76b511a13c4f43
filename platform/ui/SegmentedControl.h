#pragma once
// A row of segments with titles or pictures, one of them selected (or none,
// kNoSegment). A tap on an enabled segment selects it and sends
// value-changed when the selection changed (momentary controls send it
// every time and keep nothing selected). Setting the index from code sends
// nothing. Drawn in the tint colour. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/AttributedString.h"
#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/Image.h"

namespace kit {

class SegmentedControl : public Control {
 public:
  static constexpr int kNoSegment = -1;

  SegmentedControl();
  explicit SegmentedControl(const std::vector<std::string>& titles);
  explicit SegmentedControl(const Rect& frame);

  int numberOfSegments() const { return static_cast<int>(segments_.size()); }
  int selectedSegmentIndex() const { return selected_; }
  // Out of range selects nothing.
  void setSelectedSegmentIndex(int index);
  bool isMomentary() const { return momentary_; }
  void setMomentary(bool on) { momentary_ = on; }

  void insertSegmentWithTitle_atIndex_animated(const std::string& title, int index, bool animated = false);
  void insertSegmentWithImage_atIndex_animated(std::shared_ptr<Image> image, int index, bool animated = false);
  void removeSegmentAtIndex_animated(int index, bool animated = false);
  void removeAllSegments();
  void setTitle_forSegmentAtIndex(std::optional<std::string> title, int index);
  std::optional<std::string> titleForSegmentAtIndex(int index) const;
  void setImage_forSegmentAtIndex(std::shared_ptr<Image> image, int index);
  std::shared_ptr<Image> imageForSegmentAtIndex(int index) const;
  void setEnabled_forSegmentAtIndex(bool enabled, int index);
  bool isEnabledForSegmentAtIndex(int index) const;
  // 0: the segments share the width equally.
  void setWidth_forSegmentAtIndex(double width, int index);
  double widthForSegmentAtIndex(int index) const;

  const Font& font() const { return font_; }
  void setFont(const Font& font) { font_ = font; setNeedsDisplay(); }
  // The title colour of the normal or the selected segments (the text
  // attributes' foreground colour; the rest is not used). Unset: the tint
  // for normal, white for selected.
  void setTitleTextAttributes_forState(const TextAttributes& attributes, unsigned state);
  // Where segment index lies in the bounds; the segment under a point.
  Rect rectForSegmentAtIndex(int index) const;
  int segmentIndexAtPoint(Point p) const;

  Size sizeThatFits(Size size) const override;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;
  // The selected segment's title colour: never the fill's own colour.
  Color selectedTitleColor() const;
  void endTrackingWithTouch(const Touch& touch) override;

 private:
  struct Segment {
    std::optional<std::string> title;
    std::shared_ptr<Image> image;
    bool enabled = true;
    double width = 0;
  };
  bool valid(int index) const { return index >= 0 && index < numberOfSegments(); }
  std::vector<Segment> segments_;
  int selected_ = kNoSegment;
  bool momentary_ = false;
  Font font_ = Font::systemFontOfSize(13);
  std::optional<Color> normalTitleColor_, selectedTitleColor_;
};

}  // namespace kit
