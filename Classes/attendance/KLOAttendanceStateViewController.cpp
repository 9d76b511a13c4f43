#include "attendance/KLOAttendanceStateViewController.h"

#include "attendance/KLOASAddRecordViewController.h"
#include "attendance/KLOAttendanceAddRecordCell.h"
#include "attendance/KLOAttendanceBaseURL.h"
#include "attendance/KLOAttendanceOtherCell.h"
#include "attendance/KLOAttendanceOverTimeByDateDataModel.h"
#include "attendance/KLOAttendanceStateCell.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {

kit::DeviceProfile& device() { return kit::DeviceProfile::current(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, 2);
}

// GET unless a method is given; the outer server always.
std::shared_ptr<KTLOChainRequest> sendOuter(const std::string& message, const kit::Value& body, bool post,
                                            std::function<void(const kit::Value&)> received,
                                            std::function<void()> failed) {
  kit::Value params =
      kit::Value::dictionary({{"baseUrl", KLOAttendanceBaseURL::outer()}, {"messageName", message}});
  if (post) params.set("requestMethod", "post");
  if (!body.isNil()) params.set("requestDict", body);
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->startWithCompletionBlockWithSuccess_failure(
      [received = std::move(received)](const std::shared_ptr<KTLOBaseRequest>& done) {
        received(done->responseDataDict());
      },
      [failed = std::move(failed)](const std::shared_ptr<KTLOBaseRequest>&) { failed(); });
  return request;
}

}  // namespace

// ---- creation -------------------------------------------------------------------------

std::shared_ptr<KLOAttendanceStateViewController> KLOAttendanceStateViewController::initWithStateType(int type) {
  auto screen = make<KLOAttendanceStateViewController>();
  screen->setType(type);
  return screen;
}

KLOAttendanceStateViewController::KLOAttendanceStateViewController() = default;

KLOAttendanceStateViewController::~KLOAttendanceStateViewController() {
  for (auto token : observers_) kit::NotificationCenter::defaultCenter().removeObserver(token);
}

std::vector<std::string> KLOAttendanceStateViewController::durations() {
  std::vector<std::string> out;
  for (int k = 1; k <= 48; ++k) out.push_back(kit::format("%0.1fh", {k * 0.5}));
  return out;
}

void KLOAttendanceStateViewController::setType(int type) {
  type_ = type;
  if (type == OverTime) {
    setTitle(std::string("加班申请"));
    addRecordTitle_ = "新建加班申请";
    getListMessageName_ = "hr/getOvertimeList";
    pickerDataSource_ = durations();
  } else {
    setTitle(std::string("考勤异常申请"));
    getListMessageName_ = "hr/getUnusualAtdList";
    requestExceptionType();
  }
}

// ---- life cycle -----------------------------------------------------------------------

void KLOAttendanceStateViewController::viewDidLoad() {
  std::weak_ptr<KLOAttendanceStateViewController> weak = std::static_pointer_cast<KLOAttendanceStateViewController>(self());
  auto& center = kit::NotificationCenter::defaultCenter();
  observers_.push_back(center.addObserver(this, kit::notifications::kKeyboardWillShow, [weak](const kit::Notification& n) {
    if (auto me = weak.lock()) me->showKeyboard(n);
  }));
  observers_.push_back(center.addObserver(this, kit::notifications::kKeyboardWillHide, [weak](const kit::Notification&) {
    if (auto me = weak.lock()) me->hideKeyboard();
  }));
  observers_.push_back(
      center.addObserver(this, kit::notifications::kTextViewTextDidEndEditing, [weak](const kit::Notification& n) {
        if (auto me = weak.lock()) me->receivedInputText(n);
      }));
  auto tap = kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto me = weak.lock()) me->hideKeyboard();
  });
  tap->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(tap);

  const double W = device().screenWidth(), H = device().screenHeight();
  tbFrame_ = {0, 16, W, H - 160};
  tableView_ = std::make_shared<kit::TableView>(tbFrame_);
  auto me = std::static_pointer_cast<KLOAttendanceStateViewController>(self());
  tableView_->setDataSource(me);
  tableView_->setDelegate(me);
  tableView_->setSeparatorColor(kit::Color::clear());
  tableView_->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  tableView_->setShowsVerticalScrollIndicator(false);
  view()->addSubview(tableView_);
  view()->setBackgroundColor(kit::Color::whiteColor());

  navigationItem()->setHidesBackButton(true);
  navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("icon-back.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto me = weak.lock()) me->back();
      }));
  createButtons();
  requestListData();
}

