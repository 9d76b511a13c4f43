/*
 * Lays out a grid of labels from the data source's answers and fits the form's frame to the
 * result. Entering a superview starts the work: the views remembered in laidOut_ are cleared, then
 * layoutForm asks for counts, sizes, texts and colours and builds new ones. Each label carries its
 * place in its tag, which serves both to find a cell and to tell the delegate which one was
 * tapped. The source has to be filled before the form is added, since later changes show only
 * after another move.
 */
#include "shell/VqFormView.h"

#include "foundation/Strings.h"
#include "shell/UIColorZuAdditions.h"
#include "shell/VqFormViewDataSource.h"
#include "shell/VqFormViewDelegate.h"
#include "shell/VqFormViewQuickBuilder.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Layer.h"

VqFormView::VqFormView() = default;
VqFormView::VqFormView(const kit::Rect& frame) : kit::View(frame) {}
VqFormView::~VqFormView() = default;

void VqFormView::setDataSource(const std::shared_ptr<VqFormViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  if (auto builder = std::dynamic_pointer_cast<VqFormViewQuickBuilder>(dataSource)) builder_ = std::move(builder);
}

std::shared_ptr<kit::View> VqFormView::itemAtColumn_inRow(long column, long row) {
  return viewWithTag(tagForColumn_inRow(column, row));
}

kit::Color VqFormView::colorWithHexString(std::string_view text) {
  std::string hex = kit::uppercase(kit::trim(text, kit::CharacterSet::WhitespaceAndNewlines));
  if (kit::utf16Length(hex) < 6) return kit::Color::clear();
  if (kit::hasPrefix(hex, "0X")) hex = kit::substringFromIndex(hex, 2);
  if (kit::hasPrefix(hex, "#")) hex = kit::substringFromIndex(hex, 1);
  // Bytes and UTF-16 units must both number six, which rules out multi-byte characters before the
  // text is cut into pairs by byte position.
  if (hex.size() != 6 || kit::utf16Length(hex) != 6) return kit::Color::clear();
  for (char c : hex)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return kit::Color::clear();
  const auto pair = [&](std::size_t at) { return UIColorZuAdditions::hexPairValue(std::string_view(hex).substr(at, 2)); };
  // "#ff8000" has become "FF8000" by now, and its pairs stand for 255, 128 and 0.
  return kit::Color::rgb255(pair(0), pair(2), pair(4));
}

void VqFormView::itemClicked(const kit::View& cell) {
  // Reverses tagForColumn_inRow: tag 10203 gives place 203, row 2 and column 3. Columns have to
  // stay below 100, or the tag runs into the next row.
  const int place = cell.tag() - kCellTagBase;
  const long row = place / 100;
  const long column = place - row * 100;
  if (auto delegate = delegate_.lock()) delegate->formView_didSelectColumn_inRow(*this, column, row);
}

void VqFormView::willMoveToSuperview(kit::View* newSuperview) {
  kit::View::willMoveToSuperview(newSuperview);
  // A removal keeps the cells as they are; a move lays out afresh.
  if (!newSuperview) return;
  clearLayout();
  layoutForm();
}

void VqFormView::clearLayout() {
  // A view that has moved to another parent since the last layout, such as a reused footer, is
  // left where it is.
  for (const auto& view : laidOut_)
    if (view->superview() == this) view->removeFromSuperview();
  laidOut_.clear();
}

std::shared_ptr<kit::Label> VqFormView::makeCell(VqFormViewDataSource& source, long column, long row,
                                                 const kit::Rect& frame, const kit::Color& borderColor) {
  auto cell = kit::View::make<kit::Label>(frame);
  cell->layer().borderColor = borderColor;
  cell->layer().borderWidth = kCellBorderWidth;
  cell->setText(source.formView_textForColumn_inRow(*this, column, row));
  cell->setTextAlignment(kit::TextAlignment::Center);
  cell->setNumberOfLines(0);
  cell->setFont(source.formViewFontOfContent(*this));
  if (auto background = source.formView_colorOfColumn_inRow(*this, column, row)) cell->setBackgroundColor(*background);
  if (auto content = source.formView_contentColorOfColumn_inRow(*this, column, row)) cell->setTextColor(*content);
  cell->setTag(tagForColumn_inRow(column, row));

  const bool tappable = source.formView_addActionForColumn_inRow(*this, column, row);
  cell->setUserInteractionEnabled(tappable);
  if (tappable) {
    // The form holds its cells in laidOut_, so a strong capture in a cell's recogniser would close
    // a cycle and keep the form alive for good.
    auto form = std::static_pointer_cast<VqFormView>(weak_from_this().lock());
    std::weak_ptr<VqFormView> weakForm = form;
    cell->addGestureRecognizer(
        kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weakForm](kit::GestureRecognizer& recognizer) {
          auto self = weakForm.lock();
          if (self && recognizer.view()) self->itemClicked(*recognizer.view());
        }));
  }
  return cell;
}

void VqFormView::layoutForm() {
  auto source = dataSource_.lock();
  if (!source) return;
  const long rows = source->numberOfRowsInFormView(*this);
  const long columns = source->formViewColumnsInRow(*this);

  // Filled by the first cell. With no rows or no columns it stays empty: the footer then takes the
  // source's colour directly, and the form's own border colour is left as it was.
  std::optional<kit::Color> borderColor;
  double y = 0, rowWidth = 0;
  for (long r = 0; r < rows; ++r) {
    const double h = source->formView_heightForRow(*this, r);
    // With widths 50 and 80 and rows 30 high, column 1 of row 1 sits at (50, 30) and each row ends
    // at x 130.
    double x = 0;
    for (long c = 0; c < columns; ++c) {
      const double w = source->formView_widthForColumn(*this, c);
      borderColor = source->formViewBorderColor(*this);
      auto cell = makeCell(*source, c, r, kit::Rect(x, y, w, h), *borderColor);
      addSubview(cell);
      laidOut_.push_back(std::move(cell));
      x += w;
    }
    rowWidth = x;
    y += h;
  }
  const kit::Point origin = frame().origin;
  double width = rows > 0 ? rowWidth : 0;
  double height = rows > 0 ? y : 0;

  if (auto footer = source->formViewViewForFooter(*this)) {
    const kit::Color footerBorder = borderColor.value_or(source->formViewBorderColor(*this));
    footer->layer().borderWidth = kCellBorderWidth;
    footer->layer().borderColor = footerBorder;
    // Of the footer's own frame only the height counts; its position and width are replaced so
    // that it spans the grid.
    const double footerHeight = footer->frame().height();
    footer->setFrame(kit::Rect(0, height, width, footerHeight));
    addSubview(footer);
    laidOut_.push_back(footer);
    height += footerHeight;
  }
  // The origin chosen by the caller is kept and only the size follows the content: a 130 by 60
  // grid with a footer 20 high gives 130 by 80.
  setFrame(kit::Rect(origin.x, origin.y, width, height));

  if (borderColor) layer().borderColor = *borderColor;
  layer().borderWidth = kFormBorderWidth;
}
