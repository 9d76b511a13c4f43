#pragma once
// A box that shows the chosen value's name and, when touched, opens a
// scrolling pop-up list of choices under itself. Choosing a row (or setting
// a value) selects that item alone, shows its name and tells the delegate.
//
// The pop-up opens in popSuperView (the box's superview when none is set):
// a clear ceiling view covers that view and closes the pop-up when touched;
// the pop-up picture lies 20 points right of the box's position there and
// right under the box, and holds the scroll view with the items inside its
// scroll margin.
//
// Ownership: the box owns its label, the pop-up's views and the items; the
// pop-up's superview and the delegate are held weakly. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "shell/QoClickImageView.h"
#include "shell/QoClickView.h"
#include "shell/QoImageView.h"
#include "shell/QoInset.h"
#include "shell/QoListBoxContentView.h"
#include "shell/QoListBoxDelegate.h"
#include "shell/QoListBoxItem.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

class QoListBox : public QoImageView {
 public:
  QoListBox();
  explicit QoListBox(const kit::Rect& frame);

  // ---- the chosen value
  // The chosen name, sized to fit the box less rightMargin and centred there.
  const std::shared_ptr<kit::Label>& label() const { return label_; }
  const std::optional<std::string>& value() const { return value_; }
  // Selects the item of that code alone and shows its name; a code no item
  // has changes no selection and shows "". Then the delegate hears the
  // name, the code and the box's tag (a box without such a delegate only
  // logs it).
  void setValue(const std::optional<std::string>& code);

  // ---- items
  // A new row under the others, or a new name for the item of that code;
  // selected when its code is the box's value.
  void addValue_name(const std::string& code, const std::string& name);
  // Every item removed and the value cleared.
  void removeAllValueNames();
  // The items replaced by values' dictionaries ("code", "name"; numbers read
  // as their text, other entries skipped), the pop-up opening in superView
  // with that size (300 x 200 for a zero size), the state and tag kept, and
  // the box's value selected again among the new items.
  void addContentValues_withSuperView_withSize_withState_withTag(const kit::Value& values,
                                                                const std::shared_ptr<kit::View>& superView,
                                                                kit::Size size, int state, int tag);
  // The same with codes "ID1", "ID2"... in the names' order; "ID1" is selected.
  void addContentValues_withSuperView_withSize(const std::vector<std::string>& names,
                                               const std::shared_ptr<kit::View>& superView, kit::Size size);
  // Rows one under the other, itemHeight high with lineHeight between them.
  void relayoutAllItems();
  // The content's height to the rows' total, and a redraw of the lines.
  void adjustScroll();

  // ---- looks and geometry
  double rightMargin() const { return rightMargin_; }
  void setRightMargin(double margin);
  kit::Size popSize() const { return popSize_; }
  void setPopSize(kit::Size size);
  std::shared_ptr<kit::View> popSuperView() const { return popSuperView_.lock(); }
  void setPopSuperView(const std::shared_ptr<kit::View>& view) { popSuperView_ = view; }
  double itemHeight() const { return itemHeight_; }
  void setItemHeight(double height);
  double lineHeight() const { return lineHeight_; }
  void setLineHeight(double height);
  double contentHeight() const { return contentHeight_; }
  const QoInset& scrollMargin() const { return scrollMargin_; }
  void setScrollMargin(const QoInset& margin);
  const std::shared_ptr<kit::Image>& normalBgImage() const { return normalBgImage_; }
  const std::shared_ptr<kit::Image>& selectedBgImage() const { return selectedBgImage_; }
  // Both backgrounds, also on every item.
  void setNormalBgImage_selectedBgImage(std::shared_ptr<kit::Image> normal, std::shared_ptr<kit::Image> selected);
  // The box's own picture; the label is laid out again.
  void setImage(std::shared_ptr<kit::Image> image);
  int state() const { return state_; }
  void setState(int state) { state_ = state; }

  // ---- parts
  const std::shared_ptr<QoClickView>& ceilView() const { return ceilView_; }
  const std::shared_ptr<QoClickImageView>& popImageView() const { return popImageView_; }
  const std::shared_ptr<kit::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<QoListBoxContentView>& contentView() const { return contentView_; }
  const std::map<std::string, std::shared_ptr<QoListBoxItem>>& itemDict() const { return itemDict_; }
  const std::vector<std::shared_ptr<QoListBoxItem>>& itemArray() const { return itemArray_; }

  // ---- delegate (weak)
  std::shared_ptr<QoListBoxDelegate> delegate() const { return delegate_.lock(); }
  template <class T>
  void setDelegate(const std::shared_ptr<T>& delegate) {
    setDelegate(std::weak_ptr<T>(delegate));
  }
  template <class T>
  void setDelegate(const std::weak_ptr<T>& delegate) {
    delegate_ = std::weak_ptr<QoListBoxDelegate>(delegate);
    delegateOps_ = QoListBoxDelegate::implementedBy<T>();
  }
  void setDelegate(std::nullptr_t) {
    delegate_.reset();
    delegateOps_ = 0;
  }

  // ---- the pop-up
  // The ceiling's selector: closes the pop-up.
  void ceilClick(QoClickView& sender);

  void setFrame(const kit::Rect& frame) override;
  void layoutSubviews() override { layoutLabel(); }
  // A finished touch on the box opens the pop-up.
  void touchesEnded(const std::vector<kit::Touch>& touches) override;

 protected:
  void setSelf();

 private:
  friend class QoListBoxContentView;
  // The content view's touch at point (its coordinates): the item there is
  // chosen, then the pop-up closes.
  void chooseItemAt(kit::Point point);
  void showPop();
  void hidePop();
  void layoutPop();
  void layoutLabel();
  double contentWidth() const;

  std::shared_ptr<kit::Label> label_;
  std::optional<std::string> value_;
  double rightMargin_ = 38;
  kit::Size popSize_{200, 150};
  std::weak_ptr<kit::View> popSuperView_;
  double itemHeight_ = 35;
  double lineHeight_ = 1;
  double contentHeight_ = 0;
  QoInset scrollMargin_{20, 19, 50, 20};
  std::shared_ptr<kit::Image> normalBgImage_;
  std::shared_ptr<kit::Image> selectedBgImage_;
  std::shared_ptr<QoClickView> ceilView_;
  std::shared_ptr<QoClickImageView> popImageView_;
  std::shared_ptr<kit::ScrollView> scrollView_;
  std::shared_ptr<QoListBoxContentView> contentView_;
  std::map<std::string, std::shared_ptr<QoListBoxItem>> itemDict_;
  std::vector<std::shared_ptr<QoListBoxItem>> itemArray_;
  int state_ = 0;
  std::weak_ptr<QoListBoxDelegate> delegate_;
  unsigned delegateOps_ = 0;
};
