#include "carpool/CarPoolFormViewController.h"

#include "carpool/FaBuTableViewCell.h"
#include "carpool/KTLOAboutCarMapViewController.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "core/QoMethods.h"
#include "core/UTF8Transcoding.h"
#include "foundation/DateFormatter.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Regex.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "ui/Layer.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

using Exchange = KTLOSealedFormExchange;

namespace {

constexpr const char* kPlacePattern =
    "[\\.\\。\\,\\，\\#\\&\\-\\——\\_\\（\\(\\)\\）\\*\\/\\？\\；\\；\\:\\：\\！\\！一-龥|a-z|A-Z|0-9]+";
constexpr const char* kNoPlace = "获取地理位置失败";
constexpr double kRemarkShift = 160, kSeatsShift = 60;

const char* const kTitles[] = {"身份:", "日期:", "时间:", "起点:", "终点:", "座位数:", "价格:"};

bool isPlaceholderOrEmpty(const std::optional<std::string>& text) {
  return !text || text->empty() || *text == CarPoolFormViewController::kRemarkPlaceholder;
}

std::vector<std::string> splitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(',', start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

CarPoolFormViewController::CarPoolFormViewController(bool editing) : editing_(editing) {}

kit::NibViews CarPoolFormViewController::buildInterfaceFile(kit::Object* owner) {
  const auto& device = kit::DeviceProfile::current();
  const double w = device.screenWidth(), h = device.screenHeight() - 64;
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
  root->setBackgroundColor(kit::Color::white(0.96));
  auto table = std::make_shared<kit::TableView>(kit::Rect(0, 0, w, h));
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  table->setBackgroundColor(kit::Color::white(0.96));
  root->addSubview(table);
  if (auto* form = dynamic_cast<CarPoolFormViewController*>(owner)) form->table_ = table;
  return {root};
}

void CarPoolFormViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void CarPoolFormViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  shengFenIndex_ = tempStr && *tempStr == "1" ? 1 : 0;
  if (auto table = theTableView()) {
    auto self = selfForm();
    table->setDataSource(self);
    table->setDelegate(self);
  }
}

// ---- rows

long CarPoolFormViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return shengFenIndex_ == 0 ? 7 : 5;
}

std::string CarPoolFormViewController::rowValue(long row) const {
  switch (row) {
    case 0: return tempStr && *tempStr == "0" ? "司机" : "乘客";
    case 1: return dateStr && *dateStr == "0" ? "临时" : "工作日";
    case 2: return timeStr.value_or("");
    case 3: return startStr.value_or("");
    case 4: return endStr.value_or("");
    case 5: return kit::format("%@个", {kit::Value(zuoweishuStr)});
    case 6: return jiageStr && *jiageStr == "0" ? "免费" : "面议";
    default: return "";
  }
}

std::shared_ptr<kit::TableViewCell> CarPoolFormViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<FaBuTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(FaBuTableViewCell::kNibName));
  if (!cell) cell = FaBuTableViewCell::loadFromNib();
  const long row = indexPath.row;
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  cell->setAccessoryType(editing_ && row == 0 ? kit::TableViewCellAccessoryType::None
                                              : kit::TableViewCellAccessoryType::DisclosureIndicator);
  if (auto title = cell->theTitle()) title->setText(std::string(kTitles[row]));
  if (auto field = cell->contentTextField()) {
    field->setDelegate(selfAs<kit::TextFieldDelegate>());
    field->setText(rowValue(row));
    field->setTag(row == 3 ? kStartTag : row == 4 ? kEndTag : row == 5 ? kSeatsTag : 0);
    // Only the seats are typed; the other fields show what was chosen.
    field->setUserInteractionEnabled(row == 5);
    field->setKeyboardType(row == 5 ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::Default);
  }
  return cell;
}

