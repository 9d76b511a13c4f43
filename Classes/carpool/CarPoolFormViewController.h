#pragma once
// What the publish form ("发布", FaBuViewController) and the edit form
// ("编辑", EditViewController) share: the rows identity, date type, time,
// start, end and, for a driver, seats and price; the choice sheets, the
// date picker, the map picker for start and end, the seats rule, the remark
// box with its 200-character limit (pasted text included), the submit
// checks, the publish models and the token-sealed save.
//
// Shared screens made from their interface files; the delegate of their
// table, fields, remark box, sheets and the map picker. A request's blocks
// hold the form until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "carpool/ChengKeMode.h"
#include "carpool/KTLOGeiPoiInfoDelegate.h"
#include "carpool/KTLOSealedFormExchange.h"
#include "carpool/SiJiMode.h"
#include "ui/ActionSheet.h"
#include "ui/Nib.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class DatePicker;
}  // namespace kit

class CarPoolFormViewController : public kit::ViewController,
                                  public kit::NibOwner,
                                  public kit::TableViewDataSource,
                                  public kit::TableViewDelegate,
                                  public kit::TextViewDelegate,
                                  public kit::ActionSheetDelegate,
                                  public kit::TextFieldDelegate,
                                  public KTLOGeiPoiInfoDelegate {
 public:
  static constexpr const char* kRemarkPlaceholder = "备注(选填)";
  static constexpr std::size_t kRemarkLimit = 200;
  static constexpr int kStartTag = 10001, kEndTag = 10002, kSeatsTag = 10003;
  static constexpr double kPickerHeight = 246;

  using Text = std::optional<std::string>;

  void loadView() override;
  void viewDidLoad() override;

  // ---- the rows' actions
  void createActionSheet();
  void createDatecAtionSheet();
  void createJiaGeActionSheet();
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;
  void createDatePicker();
  void datePicker(kit::DatePicker& picker);
  void tapPickerBg();
  void resignFirstResponderTapAction();
  bool answersGetPoiInfo() const override { return true; }
  void getPoiInfoWithInfoStr(const std::optional<std::string>& infoStr) override;

  // ---- checks
  // Every character a CJK ideograph, an ASCII letter or digit, or one of the
  // punctuation marks the places allow; at least one.
  static bool validateYuLiuXinX(const std::string& text);
  // Nothing but decimal digits (the empty text too).
  static bool isNumText(const std::string& text);

  // ---- table
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 44; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 160; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- fields and remark
  void textFieldDidBeginEditing(kit::TextField& field) override;
  void textFieldDidEndEditing(kit::TextField& field) override;
  bool textFieldShouldReturn(kit::TextField& field) override;
  void textViewDidBeginEditing(kit::TextView& view) override;
  bool textView_shouldChangeTextInRange_replacementText(kit::TextView& view, kit::Range range,
                                                        const std::string& text) override;
  void textViewDidChange(kit::TextView& view) override;
  void textViewDidEndEditing(kit::TextView& view) override;

  // ---- the form's values
  Text tempStr = std::string("0"), dateStr = std::string("0"), timeStr, startStr, endStr,
       zuoweishuStr = std::string("1"), jiageStr = std::string("0"), descrTips = std::string(kRemarkPlaceholder);
  const Text& onPositionLonLat() const { return onPositionLonLat_; }
  const Text& offPositionLonLat() const { return offPositionLonLat_; }
  int shengFenIndex() const { return shengFenIndex_; }
  bool startBool() const { return startBool_; }
  bool endBool() const { return endBool_; }
  const std::shared_ptr<kit::View>& pickerViewBg() const { return pickerViewBg_; }
  const std::shared_ptr<kit::ActionSheet>& shownSheet() const { return shownSheet_; }
  std::shared_ptr<kit::TableView> theTableView() const { return table_.lock(); }
  std::shared_ptr<kit::TextView> remarkView() const { return remark_.lock(); }
  std::shared_ptr<kit::Button> confirmBtn() const { return confirmBtn_.lock(); }

  static kit::NibViews buildInterfaceFile(kit::Object* owner);

 protected:
  explicit CarPoolFormViewController(bool editing);
  // Ends editing, checks, builds the model, then fetches a token; false
  // when a check stopped it or a submit is still on its way.
  bool submit();
  // The save proper once the token has come.
  void save();
  virtual std::string parameters() const = 0;

  // The model of the current submit (one of the two is set).
  std::shared_ptr<SiJiMode> sijiMode_;
  std::shared_ptr<ChengKeMode> chengkeMode_;
  Text id_;
  Text onPositionLonLat_, offPositionLonLat_;
  int shengFenIndex_ = 0;

 private:
  void showSheet(std::shared_ptr<kit::ActionSheet> sheet);
  void openMap(bool start);
  void shift(bool up, double by);
  std::shared_ptr<CarPoolFormViewController> selfForm() { return selfAs<CarPoolFormViewController>(); }
  std::string rowValue(long row) const;
  // From the submit until its reply has been handled the button takes no tap.
  void setSending(bool sending);

  bool editing_;
  bool startBool_ = false, endBool_ = false;
  std::optional<std::string> token_;
  std::shared_ptr<kit::View> pickerViewBg_;
  std::shared_ptr<kit::ActionSheet> shownSheet_, identitySheet_, dateSheet_, priceSheet_;
  std::shared_ptr<KTLOSealedFormExchange::Slot> tokenSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::shared_ptr<KTLOSealedFormExchange::Slot> saveSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::weak_ptr<kit::TableView> table_;
  std::weak_ptr<kit::TextView> remark_;
  std::weak_ptr<kit::Button> confirmBtn_;
  bool sending_ = false;
  std::shared_ptr<kit::View> footer_;
  double shifted_ = 0;
};
