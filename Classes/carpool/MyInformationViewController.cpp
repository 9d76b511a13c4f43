/*
 * Fetches the user's own published entries each time the screen appears and lists them in two
 * kinds of row. viewDidAppear starts the token step, its answer sets token_ and calls WoDeRequest,
 * and that answer fills dataArray_ and reloads the table. The kind of entry stored in dataArray_
 * later decides both the cell and the detail screen opened by a tap. Errors lead to a placeholder
 * that starts again from the token step.
 */
#include "carpool/MyInformationViewController.h"

#include "carpool/ChengKeTableViewCell.h"
#include "carpool/CheZhuTableViewCell.h"
#include "carpool/myInformation1ViewController.h"
#include "carpool/myInformation2ViewController.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "ui/NavigationController.h"

using Exchange = KTLOSealedFormExchange;

// Stands in for an interface file: builds the view tree in code and connects the table to its
// owner.
struct MyInformationInterfaceFile {
  static kit::NibViews build(kit::Object* owner) {
    const auto& device = kit::DeviceProfile::current();
    const double w = device.screenWidth(), h = device.screenHeight() - 64;
    auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
    root->setBackgroundColor(kit::Color::whiteColor());
    auto table = std::make_shared<kit::TableView>(kit::Rect(0, 0, w, h));
    table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
    root->addSubview(table);
    // An owner of another class still gets the views, but no table is connected.
    if (auto* screen = dynamic_cast<MyInformationViewController*>(owner)) screen->table_ = table;
    return {root};
  }
};

void MyInformationViewController::registerClass() {
  kit::registerNibScreen<MyInformationViewController>("MyInformationViewController", kNibName,
                                                      MyInformationInterfaceFile::build);
}

std::shared_ptr<MyInformationViewController> MyInformationViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  // The screen and its builder have to be registered under the nib name before an instance is made
  // with it.
  registerClass();
  return makeWithNibName<MyInformationViewController>(nibName);
}

MyInformationViewController::MyInformationViewController() = default;

void MyInformationViewController::loadView() {
  // If no view could be loaded under the nib name, the base class supplies a plain one. The table
  // may then be missing, which is why the other methods test theTableView() before using it.
  if (!loadNibView(*this)) ViewController::loadView();
}

void MyInformationViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("我的发布"));
  dataArray_.clear();
  if (auto table = theTableView()) {
    auto self = selfList();
    table->setDataSource(self);
    table->setDelegate(self);
    PublicMethods::setExtraCellLineHidden(*table);
    // On a screen 480 points high the table is made shorter: the built view is 480 - 64 = 416
    // high, which leaves 416 - 156 = 260 for the table.
    if (kit::DeviceProfile::current().screenHeight() == 480)
      table->setFrame({0, 0, view()->bounds().width(), view()->bounds().height() - 156});
  }
}

void MyInformationViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // Also runs on the way back from a detail screen, so changes made there can show up in the list.
  woDeTokenRequest();
}

void MyInformationViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  // The table is not reloaded here, so it may still ask for rows that no longer exist; the row
  // checks in the cell and selection methods catch that.
  dataArray_.clear();
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
}

// Retrying begins with a new token because the old one has been given up by the time a list
// request can fail.
void MyInformationViewController::failed(const std::string& code) {
  Exchange::showCoded(view(), code);
  Exchange::showPlaceholder(selfList(), &MyInformationViewController::woDeTokenRequest);
}

void MyInformationViewController::woDeTokenRequest() {
  // Takes away the placeholder whose tap may have led here, as well as an empty tip from an
  // earlier answer.
  Exchange::removeTips(view());
  Exchange::showLoading();
  auto self = selfList();
  Exchange::fetchToken(
      tokenSlot_,
      [self](const Exchange::Answer& answer) {
        Exchange::hideAll(self->view());
        // The codes tell the steps apart for the user: 0001 is a token reply that is no JSON, 0000
        // a failed token request, 1209 an unusable list reply and 1208 a failed list request.
        if (!answer.isJSON) return self->failed(Exchange::kNoToken);
        if (auto token = answer.token()) {
          self->token_ = token;
          self->WoDeRequest();
        }
      },
      [self] {
        Exchange::hideAll(self->view());
        self->failed(Exchange::kTokenFailed);
      });
}

