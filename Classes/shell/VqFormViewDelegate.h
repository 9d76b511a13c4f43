#pragma once
// Hears taps on the cells of a VqFormView that its data source made
// tappable; on the main thread. The form holds its delegate weakly.
class VqFormView;

class VqFormViewDelegate {
 public:
  virtual ~VqFormViewDelegate() = default;
  virtual void formView_didSelectColumn_inRow(VqFormView& formView, long column, long row) {}
};
