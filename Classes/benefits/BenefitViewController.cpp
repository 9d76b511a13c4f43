/*
 * Runs the coupon claim from loading the allowance to sending the chosen coupons. Loading the view
 * starts the account check, and its success starts the request for the remaining amount. Taps in
 * the rows update a map from row number to count text, and the rows, the total, the claim button
 * and the request are all derived from that map. A tap on the claim button leads through an alert
 * to the grant request, whose success replaces the remaining amount and empties the map.
 */
#include "benefits/BenefitViewController.h"

#include <mutex>

#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Layer.h"
#include "ui/NavigationController.h"

namespace {

// Indexed by row in the same order as kFaceValues, so the two lists must change together;
// otherwise a row would show one value and be counted as another.
constexpr const char* kImages[BenefitViewController::kRows] = {"10.png",  "20.png",  "50.png",  "100.png",
                                                               "150.png", "200.png", "400.png", "500.png"};

kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }

std::string codedText(const char* code) {
  // A missing network takes precedence over the code: the caller's code appears only when a
  // network is reported.
  if (CheckNetwork::chexkNetwork() == 0) return "当前无网络，请检查您的网络状态";
  return kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
}

std::optional<std::string> userName() { return kit::UserDefaults::standardUserDefaults().stringForKey("userName"); }

std::string storedAccount() {
  // A missing account and an empty one both come back as empty text, which grantCoupon takes as no
  // account to send.
  auto account = kit::UserDefaults::standardUserDefaults().stringForKey("ktAccount");
  return account && !account->empty() ? *account : std::string();
}

// The row of a selection key: "0" to "7" exactly.
std::optional<int> rowOf(const std::string& key) {
  // Keys such as "", "8" or "10" are refused, which keeps the result within the eight entries of
  // kFaceValues. The test knows one digit only, so it has to change along with kRows.
  if (key.size() != 1 || key[0] < '0' || key[0] > '7') return std::nullopt;
  return key[0] - '0';
}

}  // namespace

void BenefitViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "BenefitViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // The "init" initializer is the one accepted here; another name yields no screen.
          if (initializer != "init") return nullptr;
          return make<BenefitViewController>();
        });
  });
}

BenefitViewController::BenefitViewController() : imageNames_(std::begin(kImages), std::end(kImages)) {}

// The page view begun in viewDidLoad ends when the screen is destroyed, so it also spans the time
// the screen lies covered by another.
BenefitViewController::~BenefitViewController() { KTLOBaseUtilityHelper::endPageView(std::string(kPage)); }