void KLOAttendanceStateViewController::viewWillAppear(bool) {
  tableView_->reloadData();
  KTLOBaseUtilityHelper::beginPageView(pageName());
}

void KLOAttendanceStateViewController::viewWillDisappear(bool) {
  view()->endEditing(true);
  KTLOBaseUtilityHelper::endPageView(pageName());
}

void KLOAttendanceStateViewController::createButtons() {
  const double W = device().screenWidth(), H = device().screenHeight();
  auto bar = std::make_shared<kit::View>(kit::Rect{0, H - 64 - 75, W, 75});
  bar->setBackgroundColor(PublicMethods::hexStringToColor("#ffffff"));
  view()->addSubview(bar);
  const double width = (W - 43) / 2;
  const kit::Color skin = PublicMethods::getSkinColor().value_or(PublicMethods::hexStringToColor("#E4393C"));
  std::weak_ptr<KLOAttendanceStateViewController> weak = std::static_pointer_cast<KLOAttendanceStateViewController>(self());

  auto save = std::make_shared<kit::Button>(kit::Rect{14, 10, width, 45});
  save->setTitle_forState(std::string("保存"), kit::ControlStateNormal);
  save->titleLabel()->setFont(kit::Font::systemFontOfSize(16));
  save->setTitleColor_forState(skin, kit::ControlStateNormal);
  save->layer().borderWidth = 1;
  save->layer().borderColor = skin;
  save->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->clickSaveButton(); }, kit::ControlEventTouchUpInside);
  bar->addSubview(save);

  auto commit = std::make_shared<kit::Button>(kit::Rect{14 + width + 15, 10, width, 45});
  commit->setTitle_forState(std::string("提交"), kit::ControlStateNormal);
  commit->titleLabel()->setFont(kit::Font::systemFontOfSize(16));
  commit->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  commit->setBackgroundImage_forState(PublicMethods::getSkinUIImage("btn255x80@2x"), kit::ControlStateNormal);
  commit->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->clickCommitButton(); }, kit::ControlEventTouchUpInside);
  bar->addSubview(commit);
}

// ---- the list -------------------------------------------------------------------------

void KLOAttendanceStateViewController::beforeRequest() {
  KTLOBaseUtilityHelper::showGifImageLoadingOnView(view());
  KTLOBaseUtilityHelper::dismissNoDataDefaultViewWithTag_OnSuperview(kPlaceholderTag, view());
}

void KLOAttendanceStateViewController::requestListData() {
  beforeRequest();
  auto me = std::static_pointer_cast<KLOAttendanceStateViewController>(self());
  sendOuter(
      getListMessageName_, kit::Value(), false,
      [me](const kit::Value& reply) {
        KTLOBaseUtilityHelper::dismissGifImageOnView(me->view());
        switch (KTLONetworkUtilityHelper::isValidData(reply)) {
          case KTLONetworkUtilityHelper::kErrorCode:
            toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), me->view());
            return;
          case KTLONetworkUtilityHelper::kNotADictionary:
            me->showRetryPlaceholder();
            return;
          default:
            me->listArrived(reply);
        }
      },
      [me] {
        KTLOBaseUtilityHelper::dismissGifImageOnView(me->view());
        me->showRetryPlaceholder();
      });
}

void KLOAttendanceStateViewController::showRetryPlaceholder() {
  std::weak_ptr<KLOAttendanceStateViewController> weak = std::static_pointer_cast<KLOAttendanceStateViewController>(self());
  KTLOBaseUtilityHelper::showNoNetDefaultViewTapAction_tag_onSuperView(
      [weak](const std::shared_ptr<kit::View>&) {
        if (auto me = weak.lock()) me->requestListData();
      },
      kPlaceholderTag, view());
}

