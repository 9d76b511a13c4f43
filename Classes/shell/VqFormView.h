#pragma once
// A grid of text cells drawn from a data source: one label per row and
// column, tagged 10000 + row * 100 + column, laid out each time the form
// moves into a superview (the cells of the previous layout are replaced, so
// a form moved between superviews never shows two sets). The form then
// sizes itself to the grid plus the data source's footer.
//
// Data source and delegate are weak; a VqFormViewQuickBuilder set as data
// source is also kept (strongly) so that the screen may hold only the form.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Color.h"
#include "ui/View.h"

class VqFormViewDataSource;
class VqFormViewDelegate;
class VqFormViewQuickBuilder;

namespace kit {
class Label;
}

class VqFormView : public kit::View {
 public:
  static constexpr int kCellTagBase = 10000;
  static constexpr double kCellBorderWidth = 0.5;
  static constexpr double kFormBorderWidth = 1;

  VqFormView();
  explicit VqFormView(const kit::Rect& frame);
  ~VqFormView() override;

  void setDataSource(const std::shared_ptr<VqFormViewDataSource>& dataSource);
  std::shared_ptr<VqFormViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDelegate(const std::shared_ptr<VqFormViewDelegate>& delegate) { delegate_ = delegate; }
  std::shared_ptr<VqFormViewDelegate> delegate() const { return delegate_.lock(); }
  const std::shared_ptr<VqFormViewQuickBuilder>& builder() const { return builder_; }

  static int tagForColumn_inRow(long column, long row) {
    return kCellTagBase + static_cast<int>(row) * 100 + static_cast<int>(column);
  }
  // The cell with that place's tag, or none.
  std::shared_ptr<kit::View> itemAtColumn_inRow(long column, long row);
  // Trimmed, upper-cased, a leading "0X" and then a leading "#" dropped;
  // exactly six hex digits left read as RRGGBB (alpha 1). A text shorter
  // than six characters, or anything else left, is the clear colour.
  static kit::Color colorWithHexString(std::string_view text);
  // Works out the cell's row and column from its tag and tells the delegate.
  void itemClicked(const kit::View& cell);

  void willMoveToSuperview(kit::View* newSuperview) override;

 private:
  void clearLayout();
  void layoutForm();
  std::shared_ptr<kit::Label> makeCell(VqFormViewDataSource& source, long column, long row, const kit::Rect& frame,
                                       const kit::Color& borderColor);

  std::weak_ptr<VqFormViewDataSource> dataSource_;
  std::weak_ptr<VqFormViewDelegate> delegate_;
  std::shared_ptr<VqFormViewQuickBuilder> builder_;
  // What the last layout added, taken out before the next one.
  std::vector<std::shared_ptr<kit::View>> laidOut_;
};
