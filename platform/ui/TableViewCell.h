#pragma once
// One row of a table: a content view holding a picture and one or two texts
// laid out by the cell's style, an accessory at the right, background views
// for the normal and the selected look, and the separator line under it.
// Subclasses add their own views to contentView() and may override the
// selection and highlight setters (called whenever the state is set) and
// prepareForReuse (called when the table hands the cell out again).
//
// Cells are shared (std::shared_ptr); the table owns the cells it shows and
// those waiting for reuse. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

namespace kit {

class Button;
class ImageView;
class Label;

enum class TableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class TableViewCellAccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };
enum class TableViewCellEditingStyle { None, Delete, Insert };

class TableViewCell : public View {
 public:
  static constexpr double kDefaultHeight = 44;
  static constexpr double kMargin = 15;

  explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default, std::string reuseIdentifier = "");
  static std::shared_ptr<TableViewCell> initWithStyle_reuseIdentifier(TableViewCellStyle style,
                                                                      std::string reuseIdentifier);
  ~TableViewCell() override;

  TableViewCellStyle style() const { return style_; }
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }

  // ---- views
  const std::shared_ptr<View>& contentView() const { return contentView_; }
  const std::shared_ptr<Label>& textLabel() const { return textLabel_; }
  // None for the default style, as on the phone.
  const std::shared_ptr<Label>& detailTextLabel() const { return detailTextLabel_; }
  const std::shared_ptr<ImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
  void setBackgroundView(std::shared_ptr<View> view);
  // Shown behind the content while selected or highlighted (when the
  // selection style is not None); a grey one is made when none is set.
  const std::shared_ptr<View>& selectedBackgroundView() const { return selectedBackgroundView_; }
  void setSelectedBackgroundView(std::shared_ptr<View> view);

  // ---- accessory: the view given, else the one the type draws
  TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(TableViewCellAccessoryType type);
  const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
  void setAccessoryView(std::shared_ptr<View> view);
  // What shows at the right now (none without accessory).
  std::shared_ptr<View> shownAccessoryView() const;

  // ---- states
  TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(TableViewCellSelectionStyle style) { selectionStyle_ = style; refreshLooks(); }
  bool isSelected() const { return selected_; }
  void setSelected(bool on) { setSelected_animated(on, false); }
  virtual void setSelected_animated(bool on, bool animated);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool on) { setHighlighted_animated(on, false); }
  virtual void setHighlighted_animated(bool on, bool animated);
  // Inset of the separator line; the table's when unset.
  const std::optional<EdgeInsets>& separatorInset() const { return separatorInset_; }
  void setSeparatorInset(std::optional<EdgeInsets> inset) { separatorInset_ = inset; setNeedsLayout(); }

  // ---- swipe to delete: the button the table shows after a swipe
  bool showingDeleteConfirmation() const { return deleteButton_ != nullptr; }
  const std::shared_ptr<Button>& deleteConfirmationButton() const { return deleteButton_; }

  // The base clears selection, highlight and a shown delete button.
  virtual void prepareForReuse();

  void layoutSubviews() override;

 private:
  friend class TableView;
  // The table's part: its separator look, and the delete button whose tap
  // runs confirm.
  void setSeparator(bool shown, const Color& color, const EdgeInsets& inset);
  void showDeleteConfirmation(const std::string& title, std::function<void()> confirm);
  void hideDeleteConfirmation();
  void refreshLooks();
  void layoutLabels(double width, double height, double textX);

  TableViewCellStyle style_;
  std::string reuseIdentifier_;
  std::shared_ptr<View> contentView_;
  std::shared_ptr<Label> textLabel_;
  std::shared_ptr<Label> detailTextLabel_;
  std::shared_ptr<ImageView> imageView_;
  std::shared_ptr<View> backgroundView_;
  std::shared_ptr<View> selectedBackgroundView_;
  std::shared_ptr<View> defaultSelectedBackground_;
  TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
  std::shared_ptr<View> accessoryView_;
  std::shared_ptr<View> typeAccessory_;  // drawn for the accessory type
  TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
  bool selected_ = false;
  bool highlighted_ = false;
  std::optional<EdgeInsets> separatorInset_;
  std::shared_ptr<View> separator_;
  EdgeInsets tableSeparatorInset_{0, kMargin, 0, 0};
  std::shared_ptr<Button> deleteButton_;
};

}  // namespace kit
