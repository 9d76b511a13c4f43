#pragma once
// A vertical list of sections and rows. The table asks its data source for
// the counts, and for a cell only when its row comes into view; it asks its
// delegate for every row's height (the content size is their sum with the
// section headers and footers and the table's header and footer views) and
// lays out only the cells, headers and footers in view, queuing cells that
// leave it for reuse by identifier.
//
// A tap on a row selects it through the delegate (willSelect may redirect
// or refuse); a sideways swipe on a row the data source can delete shows the
// delete button with the delegate's title, and its tap reaches the data
// source's commitEditingStyle. Batch updates are checked against the data
// source's new counts as the phone checks them; a batch that does not add
// up is logged as an error and the table reloads instead.
//
// The table holds its data source and delegate weakly; it owns the cells
// it shows and those queued. Main thread only; the data source and delegate
// are called during the calls that need them and during touches.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/BatchUpdate.h"
#include "ui/IndexPath.h"
#include "ui/ListUpdates.h"
#include "ui/Protocol.h"
#include "ui/ReusableCells.h"
#include "ui/ScrollView.h"
#include "ui/TableViewCell.h"

namespace kit {

class TableView;
class PanGestureRecognizer;

enum class TableViewStyle { Plain, Grouped };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };
enum class TableViewCellSeparatorStyle { None, SingleLine, SingleLineEtched };

class TableViewDataSource {
 public:
  // The optional operations, as bits for asking which ones an adopter has.
  enum Operation : unsigned {
    NumberOfSections = 1u << 0,
    TitleForHeader = 1u << 1,
    TitleForFooter = 1u << 2,
    CanEditRow = 1u << 3,
    CommitEditingStyle = 1u << 4,
  };
  // Found from the adopter's class when it is set as a data source; an
  // adopter known only as this protocol is taken to offer deletion.
  template <class T>
  static constexpr unsigned implementedBy();

  virtual ~TableViewDataSource() = default;
  virtual long tableView_numberOfRowsInSection(TableView& tableView, long section) = 0;
  virtual std::shared_ptr<TableViewCell> tableView_cellForRowAtIndexPath(TableView& tableView, IndexPath indexPath) = 0;
  virtual long numberOfSectionsInTableView(TableView& tableView) { return 1; }
  virtual std::optional<std::string> tableView_titleForHeaderInSection(TableView& tableView, long section) {
    return std::nullopt;
  }
  virtual std::optional<std::string> tableView_titleForFooterInSection(TableView& tableView, long section) {
    return std::nullopt;
  }
  virtual bool tableView_canEditRowAtIndexPath(TableView& tableView, IndexPath indexPath) { return true; }
  // The side index's titles (none: no index) and the section a chosen title
  // shows (its position by default).
  virtual std::vector<std::string> sectionIndexTitlesForTableView(TableView& tableView) { return {}; }
  virtual long tableView_sectionForSectionIndexTitle_atIndex(TableView& tableView, const std::string& title,
                                                             long index) {
    return index;
  }
  // A data source that implements this offers swipe-to-delete on the rows
  // it can edit.
  virtual void tableView_commitEditingStyle_forRowAtIndexPath(TableView& tableView, TableViewCellEditingStyle style,
                                                              IndexPath indexPath) {}
};

// The defaults answer what the phone does for a delegate without the
// operation (the table's row height, its section header height ...).
class TableViewDelegate : public virtual ScrollViewDelegate {
 public:
  enum Operation : unsigned {
    HeightForRow = 1u << 0,
    HeightForHeader = 1u << 1,
    HeightForFooter = 1u << 2,
    ViewForHeader = 1u << 3,
    ViewForFooter = 1u << 4,
    WillDisplayCell = 1u << 5,
    ShouldHighlightRow = 1u << 6,
    WillSelectRow = 1u << 7,
    DidSelectRow = 1u << 8,
    WillDeselectRow = 1u << 9,
    DidDeselectRow = 1u << 10,
    EditingStyleForRow = 1u << 11,
    TitleForDeleteConfirmation = 1u << 12,
    WillBeginEditingRow = 1u << 13,
    DidEndEditingRow = 1u << 14,
  };
  template <class T>
  static constexpr unsigned implementedBy();

