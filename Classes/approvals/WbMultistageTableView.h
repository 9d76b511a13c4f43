#pragma once
// A two-level list: groups whose header views open and close like an
// accordion (one group open at a time), and, as an optional second level,
// one row at a time opened to show an extra view below its normal content.
// It wraps a plain table view (tableView(), which owners may reload in
// place) and talks to its owner through WbTableViewDataSource and
// WbTableViewDelegate, both held weakly. Grouped mode is on when the data
// source implements numberOfSectionsInTableView: only the open group then
// reports its rows.
//
// A header view may hold an arrow image tagged section * 1000 + 1009, which
// flips between "bldown.png" and "blup.png" as its group opens and closes.
// Rows are selected by a tap on the row's normal height (not on a control
// in it, nor on the opened extra part); the table's own selection is unused.
//
// Shared; main thread only.
#include <memory>
#include <optional>

#include "ui/GestureRecognizer.h"
#include "ui/IndexPath.h"
#include "ui/TableView.h"
#include "ui/View.h"

class WbTableViewDataSource;
class WbTableViewDelegate;

class WbMultistageTableView : public kit::View,
                              public kit::TableViewDataSource,
                              public kit::TableViewDelegate,
                              public kit::GestureRecognizerDelegate {
 public:
  static constexpr int kArrowTagBase = 1009;
  static constexpr const char* kArrowDown = "bldown.png";
  static constexpr const char* kArrowUp = "blup.png";
  static constexpr double kDefaultRowHeight = 50;

  explicit WbMultistageTableView(const kit::Rect& frame);
  static std::shared_ptr<WbMultistageTableView> initWithFrame(const kit::Rect& frame);

  void setFrame(const kit::Rect& frame) override;
  void setBackgroundColor(std::optional<kit::Color> color) override;

  void setDataSource(std::weak_ptr<WbTableViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
  void setDelegate(std::weak_ptr<WbTableViewDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<WbTableViewDataSource> dataSource() const { return dataSource_.lock(); }
  std::shared_ptr<WbTableViewDelegate> delegate() const { return delegate_.lock(); }

  // The inner table's reusable cell; isReusableCell() tells whether one came back.
  std::shared_ptr<kit::TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
  void openOrCloseHeaderWithSection(long section);
  void openCellViewWithIndexPath(kit::IndexPath indexPath);
  std::shared_ptr<kit::TableViewCell> cellForRowAtIndexPath(kit::IndexPath indexPath);
  void reloadDataWithTableViewCell(const std::shared_ptr<kit::TableViewCell>& cell);
  // Closes everything and reloads.
  void reloadData();
  void updateTableView();
  bool isOpenCellWithIndexPath(kit::IndexPath indexPath) const;

  const std::shared_ptr<kit::TableView>& tableView() const { return tableView_; }
  bool isReusableCell() const { return isReusableCell_; }
  kit::IndexPath selectIndexPath() const { return selectIndexPath_; }
  bool selectIndexPathIsOpen() const { return selectIndexPathIsOpen_; }
  const std::optional<kit::IndexPath>& selectOldIndexPath() const { return selectOldIndexPath_; }
  const std::shared_ptr<kit::View>& viewForExpand() const { return viewForExpand_; }
  bool isGrouped() const;

  // ---- the inner table
  long numberOfSectionsInTableView(kit::TableView& tableView) override;
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  double tableView_heightForHeaderInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::View> tableView_viewForHeaderInSection(kit::TableView& tableView, long section) override;
  void tableView_willDisplayCell_forRowAtIndexPath(kit::TableView& tableView, kit::TableViewCell& cell,
                                                   kit::IndexPath indexPath) override;
  // A row's tap ignores touches on the controls in it.
  bool gestureRecognizer_shouldReceiveTouch(kit::GestureRecognizer& recognizer, const kit::Touch& touch) override;

 private:
  std::shared_ptr<WbMultistageTableView> selfTable();
  long rowsOf(long section);
  double rowHeight(kit::IndexPath path);
  double openHeight(kit::IndexPath path);
  void flipArrow(long section);
  void rowTapped(kit::GestureRecognizer& recognizer);
  void insertExpandView(kit::IndexPath path);
  void removeExpandView();

  std::shared_ptr<kit::TableView> tableView_;
  std::weak_ptr<WbTableViewDataSource> dataSource_;
  std::weak_ptr<WbTableViewDelegate> delegate_;
  bool isReusableCell_ = false;
  std::shared_ptr<kit::View> viewForExpand_;
  kit::Rect expandFrame_;
  kit::IndexPath selectIndexPath_{-1, -1};
  bool selectIndexPathIsOpen_ = false;
  std::optional<kit::IndexPath> selectOldIndexPath_;
  bool selectOldIndexPathIsOpen_ = false;
};
