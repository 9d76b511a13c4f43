#pragma once
// A ready-made data source and delegate for a VqFormView: the rows are
// arrays of texts (the first is the header row), each with an action name
// per cell ("no_action" for none), optional text and background colours per
// row, and one border colour. A screen adds the header record, sets the
// border colour, calls startCreatWithWidths_startPoint, adds the detail
// records and then adds the returned form to its view.
//
// The form keeps its builder alive; the builder refers to its form weakly
// (the pair goes away with the form). The action target is held strongly.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "shell/VqFormViewDataSource.h"
#include "shell/VqFormViewDelegate.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace kit {
class View;
}

class VqFormViewQuickBuilder : public kit::Object, public VqFormViewDataSource, public VqFormViewDelegate {
 public:
  static constexpr const char* kNoAction = "no_action";

  // What receives cell actions: the action names it answers, and one of
  // them performed with the tapped cell as its argument.
  class ActionTarget {
   public:
    virtual ~ActionTarget() = default;
    virtual bool respondsToSelector(std::string_view selector) const = 0;
    virtual void performSelector_withObject(std::string_view selector, const std::shared_ptr<kit::View>& cell) = 0;
  };

  // The form, made on first access with an empty frame and this builder as
  // its data source and delegate (made again if nobody kept the last one).
  std::shared_ptr<VqFormView> formView();

  // A row whose every cell has no action.
  void addRecord(const std::vector<std::string>& record);
  // A row and its cells' action names.
  void addRecord_SELNames(const std::vector<std::string>& record, const std::vector<std::string>& selectorNames);
  void setBorderColor(const std::optional<kit::Color>& color) { borderColor_ = color; }
  void setActionTarget(std::shared_ptr<ActionTarget> target) { target_ = std::move(target); }
  // Stores both colours for the row; a row beyond an array's end pads it
  // with "no colour" entries first, a row inside it replaces the entry.
  void setTextColor_backgroundColor_forRow(const std::optional<kit::Color>& textColor,
                                           const std::optional<kit::Color>& backgroundColor, long row);
  // Keeps the widths, moves the form's origin to the point (its size stays
  // empty until it lays out) and answers the form.
  std::shared_ptr<VqFormView> startCreatWithWidths_startPoint(const std::vector<double>& widths, kit::Point point);
  // The text of that cell of the form, nil when there is none.
  std::optional<std::string> valueAtcolumn_InRow(long column, long row);

  const std::vector<double>& widths() const { return widths_; }
  const std::vector<std::vector<std::string>>& records() const { return records_; }
  const std::vector<std::vector<std::string>>& actions() const { return actions_; }
  // Entries without a value are the "no colour" placeholders. Empty until
  // the first setTextColor_backgroundColor_forRow.
  const std::vector<std::optional<kit::Color>>& textColors() const { return textColors_; }
  const std::vector<std::optional<kit::Color>>& bgColors() const { return bgColors_; }
  const std::optional<kit::Color>& borderColor() const { return borderColor_; }
  const std::shared_ptr<ActionTarget>& target() const { return target_; }

  // ---- VqFormViewDataSource
  long numberOfRowsInFormView(VqFormView& formView) override;
  long formViewColumnsInRow(VqFormView& formView) override;
  double formView_widthForColumn(VqFormView& formView, long column) override;
  std::optional<std::string> formView_textForColumn_inRow(VqFormView& formView, long column, long row) override;
  std::optional<kit::Color> formView_colorOfColumn_inRow(VqFormView& formView, long column, long row) override;
  std::optional<kit::Color> formView_contentColorOfColumn_inRow(VqFormView& formView, long column, long row) override;
  // The border colour set, else the form's default.
  kit::Color formViewBorderColor(VqFormView& formView) override;
  bool formView_addActionForColumn_inRow(VqFormView& formView, long column, long row) override;

  // ---- VqFormViewDelegate
  void formView_didSelectColumn_inRow(VqFormView& formView, long column, long row) override;

 private:
  // The action name of a cell; "no_action" for a cell outside the records.
  std::string actionAt(long column, long row) const;

  std::weak_ptr<VqFormView> formView_;
  std::vector<double> widths_;
  std::vector<std::vector<std::string>> records_;
  std::vector<std::vector<std::string>> actions_;
  std::vector<std::optional<kit::Color>> textColors_;
  std::vector<std::optional<kit::Color>> bgColors_;
  std::optional<kit::Color> borderColor_;
  std::shared_ptr<ActionTarget> target_;
};