void BenefitViewController::viewDidLoad() {
  KTLOBaseUtilityHelper::beginPageView(std::string(kPage));
  setTitle(std::string(kTitle));
  view()->setBackgroundColor(kit::Color::whiteColor());
  auto me = selfAs<BenefitViewController>();
  // The button and the swipe recognizer belong to views that the screen owns. A shared pointer in
  // their handlers would keep the screen alive for good, so they lock this weak one on each event.
  std::weak_ptr<BenefitViewController> weak = me;

  const double screenW = kit::DeviceProfile::current().screenWidth();
  const double screenH = kit::DeviceProfile::current().screenHeight();
  const bool small = screenH == 480;
  const double boardH = small ? 69.5 : 69;
  // On a 480-point screen the board is placed from the view's own height, otherwise from the
  // screen's. A 568-point screen puts it at 568 - 69 - 64 = 435, while the table reaches down to
  // 435.5; the board is added later and covers that half point.
  const double boardY = small ? view()->bounds().height() - 220 : screenH - 69 - 64;

  bebefitTab_ = std::make_shared<kit::TableView>(kit::Rect{0, 0, screenW, screenH - 132.5});
  bebefitTab_->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  bebefitTab_->setDataSource(me);
  bebefitTab_->setDelegate(me);
  view()->addSubview(bebefitTab_);

  getBoard_ = std::make_shared<kit::View>(kit::Rect{0, boardY, screenW, boardH});
  getBoard_->setBackgroundColor(kit::Color::whiteColor());
  spelineIMg_ = std::make_shared<kit::ImageView>(kit::Rect{0, 0, screenW, 0.5});
  spelineIMg_->setBackgroundColor(hex("#999999"));
  getBoard_->addSubview(spelineIMg_);
  retainCountLab_ = std::make_shared<kit::Label>(kit::Rect{15, 12, screenW - 150, 20});
  retainCountLab_->setFont(kit::Font::systemFontOfSize(12));
  currentCountLab_ = std::make_shared<kit::Label>(kit::Rect{15, 36, screenW - 150, 22});
  currentCountLab_->setFont(kit::Font::systemFontOfSize(14));
  getBenefitBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  getBenefitBtn_->setFrame({screenW - 125, 14, 110, 41});
  getBenefitBtn_->setTitle_forState(std::string("立即领取"), kit::ControlStateNormal);
  getBenefitBtn_->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  getBenefitBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(16));
  getBenefitBtn_->layer().cornerRadius = 3;
  getBenefitBtn_->layer().masksToBounds = true;
  getBenefitBtn_->addTarget_action_forControlEvents(
      this, [weak](kit::Control& c) { if (auto s = weak.lock()) s->confirmTickets(static_cast<kit::Button*>(&c)); },
      kit::ControlEventTouchUpInside);
  for (const auto& v : {std::static_pointer_cast<kit::View>(retainCountLab_),
                        std::static_pointer_cast<kit::View>(currentCountLab_),
                        std::static_pointer_cast<kit::View>(getBenefitBtn_)})
    getBoard_->addSubview(v);
  view()->addSubview(getBoard_);

  // Both labels show zero until there is something better: the remaining amount changes with the
  // server's answer, the total with the first tap on a count button.
  retainCountLab_->setAttributedText(returnBackColorStrWithStr_tempStr_font(kRemainPrefix, "￥0", 12));
  currentCountLab_->setAttributedText(returnBackColorStrWithStr_tempStr_font(kTotalPrefix, "￥0", 16));
  currentCountLab_->setTintColor(hex("#666666"));
  retainCountLab_->setTintColor(hex("#999999"));

  // Comes after the labels and the button are built, because the answers to the requests started
  // here write into them.
  checkBindAccount();

  auto swipe = std::make_shared<kit::SwipeGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto s = weak.lock(); s && s->navigationController()) s->navigationController()->popViewControllerAnimated(true);
  });
  swipe->setDirection(kit::SwipeGestureRecognizerDirectionRight);
  view()->addGestureRecognizer(swipe);
}

// Judges the button again from the current selection and remaining amount each time the screen is
// about to appear.
void BenefitViewController::viewWillAppear(bool) { changedBtnBackGroundColor(); }

std::shared_ptr<kit::View> BenefitViewController::makeHeader() const {
  const double screenW = kit::DeviceProfile::current().screenWidth();
  auto header = std::make_shared<kit::View>(kit::Rect{0, 0, screenW, 45});
  const double x = (screenW - 200) / 2;
  auto icon = std::make_shared<kit::ImageView>(kit::Rect{x, 25, 15, 15});
  icon->setImage(kit::Image::imageNamed("icon1.png"));
  header->addSubview(icon);
  auto tip = std::make_shared<kit::Label>(kit::Rect{x + 15 + 7.5, 24.5, 200, 16});
  tip->setText(std::string(kQuarterTip));
  tip->setFont(kit::Font::systemFontOfSize(15));
  tip->setTextColor(hex("#999999"));
  tip->setBackgroundColor(kit::Color::clear());
  header->addSubview(tip);
  return header;
}

std::shared_ptr<kit::View> BenefitViewController::tableView_viewForHeaderInSection(kit::TableView&, long) {
  return makeHeader();
}

kit::AttributedString BenefitViewController::returnBackColorStrWithStr_tempStr_font(const std::string& prefix,
                                                                                   const std::string& amount,
                                                                                   double size) {
  kit::TextAttributes head;
  head.foregroundColor = hex(prefix == kRemainPrefix ? "#999999" : "#666666");
  // Size 16 sets the prefix smaller than the amount, 14 against 16; another size, such as 12, is
  // used for both parts. The prefix colour depends on the text itself: kRemainPrefix is given the
  // lighter grey, other text the darker one.
  head.font = kit::Font::systemFontOfSize(size == 16 ? 14 : size);
  kit::AttributedString text(prefix, head);
  kit::TextAttributes tail;
  tail.foregroundColor = hex("#e4393c");
  tail.font = kit::Font::systemFontOfSize(size);
  text.appendAttributedString(kit::AttributedString(amount, tail));
  return text;
}