std::shared_ptr<kit::View> CarPoolFormViewController::tableView_viewForFooterInSection(kit::TableView& tableView,
                                                                                      long) {
  const double w = tableView.bounds().width();
  footer_ = std::make_shared<kit::View>(kit::Rect(0, 0, w, 160));
  footer_->setBackgroundColor(kit::Color::whiteColor());
  auto box = std::make_shared<kit::ImageView>(kit::Rect(10, 19, w - 20, 62));
  box->setImage(kit::Image::imageNamed("tipsbg.png"));
  footer_->addSubview(box);
  auto remark = std::make_shared<kit::TextView>(kit::Rect(10, 19, w - 20, 62));
  remark->setFont(kit::Font::systemFontOfSize(13));
  remark->setTextColor(PublicMethods::hexStringToColor("999999"));
  remark->setBackgroundColor(kit::Color::clear());
  remark->setReturnKeyType(kit::ReturnKeyType::Done);
  remark->setTextAlignment(kit::TextAlignment::Left);
  remark->setDelegate(selfAs<kit::TextViewDelegate>());
  remark->setText(isPlaceholderOrEmpty(descrTips) && !(editing_ && descrTips && !descrTips->empty())
                      ? std::string(kRemarkPlaceholder)
                      : *descrTips);
  footer_->addSubview(remark);
  remark_ = remark;
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame({(w - 200) / 2, 19 + 62 + 20, 200, 45});
  button->setTitle_forState(std::string(editing_ ? "保存" : "提交"), kit::ControlStateNormal);
  button->setTitleColor_forState(PublicMethods::hexStringToColor("#ffffff"), kit::ControlStateNormal);
  button->layer().cornerRadius = 3;
  button->setClipsToBounds(true);
  button->setBackgroundImage_forState(PublicMethods::imageWithImageName_fromePath("btn382x92@2x", PublicMethods::setSkin()),
                                      kit::ControlStateNormal);
  std::weak_ptr<CarPoolFormViewController> weak = selfForm();
  button->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control&) {
        if (auto form = weak.lock()) form->submit();
      },
      kit::ControlEventTouchUpInside);
  button->setEnabled(!sending_);
  footer_->addSubview(button);
  confirmBtn_ = button;
  return footer_;
}

void CarPoolFormViewController::tableView_didSelectRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  switch (indexPath.row) {
    case 0:
      if (!editing_) createActionSheet();
      break;
    case 1: createDatecAtionSheet(); break;
    case 2: createDatePicker(); break;
    case 3: openMap(true); break;
    case 4: openMap(false); break;
    case 6: createJiaGeActionSheet(); break;
    default: break;
  }
}

// ---- sheets

void CarPoolFormViewController::showSheet(std::shared_ptr<kit::ActionSheet> sheet) {
  shownSheet_ = std::move(sheet);
  shownSheet_->showInView(view());
}

void CarPoolFormViewController::createActionSheet() {
  identitySheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("身份"), selfAs<kit::ActionSheetDelegate>(), std::string("取消"), std::nullopt, {"司机", "乘客"});
  identitySheet_->setTag(1989);
  showSheet(identitySheet_);
}

void CarPoolFormViewController::createDatecAtionSheet() {
  dateSheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("日期类型"), selfAs<kit::ActionSheetDelegate>(), std::string("取消"), std::nullopt, {"临时", "工作日"});
  dateSheet_->setTag(2099);
  showSheet(dateSheet_);
}

void CarPoolFormViewController::createJiaGeActionSheet() {
  priceSheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("价格"), selfAs<kit::ActionSheetDelegate>(), std::string("取消"), std::nullopt, {"免费", "面议"});
  priceSheet_->setTag(1999);
  showSheet(priceSheet_);
}

void CarPoolFormViewController::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) {
  if (buttonIndex == sheet.cancelButtonIndex()) return;
  const long choice = buttonIndex - sheet.firstOtherButtonIndex();
  if (choice != 0 && choice != 1) return;
  const std::string text = std::to_string(choice);
  if (&sheet == identitySheet_.get()) {
    shengFenIndex_ = static_cast<int>(choice);
    tempStr = text;
  } else if (&sheet == dateSheet_.get()) {
    if (dateStr != text) timeStr = std::string();
    dateStr = text;
  } else if (&sheet == priceSheet_.get()) {
    jiageStr = text;
  }
  if (auto table = theTableView()) table->reloadData();
}

// ---- date picker

void CarPoolFormViewController::createDatePicker() {
  view()->endEditing(true);
  const double w = view()->bounds().width(), h = view()->bounds().height();
  pickerViewBg_ = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
  pickerViewBg_->setBackgroundColor(kit::Color::lightGray().withAlpha(0.3));
  std::weak_ptr<CarPoolFormViewController> weak = selfForm();
  pickerViewBg_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto form = weak.lock()) form->tapPickerBg();
  }));
  auto picker = std::make_shared<kit::DatePicker>(kit::Rect(0, h, w, kPickerHeight));
  picker->setBackgroundColor(kit::Color::whiteColor());
  picker->setDatePickerMode(dateStr && *dateStr == "0" ? kit::DatePickerMode::DateAndTime : kit::DatePickerMode::Time);
  picker->setDate(kit::Date::now());
  picker->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto form = weak.lock()) form->datePicker(static_cast<kit::DatePicker&>(sender));
      },
      kit::ControlEventValueChanged);
  pickerViewBg_->addSubview(picker);
  view()->addSubview(pickerViewBg_);
  std::weak_ptr<kit::DatePicker> weakPicker = picker;
  kit::Animation::animateWithDuration_animations(0.1, [weakPicker, w, h] {
    if (auto p = weakPicker.lock()) p->setFrame({0, h - kPickerHeight, w, kPickerHeight});
  });
}