  virtual double tableView_heightForRowAtIndexPath(TableView& tableView, IndexPath indexPath);
  virtual double tableView_heightForHeaderInSection(TableView& tableView, long section);
  virtual double tableView_heightForFooterInSection(TableView& tableView, long section);
  virtual std::shared_ptr<View> tableView_viewForHeaderInSection(TableView& tableView, long section) { return nullptr; }
  virtual std::shared_ptr<View> tableView_viewForFooterInSection(TableView& tableView, long section) { return nullptr; }
  virtual void tableView_willDisplayCell_forRowAtIndexPath(TableView& tableView, TableViewCell& cell, IndexPath indexPath) {}
  virtual bool tableView_shouldHighlightRowAtIndexPath(TableView& tableView, IndexPath indexPath) { return true; }
  // The row to select instead, or none to refuse.
  virtual std::optional<IndexPath> tableView_willSelectRowAtIndexPath(TableView& tableView, IndexPath indexPath) {
    return indexPath;
  }
  virtual void tableView_didSelectRowAtIndexPath(TableView& tableView, IndexPath indexPath) {}
  virtual std::optional<IndexPath> tableView_willDeselectRowAtIndexPath(TableView& tableView, IndexPath indexPath) {
    return indexPath;
  }
  virtual void tableView_didDeselectRowAtIndexPath(TableView& tableView, IndexPath indexPath) {}
  virtual TableViewCellEditingStyle tableView_editingStyleForRowAtIndexPath(TableView& tableView, IndexPath indexPath) {
    return TableViewCellEditingStyle::Delete;
  }
  virtual std::string tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(TableView& tableView,
                                                                                  IndexPath indexPath) {
    return "Delete";
  }
  virtual void tableView_willBeginEditingRowAtIndexPath(TableView& tableView, IndexPath indexPath) {}
  virtual void tableView_didEndEditingRowAtIndexPath(TableView& tableView, std::optional<IndexPath> indexPath) {}
};

class TableView : public ScrollView {
 public:
  static constexpr double kDefaultRowHeight = 44;
  static constexpr double kPlainSectionHeight = 22;
  static constexpr double kGroupedSectionHeight = 18;
  // How far a row must be swiped to the left to show its delete button.
  static constexpr double kSwipeToDeleteDistance = 30;

  explicit TableView(const Rect& frame = {}, TableViewStyle style = TableViewStyle::Plain);
  static std::shared_ptr<TableView> initWithFrame_style(const Rect& frame, TableViewStyle style);
  ~TableView() override;

  TableViewStyle style() const { return style_; }

  // ---- data source and delegate (weak). The setters are templates so that
  // the table learns which optional operations the adopter's class has.
  template <class T>
  void setDataSource(const std::shared_ptr<T>& dataSource) {
    setDataSource(std::weak_ptr<T>(dataSource));
  }
  template <class T>
  void setDataSource(const std::weak_ptr<T>& dataSource) {
    assignDataSource(std::weak_ptr<TableViewDataSource>(dataSource), TableViewDataSource::implementedBy<T>());
  }
  void setDataSource(std::nullptr_t) { assignDataSource({}, 0); }
  std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
  template <class T>
  void setDelegate(const std::shared_ptr<T>& delegate) {
    setDelegate(std::weak_ptr<T>(delegate));
  }
  template <class T>
  void setDelegate(const std::weak_ptr<T>& delegate) {
    assignDelegate(std::weak_ptr<TableViewDelegate>(delegate), TableViewDelegate::implementedBy<T>());
  }
  void setDelegate(std::nullptr_t) { assignDelegate({}, 0); }
  std::shared_ptr<TableViewDelegate> delegate() const { return tableDelegate_.lock(); }
  bool dataSourceImplements(TableViewDataSource::Operation op) const { return (dataSourceOps_ & op) != 0; }
  bool delegateImplements(TableViewDelegate::Operation op) const { return (delegateOps_ & op) != 0; }