kit::Value BenefitViewController::chainParams(const std::string& message) {
  auto stored = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  // An address stored under "serverWai" wins over the one from the build settings.
  return kit::Value::dictionary({{"baseUrl", stored ? *stored : kit::BuildSettings::get("ServerOuterBase")},
                                 {"messageName", message}});
}

// First of two chained requests: the remaining amount is asked for only after this one answers
// with code 0. The stored account serves until the reply brings one.
void BenefitViewController::checkBindAccount() {
  ktAccountStr_ = storedAccount();
  kit::Value params = chainParams("getKtaccount");
  // Without a stored user name the request still goes out, but carries no requestDict.
  if (auto user = userName()) params.set("requestDict", kit::Value::dictionary({{"userName", *user}, {"paraWantToken", "token"}}));
  std::weak_ptr<BenefitViewController> weak = selfAs<BenefitViewController>();
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->setCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto s = weak.lock();
        if (!s) return;
        const kit::Value reply = done->responseDataDict();
        if (!reply.isDictionary()) {
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0801"), s->view(), 3);
          return;
        }
        // Code 0 goes on to the next request and code 1 shows the server's message. Another code
        // does neither, so the remaining amount stays unknown and the claim button off.
        const int code = kit::intOf(reply["errorCode"]);
        if (code == 0) {
          // This call resets ktAccountStr_ from the stored account before it returns. The account
          // in the reply therefore has to be assigned after it; in the opposite order the stored
          // value would overwrite the server's.
          s->getYuee_errorMessagr(reply["errorCode"], reply["errorMsg"]);
          if (auto account = KTLONetworkUtilityHelper::textOf(reply["content"]["ktAccount"])) s->ktAccountStr_ = *account;
        } else if (code == 1) {
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
              4, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), s->view(), 3);
        }
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        if (auto s = weak.lock())
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0800"), s->view(), 3);
      });
  request->start();
}

// Neither argument is used. The account and user name are read again from the user defaults, and
// the remaining amount is then requested for that user.
void BenefitViewController::getYuee_errorMessagr(const kit::Value&, const kit::Value&) {
  ktAccountStr_ = storedAccount();
  userNameStr_ = userName();
  kit::Value params = chainParams("residualAmount");
  if (userNameStr_) params.set("requestDict", kit::Value::dictionary({{"userName", *userNameStr_}, {"paraWantToken", "token"}}));
  std::weak_ptr<BenefitViewController> weak = selfAs<BenefitViewController>();
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->setCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto s = weak.lock();
        if (!s) return;
        const kit::Value reply = done->responseDataDict();
        if (!reply.isDictionary()) {
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0803"), s->view(), 3);
          return;
        }
        const int code = kit::intOf(reply["errorCode"]);
        if (code == 0) {
          // An amount absent from the reply becomes empty text, and the label then shows the bare
          // currency sign.
          const std::string amount = KTLONetworkUtilityHelper::textOf(reply["content"]["amount"]).value_or("");
          s->retainCountLab_->setAttributedText(
              returnBackColorStrWithStr_tempStr_font(kRemainPrefix, kit::format("￥%@", {amount}), 12));
          // Must be set before the button is judged, since changedBtnBackGroundColor compares the
          // selection with this value.
          s->retainCountStr_ = amount;
          s->changedBtnBackGroundColor();
        } else if (code == 1) {
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
              4, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), s->view(), 3);
        }
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        // A failure with logic type 0 is still reported here, under the code "0000"; grantCoupon
        // stays silent for that type.
        if (auto s = weak.lock())
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
              4, codedText(done->requestBussessLogicType() == 0 ? "0000" : "0802"), s->view(), 3);
      });
  request->start();
  // Runs without waiting for the reply, so the button reflects the amount known so far; the
  // success handler judges it again.
  changedBtnBackGroundColor();
}

// The selection {"0": "3", "3": "2"} gives 3 x 10 + 2 x 100 = 230. The count is widened before it
// is multiplied, because a large 32-bit count times 500 would not fit in an int.
long long BenefitViewController::checkBenefitCount(const std::map<std::string, std::string>& selection) {
  long long total = 0;
  for (const auto& [key, count] : selection)
    if (auto row = rowOf(key)) total += static_cast<long long>(kit::intValue(count)) * kFaceValues[*row];
  return total;
}

