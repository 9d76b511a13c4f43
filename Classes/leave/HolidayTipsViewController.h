#pragma once
// The remaining leave of one leave type with its expiry dates, as a grid,
// and under it the server's explanation for the type ("hr/getSurplusVatList").
// Pushed from the balances page with the type's name, or presented by the
// leave request form (isSpeacial: no navigation bar, a close button of its
// own). Made by class name ("init" or "initWithNibName:bundle:"). The
// request's blocks hold the page until the reply. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "ui/Application.h"
#include "ui/ViewController.h"

class VqFormView;
class VqFormViewQuickBuilder;
namespace kit {
class Button;
class Label;
class ScrollView;
}  // namespace kit

class HolidayTipsViewController : public kit::ViewController {
 public:
  static void registerClass();
  HolidayTipsViewController() = default;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void requestHoliday();
  void canclePage();
  void createUI();
  void creteTab();
  void controlUIWithCount(int lines);
  void settextForTipsWithStr(const std::optional<std::string>& text);

  const std::optional<std::string>& holidayTypeStr() const { return holidayTypeStr_; }
  void setHolidayTypeStr(std::optional<std::string> type) { holidayTypeStr_ = std::move(type); }
  bool isSpeacial() const { return isSpeacial_; }
  void setIsSpeacial(bool on) { isSpeacial_ = on; }
  const std::vector<std::string>& tabHeaderArry() const { return tabHeaderArry_; }
  const std::vector<std::vector<std::string>>& tabDetailArry() const { return tabDetailArry_; }
  const kit::Value& dataDic() const { return dataDic_; }
  const std::shared_ptr<kit::ScrollView>& tipsBgView() const { return tipsBgView_; }
  const std::shared_ptr<kit::Label>& naTitleLab() const { return naTitleLab_; }
  const std::shared_ptr<kit::View>& line() const { return line_; }
  const std::shared_ptr<kit::Button>& tipsTitleLab() const { return tipsTitleLab_; }
  const std::shared_ptr<kit::Label>& descrTextView() const { return descrTextView_; }
  const std::shared_ptr<VqFormView>& grid() const { return grid_; }

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;

 private:
  // The status bar's style before the page without a bar darkened it.
  std::optional<kit::Application::StatusBarStyle> keptStatusBarStyle_;
  std::optional<std::string> holidayTypeStr_;
  bool isSpeacial_ = false;
  std::vector<std::string> tabHeaderArry_;
  std::vector<std::vector<std::string>> tabDetailArry_;
  kit::Value dataDic_ = kit::Value::dictionary();
  bool requested_ = false;
  std::shared_ptr<kit::ScrollView> tipsBgView_;
  std::shared_ptr<kit::Label> naTitleLab_;
  std::shared_ptr<kit::View> line_;
  std::shared_ptr<kit::Button> tipsTitleLab_;
  std::shared_ptr<kit::Label> descrTextView_;
  std::shared_ptr<VqFormViewQuickBuilder> builder_;
  std::shared_ptr<VqFormView> grid_;
};