  // ---- geometry
  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double height);
  double sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(double height);
  double sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(double height);
  // The heights of a delegate without the height operation: the section
  // height where the section has a title or its delegate makes header views;
  // in a plain table, 0 otherwise.
  double defaultHeightForHeaderInSection(long section);
  double defaultHeightForFooterInSection(long section);
  // Above the first section and below the last, as tall as they are and as
  // wide as the table.
  const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(std::shared_ptr<View> view);
  const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(std::shared_ptr<View> view);
  // Behind the content, filling the bounds.
  const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
  void setBackgroundView(std::shared_ptr<View> view);
  TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(TableViewCellSeparatorStyle style);
  const Color& separatorColor() const { return separatorColor_; }
  void setSeparatorColor(std::optional<Color> color);
  const EdgeInsets& separatorInset() const { return separatorInset_; }
  void setSeparatorInset(const EdgeInsets& inset);

  // ---- data (loaded from the data source on first need)
  void reloadData();
  long numberOfSections();
  long numberOfRowsInSection(long section);
  void reloadRowsAtIndexPaths_withRowAnimation(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
  void reloadSections_withRowAnimation(const std::vector<long>& sections, TableViewRowAnimation animation);
  void insertRowsAtIndexPaths_withRowAnimation(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
  void deleteRowsAtIndexPaths_withRowAnimation(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
  void insertSections_withRowAnimation(const std::vector<long>& sections, TableViewRowAnimation animation);
  void deleteSections_withRowAnimation(const std::vector<long>& sections, TableViewRowAnimation animation);
  // Changes between the two are applied together at the outermost end.
  void beginUpdates();
  void endUpdates();
  // What was applied, oldest first (the latest 64), with the animations asked.
  const std::vector<UpdateOperation>& updateHistory() const { return updates_.history(); }

  // ---- cells
  using CellFactory = std::function<std::shared_ptr<TableViewCell>(const std::string& reuseIdentifier)>;
  // A queued cell with the identifier (prepared for reuse), else a new one
  // of the class registered for it, else none. A registered class T is made
  // as T(TableViewCellStyle::Default, identifier).
  std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
  // The same, but never none: without a registration it logs an error and
  // makes a default cell.
  std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier_forIndexPath(const std::string& identifier,
                                                                                IndexPath indexPath);
  void registerFactory_forCellReuseIdentifier(CellFactory factory, const std::string& identifier);
  template <class T>
  void registerClass_forCellReuseIdentifier(const std::string& identifier) {
    registerFactory_forCellReuseIdentifier(
        [](const std::string& id) { return std::make_shared<T>(TableViewCellStyle::Default, id); }, identifier);
  }
  // Cells in view only.
  std::shared_ptr<TableViewCell> cellForRowAtIndexPath(IndexPath indexPath);
  std::vector<std::shared_ptr<TableViewCell>> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleRows();
  std::optional<IndexPath> indexPathForCell(const TableViewCell& cell);
  // Content coordinates; none over a header, a footer or below the rows.
  std::optional<IndexPath> indexPathForRowAtPoint(Point point);
  std::vector<IndexPath> indexPathsForRowsInRect(const Rect& rect);
  Rect rectForRowAtIndexPath(IndexPath indexPath);
  Rect rectForSection(long section);
  Rect rectForHeaderInSection(long section);
  Rect rectForFooterInSection(long section);
  // The header or footer view shown for a section in view.
  std::shared_ptr<View> headerViewForSection(long section);
  std::shared_ptr<View> footerViewForSection(long section);
  void scrollToRowAtIndexPath_atScrollPosition_animated(IndexPath indexPath, TableViewScrollPosition position, bool animated);
  // The side index (one button per title, tag 1 + its position); null when
  // the data source gives no titles. Choosing title k scrolls its section
  // to the top.
  const std::shared_ptr<View>& sectionIndexView() const { return sectionIndex_; }
  void chooseSectionIndexTitleAtIndex(long index);

  // ---- selection (the code's calls tell the delegate nothing, as on the phone)
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool on);
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool on);
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const;
  // None deselects everything.
  void selectRowAtIndexPath_animated_scrollPosition(std::optional<IndexPath> indexPath, bool animated,
                                                    TableViewScrollPosition position);
  void deselectRowAtIndexPath_animated(IndexPath indexPath, bool animated);
  // What a tap on the row does: the delegate's will/did (de)select calls.
  void selectRowAsUser(IndexPath indexPath);

  // ---- editing: swipe to delete
  bool isEditing() const { return editing_; }
  // Leaving editing also hides a shown delete button. While editing, taps
  // select nothing.
  void setEditing_animated(bool editing, bool animated);
  // The data source implements commit, can edit the row, and the delegate's
  // style for it is delete.
  bool canSwipeToDeleteRowAtIndexPath(IndexPath indexPath);
  // The row whose delete button shows.
  std::optional<IndexPath> indexPathForDeleteConfirmation() const { return swipedRow_; }
  // What a swipe does: shows the row's delete button; false when the row
  // cannot be deleted or is not in view.
  bool showDeleteConfirmationForRowAtIndexPath(IndexPath indexPath);
  void hideDeleteConfirmation();

  // ---- touches and layout
  std::shared_ptr<View> hitTest(Point point) override;
  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;
  void layoutSubviews() override;
  void didMoveToWindow() override;

 protected:
  void boundsDidChange(const Rect& oldBounds) override;

 private:
  class SwipePolicy;
  struct SectionGeometry {
    double top = 0;
    double headerHeight = 0;
    double footerHeight = 0;
    std::vector<double> rowTops;
    std::vector<double> rowHeights;
    double height = 0;
  };

  void assignDataSource(std::weak_ptr<TableViewDataSource> dataSource, unsigned ops);
  void assignDelegate(std::weak_ptr<TableViewDelegate> delegate, unsigned ops);
  void ensureLoaded();
  std::vector<long> askCounts();
  void computeGeometry();
  void relayout();
  void retile();
  void placeCell(IndexPath path, const std::shared_ptr<TableViewCell>& cell);
  void reloadSectionIndex();
  void placeSectionIndex();
  void styleCell(TableViewCell& cell);
  std::shared_ptr<View> makeSupplementary(long section, bool header);
  void dropAllShown();
  void apply(UpdateOperation operation);
  void applyBatch(BatchUpdate& batch);
  void commitDeleteFor(const TableViewCell& cell);
  void onSwipe(GestureRecognizer& recognizer);
  bool swipeShouldBegin();

  TableViewStyle style_;
  std::weak_ptr<TableViewDataSource> dataSource_;
  std::weak_ptr<TableViewDelegate> tableDelegate_;
  unsigned dataSourceOps_ = 0;
  unsigned delegateOps_ = 0;

  double rowHeight_ = kDefaultRowHeight;
  double sectionHeaderHeight_;
  double sectionFooterHeight_;
  std::shared_ptr<View> tableHeaderView_;
  std::shared_ptr<View> tableFooterView_;
  std::shared_ptr<View> backgroundView_;
  // The side index along the right edge, kept in view; null without titles.
  std::shared_ptr<View> sectionIndex_;
  std::vector<std::string> sectionIndexTitles_;
  TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;
  Color separatorColor_ = Color::rgb255(200, 199, 204);
  EdgeInsets separatorInset_{0, TableViewCell::kMargin, 0, 0};

  bool loaded_ = false;
  bool tiling_ = false;
  std::vector<SectionGeometry> sections_;
  // A cell leaving the view puts its delete button away.
  ReusableCells<TableViewCell> cells_{[](TableViewCell& cell) { cell.hideDeleteConfirmation(); }};
  std::map<long, std::shared_ptr<View>> shownHeaders_, shownFooters_;
  std::map<std::string, CellFactory> factories_;
  ListUpdates updates_;

  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  std::optional<IndexPath> touchRow_;
  bool swallowTouch_ = false;

  bool editing_ = false;
  std::optional<IndexPath> swipedRow_;
  std::shared_ptr<PanGestureRecognizer> swipe_;
  std::shared_ptr<SwipePolicy> swipePolicy_;
  ObserverId dragObserver_ = 0;
};