void KLOAttendanceStateViewController::listArrived(const kit::Value& reply) {
  const kit::Value& content = reply["content"];
  if (type_ == OverTime) {
    overTimeList_ = KLOAttendanceOverTimeListDataModel::paraExceptionListDataModelFromDict(content);
    otherInfo_ = overTimeList_->remark();
  } else {
    exceptionList_ = KLOAttendanceExceptionListDataModel::paraExceptionListDataModelFromDict(content);
    otherInfo_ = exceptionList_->remark();
    if (exceptionList_->unusualAtdList().empty())
      KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(std::string("暂无考勤异常"), kPlaceholderTag,
                                                                       view());
    else
      KTLOBaseUtilityHelper::dismissNoDataDefaultViewWithTag_OnSuperview(kPlaceholderTag, view());
  }
  sDataCount_ = static_cast<int>(recordCount());
  tableView_->reloadData();
}

void KLOAttendanceStateViewController::requestExceptionType() {
  auto me = std::static_pointer_cast<KLOAttendanceStateViewController>(weak_from_this().lock());
  if (!me) return;
  sendOuter(
      "getDictValueList", kit::Value::dictionary({{"dictTypeId", "hr_UnusualAtdType"}}), false,
      [me](const kit::Value& reply) {
        if (KTLONetworkUtilityHelper::isValidData(reply) != KTLONetworkUtilityHelper::kValid) return;
        const kit::Value& list = reply["content"]["dictValueList"];
        if (!list.isArray()) return;
        me->pickerDataSource_.clear();
        for (const kit::Value& name : list.asArray())
          if (auto text = KTLONetworkUtilityHelper::textOf(name)) me->pickerDataSource_.push_back(*text);
      },
      [] {});
}

std::size_t KLOAttendanceStateViewController::recordCount() const {
  if (type_ == OverTime) return overTimeList_ ? overTimeList_->overTimeList().size() : 0;
  return exceptionList_ ? exceptionList_->unusualAtdList().size() : 0;
}

std::shared_ptr<KLOAttendanceBaseData> KLOAttendanceStateViewController::recordAt(std::size_t index) const {
  if (index >= recordCount()) return nullptr;
  if (type_ == OverTime) return overTimeList_->overTimeList()[index];
  return exceptionList_->unusualAtdList()[index];
}

void KLOAttendanceStateViewController::removeRecordAt(std::size_t index) {
  if (index >= recordCount()) return;
  if (type_ == OverTime)
    overTimeList_->overTimeList().erase(overTimeList_->overTimeList().begin() + static_cast<long>(index));
  else
    exceptionList_->unusualAtdList().erase(exceptionList_->unusualAtdList().begin() + static_cast<long>(index));
}

std::shared_ptr<KLOAttendanceBaseData> KLOAttendanceStateViewController::listRecord() const {
  if (type_ == OverTime) return overTimeList_;
  return exceptionList_;
}

void KLOAttendanceStateViewController::addRecordWithData(
    const std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>& data) {
  if (type_ != OverTime || !data) return;
  // A list that never arrived is started empty, so the day is not lost.
  if (!overTimeList_) overTimeList_ = std::make_shared<KLOAttendanceOverTimeListDataModel>();
  auto record = std::make_shared<KLOAttendanceOverTimeDataModel>();
  record->setApplyHours(data->applyHours());
  record->setWorkOvertimeType(data->workOvertimeType());
  record->setReturnType(data->returnType());
  record->setBaseDate(data->baseDate());
  record->setFailureDate(data->failureDate());
  record->setStartTime(data->kqYgsb());
  record->setEndTime(data->kqYgxb());
  overTimeList_->overTimeList().push_back(record);
}

// ---- table ----------------------------------------------------------------------------

long KLOAttendanceStateViewController::tableView_numberOfRowsInSection(kit::TableView&, long section) {
  return section == 0 ? static_cast<long>(recordCount()) : 1;
}

double KLOAttendanceStateViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  if (indexPath.section == 0) return KLOAttendanceStateCell::kHeight;
  if (type_ == OverTime && indexPath.section == 1) return KLOAttendanceAddRecordCell::kHeight;
  return KLOAttendanceOtherCell::kHeight;
}