void MyInformationViewController::WoDeRequest() {
  // Works only straight after a token step; a second call finds token_ empty and sends nothing.
  if (!token_) return;
  Exchange::showLoading();
  const std::string token = *token_;
  token_.reset();  // a token serves one request
  const kit::Value user = kit::UserDefaults::standardUserDefaults().objectForKey("userName");
  auto self = selfList();
  Exchange::send(
      "listAllSelfCarInfo", kit::format("erpCode=%@", {user}), token, listSlot_,
      [self](const Exchange::Answer& answer) {
        Exchange::hideAll(self->view());
        if (!answer.isJSON) return self->failed("1209");
        // errorCode() gives "0", "1" or an empty text, so the last branch below takes every other
        // reply.
        const std::string code = answer.errorCode();
        if (code == "0") {
          const kit::Value& content = answer.json["content"];
          if (content.count() == 0) {
            Exchange::showEmptyTip(self->view());
          } else {
            // An overlapping fetch may have put up the empty tip after this one had removed it,
            // and it would otherwise cover the rows.
            KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(Exchange::kEmptyTipTag, self->view());
            // A list fetched again replaces the rows (an appearance may start
            // a fetch while an earlier one is still under way).
            self->dataArray_.clear();
            for (const kit::Value& element : content.asArray()) {
              const kit::Value& type = element["publishType"];
              // Only the text "0" makes a luxianMode row. A missing type, a numeric 0 or any other
              // text makes a qingqiuMode row, which is filled without seatsNum and cost.
              if (type.isString() && type.asString() == "0") {
                auto row = std::make_shared<luxianMode>();
                row->fillFrom(element,
                              {"publishName", "photos", "seatsNum", "cost", "onPosition", "offPosition", "time", "id"});
                self->dataArray_.push_back(row);
              } else {
                auto row = std::make_shared<qingqiuMode>();
                row->fillFrom(element, {"publishName", "photos", "onPosition", "offPosition", "time", "id"});
                self->dataArray_.push_back(row);
              }
            }
          }
          // Reloaded after an empty list as well, so that the table matches the array again.
          if (auto table = self->theTableView()) table->reloadData();
        } else if (code == "1") {
          Exchange::showToast(self->view(), answer.errorMsg(), 1);
          // This exact text means that the search found nothing, so the user gets the empty tip
          // without a retry; any other message gets the retry placeholder. The toast appears in
          // both cases.
          if (answer.errorMsg() == std::optional<std::string>("查询无数据")) {
            Exchange::showEmptyTip(self->view());
          } else {
            Exchange::showPlaceholder(self, &MyInformationViewController::woDeTokenRequest);
          }
        } else {
          self->failed("1209");
        }
      },
      [self] {
        Exchange::hideAll(self->view());
        self->failed("1208");
      });
}

long MyInformationViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return static_cast<long>(dataArray_.size());
}

std::shared_ptr<kit::TableViewCell> MyInformationViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row);
  // A blank cell answers a row beyond the array, since the table needs a cell for each row it asks
  // about.
  if (row >= dataArray_.size()) return std::make_shared<kit::TableViewCell>();
  if (auto* offer = std::get_if<std::shared_ptr<luxianMode>>(&dataArray_[row])) {
    // The cast gives null both when no cell is waiting for reuse and when the waiting one has
    // another class; a new cell is then loaded.
    auto cell = std::dynamic_pointer_cast<CheZhuTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(CheZhuTableViewCell::kNibName));
    if (!cell) cell = CheZhuTableViewCell::loadFromNib();
    // Filled on every request, because a reused cell still shows the entry it had before.
    CheZhuTableViewCell::fill(*cell, **offer);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<ChengKeTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(ChengKeTableViewCell::kNibName));
  if (!cell) cell = ChengKeTableViewCell::loadFromNib();
  // Rows are stored as luxianMode or qingqiuMode only, so after the test above std::get cannot
  // meet another type.
  ChengKeTableViewCell::fill(*cell, *std::get<std::shared_ptr<qingqiuMode>>(dataArray_[row]));
  return cell;
}

void MyInformationViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                    kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= dataArray_.size()) return;
  std::shared_ptr<kit::ViewController> screen;
  if (auto* offer = std::get_if<std::shared_ptr<luxianMode>>(&dataArray_[row])) {
    auto own = myInformation1ViewController::initWithNibName_bundle(myInformation1ViewController::kNibName, std::nullopt);
    // The detail screen receives only the id and not the row, and it has it before it is pushed.
    own->setId((*offer)->id);
    screen = own;
  } else {
    auto own = myInformation2ViewController::initWithNibName_bundle(myInformation2ViewController::kNibName, std::nullopt);
    own->setId(std::get<std::shared_ptr<qingqiuMode>>(dataArray_[row])->id);
    screen = own;
  }
  // Outside a navigation controller the new screen is simply released and nothing opens.
  if (auto* nav = navigationController()) nav->pushViewController_animated(screen, true);
}