long long BenefitViewController::retainCount() const {
  // Until the server has answered, nothing counts as left, so no selection can be claimed.
  return retainCountStr_ ? kit::intValue(*retainCountStr_) : 0;
}

void BenefitViewController::changedBtnBackGroundColor() {
  // Does nothing before viewDidLoad has made the button.
  if (!getBenefitBtn_) return;
  const long long total = checkBenefitCount(allTicketListDic_);
  // The upper bound is included: with 600 left, a selection of 600 turns the button on and one of
  // 610 turns it off. An empty selection has total 0 and keeps it off.
  if (total > 0 && total <= retainCount()) {
    getBenefitBtn_->setBackgroundImage_forState(PublicMethods::getSkinUIImage("btn255x80@2x"), kit::ControlStateNormal);
    getBenefitBtn_->setBackgroundColor(kit::Color::clear());
    getBenefitBtn_->setUserInteractionEnabled(true);
  } else {
    getBenefitBtn_->setBackgroundImage_forState(nullptr, kit::ControlStateNormal);
    getBenefitBtn_->setBackgroundColor(kit::Color::gray());
    // Touches are switched here through user interaction, while grantCoupon blocks the button
    // through setEnabled. The two are separate, so judging the selection again during a request
    // does not lift that block.
    getBenefitBtn_->setUserInteractionEnabled(false);
  }
}

void BenefitViewController::setTotalLabel(long long total, bool spaced) {
  currentCountLab_->setTintColor(hex("#666666"));
  // A total of 230 reads "￥ 230" when spaced; the unspaced form matches the "￥0" shown at loading.
  const std::string amount = spaced ? "￥ " + std::to_string(total) : "￥" + std::to_string(total);
  currentCountLab_->setAttributedText(returnBackColorStrWithStr_tempStr_font(kTotalPrefix, amount, 16));
}

void BenefitViewController::countBtnClick(kit::Button& button) {
  // Undoes the tag set in tableView_cellForRowAtIndexPath: 3003 / 1001 gives row 3. The range
  // check guards against a button whose tag belongs to no row.
  const int row = button.tag() / kTagStep;
  if (row < 0 || row >= kRows) return;
  // The new count is read from the cell's field, so a row without a cell at hand is left as it
  // was.
  auto cell = std::dynamic_pointer_cast<BenefitCell>(bebefitTab_->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(row, 0)));
  if (!cell) return;
  const std::string text = cell->countTF()->text();
  // A count of zero removes the row instead of storing "0", so rows set back to nothing are not
  // sent in the deal.
  if (kit::intValue(text) != 0)
    allTicketListDic_[std::to_string(row)] = text;
  else
    allTicketListDic_.erase(std::to_string(row));
  changedBtnBackGroundColor();
  setTotalLabel(checkBenefitCount(allTicketListDic_), true);
  // Refills the rows from the map. A row just reduced to "0" has no entry there any more, so its
  // field turns empty.
  bebefitTab_->reloadData();
}

std::shared_ptr<kit::TableViewCell> BenefitViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                         kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<BenefitCell>(tableView.dequeueReusableCellWithIdentifier(BenefitCell::kReuseIdentifier));
  if (!cell) {
    cell = BenefitCell::loadFromNib();
    cell->countTF()->setTextColor(kit::Color::gray());
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  }
  const long row = indexPath.row;
  cell->setDelegate(selfAs<BenefitViewController>());
  // A reused cell still carries the count of the row it showed before. The text is therefore set
  // for each row, to empty when the row is not selected.
  auto it = allTicketListDic_.find(std::to_string(row));
  cell->countTF()->setText(it == allTicketListDic_.end() ? std::string() : it->second);
  // Plus and minus share one tag, because countBtnClick needs just the row; the cell has already
  // changed the count. Row 7 gets 7007.
  cell->addCountBtn()->setTag(static_cast<int>(row * kTagStep));
  cell->reduceCountBtn()->setTag(static_cast<int>(row * kTagStep));
  cell->ticketImg()->setImage(kit::Image::imageNamed(imageNames_[static_cast<std::size_t>(row)]));
  return cell;
}