void CarPoolFormViewController::datePicker(kit::DatePicker& picker) {
  const bool oneOff = dateStr && *dateStr == "0";
  kit::DateFormatter formatter(oneOff ? "yyyy-MM-dd HH:mm" : "HH:mm");
  timeStr = formatter.stringFromDate(picker.date());
  if (auto table = theTableView()) {
    std::vector<kit::IndexPath> rows;
    if (oneOff) rows.push_back(kit::IndexPath::indexPathForRow_inSection(1, 0));
    rows.push_back(kit::IndexPath::indexPathForRow_inSection(2, 0));
    table->reloadRowsAtIndexPaths_withRowAnimation(rows, kit::TableViewRowAnimation::None);
  }
}

void CarPoolFormViewController::tapPickerBg() {
  if (pickerViewBg_) pickerViewBg_->removeFromSuperview();
  pickerViewBg_.reset();
}

void CarPoolFormViewController::resignFirstResponderTapAction() { view()->endEditing(true); }

// ---- map picker

void CarPoolFormViewController::openMap(bool start) {
  startBool_ = start;
  endBool_ = !start;
  auto map = KTLOAboutCarMapViewController::initWithNibName_bundle(std::nullopt, std::nullopt);
  map->setDelegate(selfAs<KTLOGeiPoiInfoDelegate>());
  if (auto* nav = navigationController()) nav->pushViewController_animated(map, true);
}

void CarPoolFormViewController::getPoiInfoWithInfoStr(const std::optional<std::string>& infoStr) {
  const auto parts = infoStr && !infoStr->empty() ? splitAtCommas(*infoStr) : std::vector<std::string>{};
  if (parts.size() < 3) {
    Exchange::showToast(view(), std::string(kNoPlace), 1);
    startBool_ = endBool_ = false;
    return;
  }
  const std::string coordinate = parts[1] + "," + parts[2];
  if (startBool_) {
    startStr = parts[0];
    onPositionLonLat_ = coordinate;
  } else {
    endStr = parts[0];
    offPositionLonLat_ = coordinate;
  }
  if (auto table = theTableView()) table->reloadData();
  startBool_ = endBool_ = false;
}

// ---- checks

bool CarPoolFormViewController::validateYuLiuXinX(const std::string& text) {
  return QoMethods::regexMatchWithStr_regex(text, kPlacePattern);
}

bool CarPoolFormViewController::isNumText(const std::string& text) {
  static const auto digits = kit::Regex::compile("\\p{Nd}*");
  return digits && digits->matchesWhole(text);
}

// ---- editing

void CarPoolFormViewController::shift(bool up, double by) {
  const double target = up ? by : 0;
  if (target == shifted_) return;
  shifted_ = target;
  auto screen = view();
  kit::Animation::animateWithDuration_animations(0.3, [screen, target] {
    screen->setTransform(kit::AffineTransform::translation(0, -target));
  });
}

void CarPoolFormViewController::textFieldDidBeginEditing(kit::TextField& field) {
  if (field.tag() != kSeatsTag) return;
  field.setText(std::string());
  shift(true, kSeatsShift);
}

void CarPoolFormViewController::textFieldDidEndEditing(kit::TextField& field) {
  const std::string text = field.text();
  if (field.tag() == kSeatsTag) {
    if (isNumText(text)) {
      zuoweishuStr = text;
    } else {
      Exchange::showToast(view(), std::string("座位数只能为数字"), 1);
      field.setText(std::string());
    }
    shift(false, 0);
  } else if (!editing_ && (field.tag() == kStartTag || field.tag() == kEndTag)) {
    const bool start = field.tag() == kStartTag;
    if (validateYuLiuXinX(text))
      (start ? startStr : endStr) = text;
    else
      Exchange::showToast(view(), std::string(start ? "起点不能含特殊字符" : "终点不能含特殊字符"), 1);
  }
  if (auto table = theTableView()) {
    table->reloadData();
    table->setContentOffset_animated({0, 0}, true);
  }
}

bool CarPoolFormViewController::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  return true;
}

void CarPoolFormViewController::textViewDidBeginEditing(kit::TextView& view) {
  if (view.text() == kRemarkPlaceholder) view.setText(std::string());
  shift(true, kRemarkShift);
}