std::shared_ptr<kit::TableViewCell> KLOAttendanceStateViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  std::weak_ptr<KLOAttendanceStateViewController> weak = std::static_pointer_cast<KLOAttendanceStateViewController>(self());
  if (indexPath.section == 0) {
    auto cell = std::dynamic_pointer_cast<KLOAttendanceStateCell>(
        tableView.dequeueReusableCellWithIdentifier(KLOAttendanceStateCell::kReuseIdentifier));
    if (!cell)
      cell = std::make_shared<KLOAttendanceStateCell>(kit::TableViewCellStyle::Default,
                                                      KLOAttendanceStateCell::kReuseIdentifier);
    const auto row = static_cast<std::size_t>(indexPath.row);
    cell->setState_clickView(type_, [weak, row](const std::shared_ptr<kit::View>& field) {
      auto me = weak.lock();
      auto basic = std::dynamic_pointer_cast<KLOCustomBasicView>(field);
      if (!me || !basic) return;
      me->showSelectContent_ = basic;
      if (row < me->recordCount()) me->changeData_ = me->recordAt(row);
      me->showPickView(basic);
    });
    cell->setDataModel(recordAt(row));
    return cell;
  }
  if (type_ == OverTime && indexPath.section == 1) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(KLOAttendanceAddRecordCell::kReuseIdentifier);
    if (cell) return cell;
    return KLOAttendanceAddRecordCell::initWithStyle_reuseIdentifier_title_action(
        kit::TableViewCellStyle::Default, KLOAttendanceAddRecordCell::kReuseIdentifier, addRecordTitle_,
        [weak](kit::Button&) {
          auto me = weak.lock();
          if (!me) return;
          kit::Value dates = kit::Value::array();
          for (std::size_t i = 0; i < me->recordCount(); ++i)
            if (auto day = std::static_pointer_cast<KLOAttendanceOverTimeDataModel>(me->recordAt(i))->baseDate())
              dates.append(*day);
          auto form = KLOASAddRecordViewController::initWithType_otherInfo(
              me->type_, kit::Value::dictionary({{"dateArray", dates}}));
          form->setDataDelegate(me->selfAs<KLOASAddRecordViewDelegate>());
          if (auto nav = me->navigationController()) nav->pushViewController_animated(form, true);
        });
  }
  auto cell = std::dynamic_pointer_cast<KLOAttendanceOtherCell>(
      tableView.dequeueReusableCellWithIdentifier(KLOAttendanceOtherCell::kReuseIdentifier));
  if (!cell) cell = KLOAttendanceOtherCell::make(KLOAttendanceOtherCell::kReuseIdentifier);
  cell->setOherInfo(inputString_ ? inputString_ : otherInfo_);
  otherCell_ = cell;
  return cell;
}

kit::TableViewCellEditingStyle KLOAttendanceStateViewController::tableView_editingStyleForRowAtIndexPath(
    kit::TableView&, kit::IndexPath indexPath) {
  return indexPath.section == 0 ? kit::TableViewCellEditingStyle::Delete : kit::TableViewCellEditingStyle::None;
}

void KLOAttendanceStateViewController::tableView_commitEditingStyle_forRowAtIndexPath(
    kit::TableView& tableView, kit::TableViewCellEditingStyle style, kit::IndexPath indexPath) {
  if (style != kit::TableViewCellEditingStyle::Delete || indexPath.section != 0) return;
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= recordCount()) return;
  removeRecordAt(row);
  tableView.deleteRowsAtIndexPaths_withRowAnimation({indexPath}, kit::TableViewRowAnimation::Fade);
  tableView.reloadData();
}

// ---- picker ---------------------------------------------------------------------------

void KLOAttendanceStateViewController::closePicker() {
  if (auto overlay = overlay_.lock()) overlay->removeFromSuperview();
  overlay_.reset();
  pickerView_.reset();
}

void KLOAttendanceStateViewController::showPickView(const std::shared_ptr<kit::View>&) {
  closePicker();
  view()->endEditing(true);
  if (type_ == Exception && pickerDataSource_.empty()) requestExceptionType();
  auto window = kit::Application::shared().keyWindow();
  if (!window) return;
  const kit::Rect bounds = window->bounds();
  auto overlay = std::make_shared<kit::View>(bounds);
  overlay->setBackgroundColor(PublicMethods::hexStringToColor("#000000").withAlpha(0.3));
  auto closer = kit::Button::buttonWithType(kit::ButtonType::Custom);
  closer->setFrame(bounds);
  std::weak_ptr<KLOAttendanceStateViewController> weak = std::static_pointer_cast<KLOAttendanceStateViewController>(self());
  closer->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->clickConfirmButton(); },
      kit::ControlEventTouchUpInside);
  overlay->addSubview(closer);
  auto picker = std::make_shared<kit::PickerView>(
      kit::Rect{0, bounds.height() - kPickerHeight, bounds.width(), kPickerHeight});
  picker->setBackgroundColor(kit::Color::whiteColor());
  auto me = std::static_pointer_cast<KLOAttendanceStateViewController>(self());
  picker->setDataSource(me);
  picker->setDelegate(me);
  overlay->addSubview(picker);
  window->addSubview(overlay);
  overlay_ = overlay;
  pickerView_ = picker;
}