// ---- which optional operations an adopter's class has ----------------------------

template <class T>
constexpr unsigned TableViewDataSource::implementedBy() {
  using P = TableViewDataSource;
  if constexpr (std::is_same_v<T, P>) {
    return CommitEditingStyle;
  } else {
    using protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::numberOfSectionsInTableView, &P::numberOfSectionsInTableView)) bits |= NumberOfSections;
    if (overrides(&T::tableView_titleForHeaderInSection, &P::tableView_titleForHeaderInSection)) bits |= TitleForHeader;
    if (overrides(&T::tableView_titleForFooterInSection, &P::tableView_titleForFooterInSection)) bits |= TitleForFooter;
    if (overrides(&T::tableView_canEditRowAtIndexPath, &P::tableView_canEditRowAtIndexPath)) bits |= CanEditRow;
    if (overrides(&T::tableView_commitEditingStyle_forRowAtIndexPath, &P::tableView_commitEditingStyle_forRowAtIndexPath))
      bits |= CommitEditingStyle;
    return bits;
  }
}

template <class T>
constexpr unsigned TableViewDelegate::implementedBy() {
  using P = TableViewDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return 0;
  } else {
    using protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::tableView_heightForRowAtIndexPath, &P::tableView_heightForRowAtIndexPath)) bits |= HeightForRow;
    if (overrides(&T::tableView_heightForHeaderInSection, &P::tableView_heightForHeaderInSection)) bits |= HeightForHeader;
    if (overrides(&T::tableView_heightForFooterInSection, &P::tableView_heightForFooterInSection)) bits |= HeightForFooter;
    if (overrides(&T::tableView_viewForHeaderInSection, &P::tableView_viewForHeaderInSection)) bits |= ViewForHeader;
    if (overrides(&T::tableView_viewForFooterInSection, &P::tableView_viewForFooterInSection)) bits |= ViewForFooter;
    if (overrides(&T::tableView_willDisplayCell_forRowAtIndexPath, &P::tableView_willDisplayCell_forRowAtIndexPath))
      bits |= WillDisplayCell;
    if (overrides(&T::tableView_shouldHighlightRowAtIndexPath, &P::tableView_shouldHighlightRowAtIndexPath))
      bits |= ShouldHighlightRow;
    if (overrides(&T::tableView_willSelectRowAtIndexPath, &P::tableView_willSelectRowAtIndexPath)) bits |= WillSelectRow;
    if (overrides(&T::tableView_didSelectRowAtIndexPath, &P::tableView_didSelectRowAtIndexPath)) bits |= DidSelectRow;
    if (overrides(&T::tableView_willDeselectRowAtIndexPath, &P::tableView_willDeselectRowAtIndexPath)) bits |= WillDeselectRow;
    if (overrides(&T::tableView_didDeselectRowAtIndexPath, &P::tableView_didDeselectRowAtIndexPath)) bits |= DidDeselectRow;
    if (overrides(&T::tableView_editingStyleForRowAtIndexPath, &P::tableView_editingStyleForRowAtIndexPath))
      bits |= EditingStyleForRow;
    if (overrides(&T::tableView_titleForDeleteConfirmationButtonForRowAtIndexPath,
                  &P::tableView_titleForDeleteConfirmationButtonForRowAtIndexPath))
      bits |= TitleForDeleteConfirmation;
    if (overrides(&T::tableView_willBeginEditingRowAtIndexPath, &P::tableView_willBeginEditingRowAtIndexPath))
      bits |= WillBeginEditingRow;
    if (overrides(&T::tableView_didEndEditingRowAtIndexPath, &P::tableView_didEndEditingRowAtIndexPath))
      bits |= DidEndEditingRow;
    return bits;
  }
}

}  // namespace kit