bool CarPoolFormViewController::textView_shouldChangeTextInRange_replacementText(kit::TextView& view, kit::Range range,
                                                                                 const std::string& text) {
  if (text == "\n") {
    view.resignFirstResponder();
    return false;
  }
  // The limit counts the text as it would be, so a paste cannot pass it.
  const std::size_t length = kit::utf16Length(view.text()) - std::min(range.length, kit::utf16Length(view.text()));
  if (range.location >= kRemarkLimit || (!text.empty() && length + kit::utf16Length(text) > kRemarkLimit)) {
    if (editing_)
      Exchange::showToast(this->view(), std::string("最多输入200字符"), 2, 2);
    else
      Exchange::showToast(this->view(), std::string("最多允许输入200字符"), 1);
    return false;
  }
  return true;
}

void CarPoolFormViewController::textViewDidChange(kit::TextView& view) { descrTips = view.text(); }

void CarPoolFormViewController::textViewDidEndEditing(kit::TextView& view) {
  const std::string text = view.text();
  const bool blank = editing_ ? text.empty() : PublicMethods::delSpace(text).empty();
  if (text == kRemarkPlaceholder || blank) {
    view.setText(std::string(kRemarkPlaceholder));
    descrTips = std::string(kRemarkPlaceholder);
  } else {
    descrTips = text;
  }
  shift(false, 0);
}

// ---- submit

void CarPoolFormViewController::setSending(bool sending) {
  sending_ = sending;
  if (auto button = confirmBtn()) button->setEnabled(!sending);
}

bool CarPoolFormViewController::submit() {
  if (sending_) return false;
  view()->endEditing(true);
  startStr = PublicMethods::delSpace(startStr);
  endStr = PublicMethods::delSpace(endStr);
  const char* problem = nullptr;
  if (PublicMethods::delSpace(timeStr).empty())
    problem = "时间不能为空";
  else if (startStr->empty())
    problem = "起始地点不能为空";
  else if (endStr->empty())
    problem = "终点不能为空";
  else if (shengFenIndex_ == 0 && (!zuoweishuStr || zuoweishuStr->empty()))
    problem = "座位数不能为空";
  if (problem) {
    Exchange::showToast(view(), std::string(problem), 2, 2);
    return false;
  }
  const bool workdays = !(dateStr && *dateStr == "0");
  const Text time = workdays ? kit::format("工作日 %@", {kit::Value(timeStr)}) : timeStr;
  const Text content = isPlaceholderOrEmpty(descrTips) ? std::string(" ") : descrTips;
  sijiMode_.reset();
  chengkeMode_.reset();
  if (shengFenIndex_ == 0) {
    sijiMode_ = std::make_shared<SiJiMode>();
    *sijiMode_ = SiJiMode{tempStr, dateStr, time, startStr, endStr, zuoweishuStr, jiageStr, content};
  } else {
    chengkeMode_ = std::make_shared<ChengKeMode>();
    *chengkeMode_ = ChengKeMode{tempStr, dateStr, time, startStr, endStr, content};
  }
  setSending(true);
  Exchange::showLoading();
  auto self = selfForm();
  Exchange::fetchToken(
      tokenSlot_,
      [self](const Exchange::Answer& answer) {
        Exchange::hideAll(self->view());
        if (auto token = answer.token()) {
          self->token_ = token;
          self->save();
        } else {
          self->setSending(false);
          Exchange::showCoded(self->view(), Exchange::kNoToken);
        }
      },
      [self] {
        Exchange::hideAll(self->view());
        self->setSending(false);
        Exchange::showCoded(self->view(), Exchange::kTokenFailed);
      });
  return true;
}

void CarPoolFormViewController::save() {
  if (!token_) {
    setSending(false);
    return;
  }
  Exchange::showLoading();
  auto& content = sijiMode_ ? sijiMode_->content : chengkeMode_->content;
  content = UTF8Transcoding::urlEncodeUsingEncoding(content.value_or(""));
  const std::string token = *token_;
  token_.reset();  // a token serves one request
  auto self = selfForm();
  const std::string failedCode = editing_ ? "1214" : "1206", badCode = editing_ ? "1215" : "1207";
  Exchange::send(
      editing_ ? "editCarInfo" : "publishCarInfo", parameters(), token, saveSlot_,
      [self, badCode](const Exchange::Answer& answer) {
        Exchange::hideAll(self->view());
        self->setSending(false);
        const std::string code = answer.errorCode();
        if (code == "0") {
          if (auto* nav = self->navigationController()) nav->popViewControllerAnimated(true);
        } else if (code == "1") {
          Exchange::showToast(self->view(), answer.errorMsg(), 1);
        } else {
          Exchange::showCoded(self->view(), badCode);
        }
      },
      [self, failedCode] {
        Exchange::hideAll(self->view());
        self->setSending(false);
        Exchange::showCoded(self->view(), failedCode);
      });
}