long KLOAttendanceStateViewController::pickerView_numberOfRowsInComponent(kit::PickerView&, long) {
  return static_cast<long>(pickerDataSource_.size());
}

std::optional<std::string> KLOAttendanceStateViewController::pickerView_titleForRow_forComponent(kit::PickerView&,
                                                                                                long row, long) {
  if (row < 0 || row >= static_cast<long>(pickerDataSource_.size())) return std::nullopt;
  return pickerDataSource_[static_cast<std::size_t>(row)];
}

void KLOAttendanceStateViewController::pickerView_didSelectRow_inComponent(kit::PickerView&, long row, long) {
  if (showSelectContent_.expired() || row < 0 || row >= static_cast<long>(pickerDataSource_.size())) return;
  setPickerString(pickerDataSource_[static_cast<std::size_t>(row)]);
}

void KLOAttendanceStateViewController::clickConfirmButton() {
  // The first row is taken only when the wheel showed it: types that arrived
  // behind an open, empty wheel were never seen, so nothing is chosen.
  if (!pickerString_) {
    auto picker = pickerView_.lock();
    const long shown = picker ? picker->selectedRowInComponent(0) : -1;
    if (shown >= 0 && shown < static_cast<long>(pickerDataSource_.size()))
      setPickerString(pickerDataSource_[static_cast<std::size_t>(shown)]);
  }
  closePicker();
  pickerString_.reset();
}

void KLOAttendanceStateViewController::setPickerString(const std::string& choice) {
  pickerString_ = choice;
  auto field = showSelectContent_.lock();
  if (type_ == OverTime) {
    auto record = std::dynamic_pointer_cast<KLOAttendanceOverTimeDataModel>(changeData_);
    if (record) record->setApplyHours(kit::hasSuffix(choice, "h") ? choice.substr(0, choice.size() - 1) : choice);
    const auto kind = record ? record->returnType() : std::nullopt;
    if (field) field->titleLabel()->setText(kind ? kit::format("%@%@", {*kind, choice}) : choice);
  } else {
    if (field) {
      field->titleLabel()->setTextColor(PublicMethods::hexStringToColor("#252525"));
      field->titleLabel()->setText(choice);
    }
    if (auto record = std::dynamic_pointer_cast<KLOAttendanceExceptionDataModel>(changeData_))
      record->setApplyType(choice);
  }
  showWarning_ = true;
}

// ---- remark and keyboard --------------------------------------------------------------

void KLOAttendanceStateViewController::receivedInputText(const kit::Notification& notification) {
  auto cell = otherCell_.lock();
  if (!cell || notification.sender != cell->textView().get()) return;
  inputString_ = cell->textView()->text();
  if (inputString_ != otherInfo_) showWarning_ = true;
}

void KLOAttendanceStateViewController::showKeyboard(const kit::Notification&) {
  const double H = device().screenHeight();
  double lift = 0;
  if (H == 480)
    lift = 150;
  else if (recordCount() >= 2 || (H == 568 && type_ == OverTime))
    lift = 216;
  if (lift == 0) return;
  kit::Rect moved = tbFrame_;
  moved.origin.y -= lift;
  auto table = tableView_;
  kit::Animation::animateWithDuration_animations(0.25, [table, moved] { table->setFrame(moved); });
}

void KLOAttendanceStateViewController::hideKeyboard() {
  auto table = tableView_;
  const kit::Rect rest = tbFrame_;
  if (table) kit::Animation::animateWithDuration_animations(0.25, [table, rest] { table->setFrame(rest); });
  view()->endEditing(true);
}

// ---- save, submit, back ---------------------------------------------------------------

