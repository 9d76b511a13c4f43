#pragma once
// A horizontal strip of text tabs in a scroll view: the selected tab takes
// the skin colour and a short underline, the strip scrolls to keep the
// selection and its neighbours in sight, and the selection block hears the
// tapped index. Main thread only; the strip owns its tabs, its block (which
// should hold its screen weakly) and its tap recognisers, which refer back
// to it weakly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Color.h"
#include "ui/ScrollView.h"

namespace kit {
class GestureRecognizer;
class Label;
}  // namespace kit

class KLOCustomTapViewSegment : public kit::ScrollView {
 public:
  using TapBlock = std::function<void(long index)>;

  static constexpr double kUnderlineWidth = 80;
  static constexpr double kUnderlineHeight = 1.5;
  static constexpr double kSeparatorHeight = 14;
  static constexpr double kFontSize = 14;
  static constexpr const char* kSeparatorColor = "#b5b5b5";

  // Builds the strip and selects the tab at the index, or the first tab
  // when the index is not below the number of titles.
  static std::shared_ptr<KLOCustomTapViewSegment> initWithFrame_dataSource_defaultTextColor_defaultSelectedTapIndex(
      const kit::Rect& frame, std::vector<std::string> titles, const std::optional<kit::Color>& defaultTextColor,
      long defaultIndex);

  explicit KLOCustomTapViewSegment(const kit::Rect& frame);

  void setSelectedAction(TapBlock block) { tap_ = std::move(block); }
  // Gives the tab the skin colour and a new underline, takes them from the
  // tab selected before, and scrolls so that the tab and its neighbours
  // show.
  void setSelected(const std::shared_ptr<kit::Label>& label);
  // The default colour, without underline.
  void setDeSelected(const std::shared_ptr<kit::Label>& label);
  // A tab's recogniser: calls the selection block with the tab's index,
  // then selects the tab.
  void tap(kit::GestureRecognizer& recognizer);

  // The width of one tab for the number of titles and the screen width W:
  // W for 1, W / 2 for 2, W / 3 for 3, W / 3.5 otherwise.
  double unitLength() const;
  const std::vector<std::string>& dataSource() const { return dataSource_; }
  const std::vector<std::shared_ptr<kit::Label>>& labelsArray() const { return labelsArray_; }
  const std::shared_ptr<kit::Label>& lastSelected() const { return lastSelected_; }
  const std::shared_ptr<kit::View>& selectedLine() const { return selectedLine_; }
  const std::optional<kit::Color>& skinColor() const { return skinColor_; }
  const std::optional<kit::Color>& defaultColor() const { return defaultColor_; }

 private:
  void build(long defaultIndex);
  long indexOf(const kit::Label* label) const;
  void scrollToShow(long index);

  std::vector<std::string> dataSource_;
  std::vector<std::shared_ptr<kit::Label>> labelsArray_;
  std::shared_ptr<kit::Label> lastSelected_;
  std::shared_ptr<kit::View> selectedLine_;
  std::optional<kit::Color> skinColor_;
  std::optional<kit::Color> defaultColor_;
  TapBlock tap_;
};