void BenefitViewController::confirmTickets(kit::Button*) {
  const long long total = checkBenefitCount(allTicketListDic_);
  // An empty choice is no claim, as a total above what is left.
  if (total <= 0 || total > retainCount()) return;
  // Nothing is sent yet: the request waits for the alert's answer, which arrives at this screen as
  // its delegate.
  confirmAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("确认操作"), "领取总金额:￥" + std::to_string(total), selfAs<BenefitViewController>(),
      std::string("取消"), {"确定"});
  confirmAlert_->show();
}

void BenefitViewController::alertView_clickedButtonAtIndex(kit::AlertView&, long buttonIndex) {
  // Index 0 is the cancel button and 1 the single other button, so a cancelled alert leaves the
  // selection as it was.
  if (buttonIndex == 1) grantCoupon();
}

// Types count from 1 while rows count from 0: the entry "1": "3", three coupons of 20, becomes
// quality "3" and type "2". The map sorts its one-digit keys, so the deal follows the row order.
std::string BenefitViewController::geeRequestStr(const std::map<std::string, std::string>& selection) {
  kit::Value deal = kit::Value::array();
  for (const auto& [key, count] : selection) {
    auto row = rowOf(key);
    if (!row) continue;
    deal.append(kit::Value::dictionary({{"quality", count}, {"type", std::to_string(*row + 1)}}));
  }
  return deal.toJSON(true);
}

void BenefitViewController::grantCoupon() {
  userNameStr_ = userName();
  // The selection is turned into JSON text before sending, so later taps on the count buttons do
  // not alter the request.
  const std::string deal = geeRequestStr(allTicketListDic_);
  kit::Value params = chainParams("grantCoupon");
  if (userNameStr_) {
    kit::Value body = kit::Value::dictionary({{"userName", *userNameStr_}, {"deal", deal}, {"paraWantToken", "token"}});
    // The account is optional in the request: the key is left out when neither the defaults nor
    // the account check supplied one.
    if (!ktAccountStr_.empty()) body.set("ktAccount", ktAccountStr_);
    params.set("requestDict", body);
  }
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  // Stays off until one of the two handlers turns it on again, so a second tap cannot send the
  // same claim while the first is pending.
  getBenefitBtn_->setEnabled(false);
  std::weak_ptr<BenefitViewController> weak = selfAs<BenefitViewController>();
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->setCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        if (auto s = weak.lock()) s->claimed(done);
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto s = weak.lock();
        if (!s) return;
        // The screen is freed before the logic type is looked at, so the silent return below does
        // not leave it blocked. The selection is kept and can be claimed again.
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(s->view());
        s->getBenefitBtn_->setEnabled(true);
        if (done->requestBussessLogicType() == 0) return;
        warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0804"), s->view(), 3);
      });
  request->start();
}

void BenefitViewController::claimed(const std::shared_ptr<KTLOBaseRequest>& done) {
  // Unblocking comes first because several paths below return early, and each must leave the
  // screen usable.
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  getBenefitBtn_->setEnabled(true);
  const kit::Value reply = done->responseDataDict();
  if (!reply.isDictionary()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0805"), view(), 3);
    return;
  }
  const int code = kit::intOf(reply["errorCode"]);
  if (code == 1) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
        4, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), view(), 3);
    return;
  }
  // Codes other than 0 and 1 end without a message, with the selection and the remaining amount
  // unchanged.
  if (code != 0) return;
  const std::string amount = KTLONetworkUtilityHelper::textOf(reply["content"]["amount"]).value_or("");
  retainCountLab_->setAttributedText(returnBackColorStrWithStr_tempStr_font(kRemainPrefix, "￥" + amount, 12));
  // The server's figure replaces the old one; the claimed total is not subtracted locally.
  retainCountStr_ = amount;
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, "领取成功,剩余金额￥" + amount, view(), 3);

  // The map is emptied first because the rows and the button are derived from it: the reload then
  // clears the count fields, and a total of 0 turns the button off. The label takes its 0
  // directly.
  allTicketListDic_.clear();
  bebefitTab_->reloadData();
  changedBtnBackGroundColor();
  setTotalLabel(0, false);
}
