#pragma once
// Wheels side by side, one per component, each showing its rows around the
// selected one, which sits in the middle. The picker asks its data source
// for the counts and its delegate for the titles (or views) of the rows in
// view only, and for the row heights and the component widths. A finger
// turns a wheel with a vertical drag in its column (a row per row height
// moved) or by tapping a row in view; the wheel settles at once and the
// delegate hears didSelect when the row changed. The code's selectRow tells
// the delegate nothing.
//
// The picker holds its data source and delegate weakly. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Protocol.h"
#include "ui/View.h"

namespace kit {

class PickerView;
class PanGestureRecognizer;
class GestureRecognizer;

class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual long numberOfComponentsInPickerView(PickerView& pickerView) = 0;
  virtual long pickerView_numberOfRowsInComponent(PickerView& pickerView, long component) = 0;
};

class PickerViewDelegate {
 public:
  enum Operation : unsigned {
    TitleForRow = 1u << 0,
    ViewForRow = 1u << 1,
    RowHeight = 1u << 2,
    WidthForComponent = 1u << 3,
    DidSelectRow = 1u << 4,
  };
  template <class T>
  static constexpr unsigned implementedBy();

  virtual ~PickerViewDelegate() = default;
  virtual std::optional<std::string> pickerView_titleForRow_forComponent(PickerView& pickerView, long row, long component) {
    return std::nullopt;
  }
  // A view for the row instead of a title; reusing is a view the wheel
  // showed before and no longer needs, or none.
  virtual std::shared_ptr<View> pickerView_viewForRow_forComponent_reusingView(PickerView& pickerView, long row,
                                                                               long component,
                                                                               std::shared_ptr<View> reusing) {
    return nullptr;
  }
  virtual double pickerView_rowHeightForComponent(PickerView& pickerView, long component);
  virtual double pickerView_widthForComponent(PickerView& pickerView, long component);
  virtual void pickerView_didSelectRow_inComponent(PickerView& pickerView, long row, long component) {}
};

class PickerView : public View {
 public:
  static constexpr double kDefaultRowHeight = 32;
  // How much of a row's opacity is lost at the wheel's edge; a row the
  // edge cuts through loses as much again as it is cut.
  static constexpr double kEdgeFade = 0.7;
  static constexpr double kComponentSpacing = 5;
  static constexpr double kDefaultHeight = 216;

  explicit PickerView(const Rect& frame = {0, 0, 320, kDefaultHeight});
  ~PickerView() override;

  template <class T>
  void setDataSource(const std::shared_ptr<T>& dataSource) {
    dataSource_ = std::weak_ptr<PickerViewDataSource>(dataSource);
    reloadAllComponents();
  }
  void setDataSource(std::weak_ptr<PickerViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadAllComponents();
  }
  std::shared_ptr<PickerViewDataSource> dataSource() const { return dataSource_.lock(); }
  template <class T>
  void setDelegate(const std::shared_ptr<T>& delegate) {
    setDelegate(std::weak_ptr<T>(delegate));
  }
  template <class T>
  void setDelegate(const std::weak_ptr<T>& delegate) {
    assignDelegate(std::weak_ptr<PickerViewDelegate>(delegate), PickerViewDelegate::implementedBy<T>());
  }
  void setDelegate(std::nullptr_t) { assignDelegate({}, 0); }
  std::shared_ptr<PickerViewDelegate> delegate() const { return delegate_.lock(); }
  bool delegateImplements(PickerViewDelegate::Operation op) const { return (delegateOps_ & op) != 0; }

  bool showsSelectionIndicator() const { return showsSelectionIndicator_; }
  void setShowsSelectionIndicator(bool on) { showsSelectionIndicator_ = on; }

  // ---- data
  long numberOfComponents();
  long numberOfRowsInComponent(long component);
  // Asks the counts again; a selection beyond the new rows moves to the last.
  void reloadAllComponents();
  void reloadComponent(long component);
  Size rowSizeForComponent(long component);

  // ---- selection
  // -1 for a component without rows.
  long selectedRowInComponent(long component);
  void selectRow_inComponent_animated(long row, long component, bool animated);
  // What the finger does: the wheel turns to the row (clamped to the rows)
  // and the delegate hears didSelect when the row changed.
  void selectRowAsUser(long row, long component);

  // ---- what shows
  // The view shown for a row in view, or none.
  std::shared_ptr<View> viewForRow_forComponent(long row, long component);
  // The rows in view of a component, top to bottom.
  std::vector<long> visibleRowsInComponent(long component);
  // The column of a component, in this view's coordinates.
  Rect rectForComponent(long component);
  // The component whose column holds the point, or -1.
  long componentAtPoint(Point point);

  void layoutSubviews() override;
  std::shared_ptr<View> hitTest(Point point) override;
  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override {}
  void didMoveToWindow() override;

 private:
  class Spin;
  struct Wheel {
    long rows = 0;
    long selected = 0;
    double width = 0;
    double rowHeight = kDefaultRowHeight;
    std::map<long, std::shared_ptr<View>> shown;
  };

  void assignDelegate(std::weak_ptr<PickerViewDelegate> delegate, unsigned ops);
  void ensureLoaded();
  void measure();
  void tile();
  void tileWheel(long component);
  std::shared_ptr<View> makeRowView(long row, long component, std::shared_ptr<View> reusing);
  void onSpin(GestureRecognizer& recognizer);

  std::weak_ptr<PickerViewDataSource> dataSource_;
  std::weak_ptr<PickerViewDelegate> delegate_;
  unsigned delegateOps_ = 0;
  bool showsSelectionIndicator_ = false;
  bool loaded_ = false;
  std::vector<Wheel> wheels_;
  std::shared_ptr<PanGestureRecognizer> spin_;
  std::shared_ptr<Spin> spinTarget_;
  long spinComponent_ = -1;
  std::optional<Point> touchDown_;
};

template <class T>
constexpr unsigned PickerViewDelegate::implementedBy() {
  using P = PickerViewDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return TitleForRow | ViewForRow | DidSelectRow;
  } else {
    using protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::pickerView_titleForRow_forComponent, &P::pickerView_titleForRow_forComponent)) bits |= TitleForRow;
    if (overrides(&T::pickerView_viewForRow_forComponent_reusingView, &P::pickerView_viewForRow_forComponent_reusingView))
      bits |= ViewForRow;
    if (overrides(&T::pickerView_rowHeightForComponent, &P::pickerView_rowHeightForComponent)) bits |= RowHeight;
    if (overrides(&T::pickerView_widthForComponent, &P::pickerView_widthForComponent)) bits |= WidthForComponent;
    if (overrides(&T::pickerView_didSelectRow_inComponent, &P::pickerView_didSelectRow_inComponent)) bits |= DidSelectRow;
    return bits;
  }
}

}  // namespace kit
