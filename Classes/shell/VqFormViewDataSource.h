#pragma once
// What a VqFormView draws: rows of cells, every row with the same columns,
// each column with its own width. The first four operations are required;
// the defaults of the others are what the form uses when a data source
// does not implement them. Called on the main thread while the form lays
// out, in the order listed. The form holds its data source weakly.
#include <memory>
#include <optional>
#include <string>

#include "ui/Color.h"
#include "ui/Font.h"

namespace kit {
class View;
}

class VqFormView;

class VqFormViewDataSource {
 public:
  static constexpr double kDefaultRowHeight = 30;
  static constexpr double kDefaultFontSize = 11;
  static kit::Color defaultBorderColor() { return kit::Color::white(0.9, 1); }

  virtual ~VqFormViewDataSource() = default;

  virtual long numberOfRowsInFormView(VqFormView& formView) = 0;
  // Asked once for the whole form.
  virtual long formViewColumnsInRow(VqFormView& formView) = 0;
  virtual double formView_widthForColumn(VqFormView& formView, long column) = 0;
  virtual std::optional<std::string> formView_textForColumn_inRow(VqFormView& formView, long column, long row) = 0;

  virtual double formView_heightForRow(VqFormView& formView, long row) { return kDefaultRowHeight; }
  // A cell's background and text colours; nil keeps the plain look.
  virtual std::optional<kit::Color> formView_colorOfColumn_inRow(VqFormView& formView, long column, long row) {
    return std::nullopt;
  }
  virtual std::optional<kit::Color> formView_contentColorOfColumn_inRow(VqFormView& formView, long column, long row) {
    return std::nullopt;
  }
  virtual kit::Color formViewBorderColor(VqFormView& formView) { return defaultBorderColor(); }
  // A view placed under the grid, or none.
  virtual std::shared_ptr<kit::View> formViewViewForFooter(VqFormView& formView) { return nullptr; }
  virtual kit::Font formViewFontOfContent(VqFormView& formView) { return kit::Font::systemFontOfSize(kDefaultFontSize); }
  // Whether the cell takes taps (reported to the delegate).
  virtual bool formView_addActionForColumn_inRow(VqFormView& formView, long column, long row) { return false; }
};
