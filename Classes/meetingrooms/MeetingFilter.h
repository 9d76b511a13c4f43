#pragma once
// The room list's filter: four group buttons ("状态", "楼层", "人数", "设备")
// and, under them over a dimmed screen, the open group's options. Status,
// floor and capacity take one option and close; the devices are switches
// whose values (1, 2, 4) add up to one number. Every closing hands the
// whole selection to the delegate, which searches with it. The delegate is
// held weakly. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "meetingrooms/KLOMRFitlerDataModel.h"
#include "ui/TableView.h"
#include "ui/View.h"

class MeetingFilterBtn;

class mRfilterViewDelegate {
 public:
  virtual ~mRfilterViewDelegate() = default;
  virtual void mrFilterBoxClick(const kit::Value& selection) = 0;
};

class MeetingFilter : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
 public:
  static constexpr double kBarHeight = 39, kRowHeight = 50;
  static int tagOf(long group) { return static_cast<int>(17 + 1021 * group); }

  explicit MeetingFilter(const kit::Rect& frame);
  static std::shared_ptr<MeetingFilter> initWithFrame_withConfigInfo(const kit::Rect& frame,
                                                                     const std::vector<KLOMRFitlerDataModel>& groups);
  void reloadDataSource(const std::vector<KLOMRFitlerDataModel>& groups);
  void showFilterTab(MeetingFilterBtn& button);
  void showTab();
  void filterSwitchClick(long row, bool on);

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  void setDelegate(std::weak_ptr<mRfilterViewDelegate> delegate) { delegate_ = std::move(delegate); }
  bool isPull() const { return isPull_; }
  long preSelectedIndex() const { return preSelectedIndex_; }
  const kit::Value& filterDataDic() const { return filterDataDic_; }
  const std::shared_ptr<kit::TableView>& selectTab() const { return selectTab_; }
  std::shared_ptr<MeetingFilterBtn> button(long group) const;

 private:
  void takeGroups(const std::vector<KLOMRFitlerDataModel>& groups);
  const std::vector<KLOMRFitlerContentDataModel>& options(long group) const;
  static kit::Value defaults();

  std::weak_ptr<mRfilterViewDelegate> delegate_;
  std::shared_ptr<kit::TableView> selectTab_;
  std::shared_ptr<kit::View> bgV_;
  bool isPull_ = false;
  long preSelectedIndex_ = 0;
  std::vector<KLOMRFitlerContentDataModel> statusArry_, floorArry_, peopleCountArry_, deviceArry_;
  kit::Value filterDataDic_ = defaults();
};
