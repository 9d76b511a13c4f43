/*
 * Answers a form's questions from lists indexed by row and handles the taps that come back.
 * records_ and actions_ grow together, one entry per row, while the colour lists reach only as far
 * as the highest row coloured. formView creates the form and makes this builder its source and
 * delegate; at layout the form reads the lists, and a tap is turned into an action name performed
 * on the target. Records and colours have to be in place before the form joins a superview.
 */
#include "shell/VqFormViewQuickBuilder.h"

#include "shell/VqFormView.h"
#include "ui/Label.h"

namespace {

template <class T>
const T* at(const std::vector<T>& items, long index) {
  // A place outside the list gives null, and the callers turn that into no text, width 0, no
  // colour or no action.
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
  // The pointer aims into the vector, so it is good only until that list next changes.
  return &items[static_cast<std::size_t>(index)];
}

void storeColor(std::vector<std::optional<kit::Color>>& colors, const std::optional<kit::Color>& color, long row) {
  if (row < 0) return;
  const auto index = static_cast<std::size_t>(row);
  if (index < colors.size()) {
    colors[index] = color;
    return;
  }
  // Colouring row 3 of an empty list makes three blank entries, 0 to 2, and then adds the colour
  // at index 3.
  colors.resize(index);  // "no colour" up to the row
  colors.push_back(color);
}

}  // namespace

std::shared_ptr<VqFormView> VqFormViewQuickBuilder::formView() {
  if (auto form = formView_.lock()) return form;
  auto form = kit::View::make<VqFormView>(kit::Rect());
  // The builder must already be owned by a shared_ptr, so it cannot be a plain local object.
  auto self = std::static_pointer_cast<VqFormViewQuickBuilder>(shared_from_this());
  form->setDataSource(self);
  form->setDelegate(self);
  formView_ = form;
  return form;
}

void VqFormViewQuickBuilder::addRecord(const std::vector<std::string>& record) {
  addRecord_SELNames(record, std::vector<std::string>(record.size(), kNoAction));
}

void VqFormViewQuickBuilder::addRecord_SELNames(const std::vector<std::string>& record,
                                                const std::vector<std::string>& selectorNames) {
  // Both lists grow by one so that a row index means the same in each. The names may be fewer than
  // the texts: cells without one have no action.
  records_.push_back(record);
  actions_.push_back(selectorNames);
}

void VqFormViewQuickBuilder::setTextColor_backgroundColor_forRow(const std::optional<kit::Color>& textColor,
                                                                 const std::optional<kit::Color>& backgroundColor,
                                                                 long row) {
  storeColor(textColors_, textColor, row);
  storeColor(bgColors_, backgroundColor, row);
}

std::shared_ptr<VqFormView> VqFormViewQuickBuilder::startCreatWithWidths_startPoint(const std::vector<double>& widths,
                                                                                   kit::Point point) {
  widths_ = widths;
  auto form = formView();
  form->setFrame(kit::Rect(point, form->frame().size));
  return form;
}

std::optional<std::string> VqFormViewQuickBuilder::valueAtcolumn_InRow(long column, long row) {
  // Reads the label rather than records_, so there is no value until the form has laid out.
  auto label = std::dynamic_pointer_cast<kit::Label>(formView()->itemAtColumn_inRow(column, row));
  if (!label || !label->hasText()) return std::nullopt;
  return label->text();
}

long VqFormViewQuickBuilder::numberOfRowsInFormView(VqFormView&) { return static_cast<long>(records_.size()); }

long VqFormViewQuickBuilder::formViewColumnsInRow(VqFormView&) {
  // The first record sets the column count for all rows. After a header of three texts, a row of
  // two gets an empty last cell, and a fourth text in a row is not drawn.
  return records_.empty() ? 0 : static_cast<long>(records_.front().size());
}

double VqFormViewQuickBuilder::formView_widthForColumn(VqFormView&, long column) {
  const double* width = at(widths_, column);
  // The width passes through float, so a value such as 33.3 comes back very slightly changed.
  return width ? static_cast<float>(*width) : 0;
}

std::optional<std::string> VqFormViewQuickBuilder::formView_textForColumn_inRow(VqFormView&, long column, long row) {
  const auto* record = at(records_, row);
  const std::string* text = record ? at(*record, column) : nullptr;
  if (!text) return std::nullopt;
  return *text;
}

std::optional<kit::Color> VqFormViewQuickBuilder::formView_colorOfColumn_inRow(VqFormView&, long, long row) {
  const auto* color = at(bgColors_, row);
  // A row past the list's end and a blank entry inside it both come back as no colour.
  return color ? *color : std::nullopt;
}

std::optional<kit::Color> VqFormViewQuickBuilder::formView_contentColorOfColumn_inRow(VqFormView&, long, long row) {
  const auto* color = at(textColors_, row);
  return color ? *color : std::nullopt;
}

kit::Color VqFormViewQuickBuilder::formViewBorderColor(VqFormView&) {
  return borderColor_.value_or(defaultBorderColor());
}

bool VqFormViewQuickBuilder::formView_addActionForColumn_inRow(VqFormView&, long column, long row) {
  return actionAt(column, row) != kNoAction;
}

void VqFormViewQuickBuilder::formView_didSelectColumn_inRow(VqFormView& formView, long column, long row) {
  const std::string name = actionAt(column, row);
  // The name is checked again because itemClicked is public and may be called for a cell without
  // an action. A name the target does not answer is dropped.
  if (name == kNoAction || !target_ || !target_->respondsToSelector(name)) return;
  target_->performSelector_withObject(name, formView.itemAtColumn_inRow(column, row));
}

std::string VqFormViewQuickBuilder::actionAt(long column, long row) const {
  const auto* names = at(actions_, row);
  const std::string* name = names ? at(*names, column) : nullptr;
  return name ? *name : kNoAction;
}