void KLOAttendanceStateViewController::clickSaveButton() {
  const bool overtime = type_ == OverTime;
  saveDataRequestWithListDataModel_contentParaName_interfaceName_paraName_shouldPop(
      listRecord(), overtime ? "overTimeList" : "unusualAtdList", overtime ? "hr/saveOvertimeList" : "hr/saveUnusualAtdList",
      overtime ? "overtTimeInfo" : "unusualAtdInfo", false);
}

void KLOAttendanceStateViewController::clickCommitButton() {
  if (type_ == Exception && exceptionList_) {
    for (const auto& record : exceptionList_->unusualAtdList()) {
      const auto kind = record->applyType();
      if (!kind || kind->empty() || *kind == KLOAttendanceStateCell::kNoTypeText) {
        alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
            std::string(), std::string("您有条目未选择异常类型，请确认"), {}, std::string("确定"));
        alert_->show();
        return;
      }
    }
  }
  const bool overtime = type_ == OverTime;
  saveDataRequestWithListDataModel_contentParaName_interfaceName_paraName_shouldPop(
      listRecord(), overtime ? "overTimeList" : "unusualAtdList",
      overtime ? "hr/submitOvertimeList" : "hr/submitUnusualAtdList", overtime ? "overtTimeInfo" : "unusualAtdInfo",
      true);
}

std::optional<std::string> KLOAttendanceStateViewController::bodyText() const {
  auto list = listRecord();
  if (!list) return std::nullopt;
  kit::Value d = list->properties_aps();
  if (inputString_) d.set("remark", *inputString_);
  kit::Value records = kit::Value::array();
  for (std::size_t i = 0; i < recordCount(); ++i) {
    kit::Value form = recordAt(i)->properties_aps();
    const std::string hours = form["applyHours"].asString();
    if (form["applyHours"].isString() && kit::hasSuffix(hours, "h")) form.set("applyHours", hours.substr(0, hours.size() - 1));
    records.append(form);
  }
  d.set(type_ == OverTime ? "overTimeList" : "unusualAtdList", records);
  return PublicMethods::dictionaryToJson(d);
}

void KLOAttendanceStateViewController::saveDataRequestWithListDataModel_contentParaName_interfaceName_paraName_shouldPop(
    const std::shared_ptr<KLOAttendanceBaseData>& list, const std::string& contentParaName,
    const std::string& interfaceName, const std::string& paraName, bool shouldPop) {
  (void)contentParaName;
  const auto body = list ? bodyText() : std::nullopt;
  if (!body) {
    // No list came from the server: there is nothing that could be sent.
    toast(1, std::string(kNetworkText), view());
    return;
  }
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::nullopt, view(), 0);
  auto me = std::static_pointer_cast<KLOAttendanceStateViewController>(self());
  sendOuter(
      interfaceName, kit::Value::dictionary({{paraName, *body}}), true,
      [me, shouldPop](const kit::Value& reply) {
        warningColumn::dissMIssAllHUDFromePlace(me->view());
        switch (KTLONetworkUtilityHelper::isValidData(reply)) {
          case KTLONetworkUtilityHelper::kValid:
            break;
          case KTLONetworkUtilityHelper::kErrorCode:
            toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), me->view());
            return;
          default:
            toast(1, std::string(kNetworkText), me->view());
            return;
        }
        toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), me->view());
        me->showWarning_ = false;
        me->sDataCount_ = static_cast<int>(me->recordCount());
        if (shouldPop) kit::RunLoop::main().postAfter(2.0, [me] { me->back(); });
      },
      [me] {
        warningColumn::dissMIssAllHUDFromePlace(me->view());
        toast(1, std::string(kNetworkText), me->view());
      });
}

void KLOAttendanceStateViewController::back() {
  view()->endEditing(true);
  if (static_cast<int>(recordCount()) != sDataCount_) showWarning_ = true;
  if (showWarning_) {
    alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string(), std::string("您有未保存信息，是否放弃编辑?"), selfAs<kit::AlertViewDelegate>(),
        std::string("取消"), {"放弃"});
    alert_->setTag(kBackAlertTag);
    alert_->show();
    return;
  }
  if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
  tableView_->setEditing_animated(false, true);
}

void KLOAttendanceStateViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  if (alert.tag() != kBackAlertTag || buttonIndex != 1) return;
  if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
  tableView_->setEditing_animated(false, true);
}
