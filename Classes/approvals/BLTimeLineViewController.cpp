#include "approvals/BLTimeLineViewController.h"

#include "approvals/BLRecordLoad.h"
#include "approvals/MyApplyCell.h"
#include "approvals/PublicPersonInfoPage.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/Strings.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, 2);
}

std::string text(const kit::Value& value) { return KTLONetworkUtilityHelper::textOf(value).value_or(""); }

kit::NibViews buildInterfaceFile(kit::Object* owner) {
  auto root = kit::View::make(kit::Screen::bounds());
  root->setBackgroundColor(kit::Color::whiteColor());
  auto table = kit::TableView::initWithFrame_style(root->bounds(), kit::TableViewStyle::Plain);
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  root->addSubview(table);
  if (auto screen = dynamic_cast<BLTimeLineViewController*>(owner)) {
    screen->blTimeLineTab = table;
    auto self = screen->selfAs<BLTimeLineViewController>();
    table->setDataSource(self);
    table->setDelegate(self);
  }
  return {root};
}

}  // namespace

void BLTimeLineViewController::registerClass() {
  kit::registerNibScreen<BLTimeLineViewController>("BLTimeLineViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<BLTimeLineViewController> BLTimeLineViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<BLTimeLineViewController>(nibName);
}

BLTimeLineViewController::BLTimeLineViewController() = default;

void BLTimeLineViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

bool BLTimeLineViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "reqID") {
    reqID_ = value.stringOrNil();
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

kit::Value BLTimeLineViewController::valueForKey(const std::string& key) const {
  if (key == "reqID") return kit::Value(reqID_);
  return ViewController::valueForKey(key);
}

void BLTimeLineViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  getMineHistoryDataArryWithReqID(reqID_);
  if (blTimeLineTab) {
    blTimeLineTab->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
    blTimeLineTab->setShowsVerticalScrollIndicator(false);
  }
}

void BLTimeLineViewController::getMineHistoryDataArryWithReqID(const std::optional<std::string>& reqId) {
  auto self = selfAs<BLTimeLineViewController>();
  BLRecordLoad::start(self, kMessage, MesgBoxRequestHelper::userBody({{"reqId", reqId}}), {kFailedText, kEmptyReplyText},
                      [self](const kit::Value& reply) { self->receive(reply); });
}

void BLTimeLineViewController::receive(const kit::Value& reply) {
  const kit::Value& content = reply["content"];
  if (content.isArray() && content.count() > 0)
    steps_ = content;
  else
    toast(4, std::string(kNoStepsText), keyWindow());
  if (blTimeLineTab) blTimeLineTab->reloadData();
}

long BLTimeLineViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return static_cast<long>(steps_.count());
}

std::shared_ptr<kit::TableViewCell> BLTimeLineViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<MyApplyCell>(tableView.dequeueReusableCellWithIdentifier(MyApplyCell::kNibName));
  if (!cell) {
    cell = MyApplyCell::loadFromNib(MyApplyCell::kNibName);
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  }
  const long row = indexPath.row;
  const kit::Value& step = steps_[static_cast<std::size_t>(row)];
  const std::string taskName = text(step["taskName"]);
  const std::string realName = text(step["submitRealName"]);
  auto name = cell->nameLabel();
  auto time = cell->timeLabel();
  // A reused cell keeps nothing of its earlier row: no tap, no styled text.
  for (const auto& gesture : std::vector(name->gestureRecognizers())) name->removeGestureRecognizer(gesture.get());
  name->setAttributedText(std::nullopt);
  name->setText(taskName + "(" + realName + ")");
  name->setTag(static_cast<int>(row * 100));
  if (step["endTime"].isString() && step["endTime"].asString().empty()) {
    time->setText(std::string(kPendingText));
    time->setTextColor(PublicMethods::getSkinColor());
    name->setAttributedText(nameStr_title(realName, taskName));
    std::weak_ptr<BLTimeLineViewController> weak = selfAs<BLTimeLineViewController>();
    name->addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& tap) {
      if (auto self = weak.lock()) self->tapLeaderName(tap);
    }));
  } else {
    time->setText(text(step["endTime"]));
    time->setTextColor(PublicMethods::hexStringToColor("#666666"));
  }
  const bool done = text(step["completed"]) == "true";
  cell->indexImage()->setImage(kit::Image::imageNamed(done ? "myApply_yes.png" : "myApply_no.png"));
  cell->lineImage()->setHidden(false);
  if (row == static_cast<long>(steps_.count()) - 1) cell->hiddenLineImage();
  return cell;
}

kit::AttributedString BLTimeLineViewController::nameStr_title(const std::string& name, const std::string& title) const {
  kit::AttributedString styled(title + "(" + name + ")");
  kit::TextAttributes mark;
  mark.underlineStyle = kit::UnderlineStyleDouble;
  mark.foregroundColor = PublicMethods::getSkinColor();
  mark.font = kit::Font::systemFontOfSize(16);
  styled.addAttributes_range(mark, {kit::utf16Length(title) + 1, kit::utf16Length(name)});
  return styled;
}

void BLTimeLineViewController::tapLeaderName(kit::GestureRecognizer& tap) {
  auto label = tap.view();
  if (!label) return;
  const long row = label->tag() / 100;
  if (row < 0 || row >= static_cast<long>(steps_.count())) return;
  const std::string accounts = text(steps_[static_cast<std::size_t>(row)]["submitUserName"]);
  if (kit::utf16Length(accounts) <= 1) return;
  auto card = PublicPersonInfoPage::initWithNibName_bundle(std::string(PublicPersonInfoPage::kNibName), std::nullopt);
  card->setErpStr(kit::split(accounts, ",").front());
  if (auto nav = navigationController()) nav->pushViewController_animated(card, true);
}
