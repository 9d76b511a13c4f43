// The publish and edit forms, the map place picker on the map stand-in, the
// coordinate conversion and the formatted alert.
#include <gtest/gtest.h>

#include <cmath>

#include "carpool/EditViewController.h"
#include "carpool/FaBuViewController.h"
#include "carpool/MyInformationViewController.h"
#include "carpool/KTLOAboutCarMapViewController.h"
#include "shell/ShowAlertWithFormat.h"
#include "device/LocationSource.h"
#include "foundation/Strings.h"
#include "sdk/MapCoordinates.h"
#include "tests/carpool/CarPoolFixture.h"
#include "ui/AlertView.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

using carpooltest::CarPoolTest;
using kit::testing::UiDriver;
using loopback::Reply;

namespace {

// Fills in the car-pool publish and edit forms and the map picker, then compares the toasts, the
// screen on top and the exact request text the server recorded. A submission first fetches a token
// and then sends the form, so counting getRandomToken shows whether anything left at all. The
// picker turns a GPS fix into a map point, lists places around its pin and hands the choice back
// as one string. Gates and scripted replies hold or change single answers, so the state in between
// can be checked.
std::shared_ptr<FaBuViewController> publishForm() {
  return FaBuViewController::initWithNibName_bundle("FaBuViewController", std::nullopt);
}

// Calls the form's sheet handler directly with a zero-based choice counted from the first ordinary
// button, so choice 1 is the second option: the passenger in the identity sheet, workdays in the
// date sheet. Without a sheet the assertion ends only this helper and the test runs on.
void chooseInSheet(CarPoolFormViewController& form, long choice) {
  auto sheet = form.shownSheet();
  ASSERT_TRUE(sheet);
  form.actionSheet_clickedButtonAtIndex(*sheet, sheet->firstOtherButtonIndex() + choice);
}

// Where the map shows a GPS fix near the company's building.
constexpr kit::LocationCoordinate2D kNearTheOffice{39.7921, 116.4998};

}  // namespace

TEST(MapCoordinates, TheConversionMatchesThePublishedPairs) {
  struct Case {
    // gcj and bd both start from the same input, one reading it as WGS-84 and the other as GCJ-02;
    // bd is not the continuation of gcj. In this pair WGS-84 latitude 39.915 becomes 39.916404,
    // about 156 metres further north.
    kit::LocationCoordinate2D from, gcj, bd;
  } cases[] = {
      // Tiananmen as the published formulas' examples give it (WGS-84 in, then GCJ-02 in).
      {{39.915, 116.404}, {39.91640428150164, 116.41024449916938}, {39.92133699351022, 116.41036949371029}},
  };
  for (const auto& c : cases) {
    const auto gcj = kit::wgs84ToGcj02(c.from);
    EXPECT_NEAR(gcj.latitude, c.gcj.latitude, 1e-9);
    EXPECT_NEAR(gcj.longitude, c.gcj.longitude, 1e-9);
    const auto bd = kit::gcj02ToBd09(c.from);
    EXPECT_NEAR(bd.latitude, c.bd.latitude, 1e-9);
    EXPECT_NEAR(bd.longitude, c.bd.longitude, 1e-9);
    const auto both = kit::convertGpsToMapService(c.from);
    // The combined conversion has to equal the two steps in this order, first to GCJ-02 and then
    // to BD-09, which is why gcj and not c.from goes in.
    const auto expected = kit::gcj02ToBd09(gcj);
    EXPECT_DOUBLE_EQ(both.latitude, expected.latitude);
    EXPECT_DOUBLE_EQ(both.longitude, expected.longitude);
  }
  // Outside China only the map service's own offset applies.
  const kit::LocationCoordinate2D paris{48.8566, 2.3522};
  EXPECT_EQ(kit::wgs84ToGcj02(paris), paris);
}

TEST_F(CarPoolTest, PublishChecksEachFieldInOrderAndSendsNothingUntilAllHold) {
  // Each row spoils one field and leaves the others good. A time of blanks counts as empty, just
  // like none.
  struct Case {
    const char* time;
    const char* start;
    const char* end;
    const char* seats;
    const char* toast;
  } cases[] = {
      {"", "岚迅大厦", "北京南站", "2", "时间不能为空"},
      {"  ", "岚迅大厦", "北京南站", "2", "时间不能为空"},
      {"2026-01-06 08:00", " ", "北京南站", "2", "起始地点不能为空"},
      {"2026-01-06 08:00", "岚迅大厦", "", "2", "终点不能为空"},
      {"2026-01-06 08:00", "岚迅大厦", "北京南站", "", "座位数不能为空"},
  };
  auto form = show(publishForm());
  EXPECT_EQ(form->theTableView()->numberOfRowsInSection(0), 7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    form->timeStr = std::string(c.time);
    form->startStr = std::string(c.start);
    form->endStr = std::string(c.end);
    form->zuoweishuStr = std::string(c.seats);
    form->tiJiaoAction();
    settle();
    EXPECT_TRUE(toastShown(c.toast)) << ::testing::PrintToString(toastTexts());
    // The time's toast is expected twice in a row; without this wait the second round could find
    // the first one's toast.
    harness().advance(3);
  }
  // The token is the first request of a submission, so none here means no form was ever on its
  // way.
  EXPECT_EQ(count("getRandomToken"), 0u);

  // Seats must be digits; a wrong text keeps the earlier count.
  form->zuoweishuStr = std::string("2");
  auto seats = std::dynamic_pointer_cast<kit::TextField>(UiDriver::findTag(CarPoolFormViewController::kSeatsTag));
  ASSERT_TRUE(seats);
  ASSERT_TRUE(UiDriver::typeInto(*seats, "3a"));
  // The text is checked when the editing ends, and "3a" is refused as a whole rather than cut to
  // "3".
  seats->resignFirstResponder();
  settle();
  EXPECT_TRUE(toastShown("座位数只能为数字"));
  EXPECT_EQ(form->zuoweishuStr, std::optional<std::string>("2"));
  harness().advance(3);  // the toast goes
  settle();
  seats = std::dynamic_pointer_cast<kit::TextField>(UiDriver::findTag(CarPoolFormViewController::kSeatsTag));
  ASSERT_TRUE(UiDriver::typeInto(*seats, "3"));
  EXPECT_EQ(seats->text(), "3");  // the field starts empty
  seats->resignFirstResponder();
  settle();
  EXPECT_EQ(form->zuoweishuStr, std::optional<std::string>("3"));
  EXPECT_TRUE(UiDriver::findText("3个"));

  // A passenger has five rows and no seats check.
  form->createActionSheet();
  // Switching to the passenger drops two of the seven rows, and the empty seat count set next no
  // longer stops the submission as it did in the table above.
  chooseInSheet(*form, 1);
  EXPECT_EQ(form->theTableView()->numberOfRowsInSection(0), 5);
  form->zuoweishuStr = std::string();
  form->tiJiaoAction();
  ASSERT_TRUE(answered("publishCarInfo", 1));
  auto sent = server->requests().last("publishCarInfo");
  // Time and places are still those of the table's last row. A passenger's text leaves out
  // seatsNum and cost altogether, and an untouched remark goes out as an encoded blank, %20. The
  // token is taken from the request itself because the test cannot know it beforehand.
  EXPECT_EQ(sent->sealedText,
            "erpCode=zhangsan&publishType=1&dateType=0&time=2026-01-06 08:00&onPosition=岚迅大厦&offPosition=北京南站&"
            "content=%20&onPositionLonLat=&offPositionLonLat=&token=" +
                sent->token);
}

TEST_F(CarPoolTest, APublishedRideCarriesThePickedPlacesAndAppearsAmongMine) {
  auto form = show(publishForm());
  form->createDatecAtionSheet();
  chooseInSheet(*form, 1);  // workdays
  form->createDatePicker();
  auto picker = UiDriver::findAll<kit::DatePicker>().at(0);
  // For workdays the picker offers a time without a date; the prefix 工作日 joins it only in the text
  // that is sent.
  EXPECT_EQ(picker->datePickerMode(), kit::DatePickerMode::Time);
  picker->setDate(kit::Date(kit::testing::AppHarness::kStartTime - 30 * 60));  // 16:30 in Shanghai
  form->datePicker(*picker);
  form->tapPickerBg();
  EXPECT_EQ(form->timeStr, std::optional<std::string>("16:30"));

  // The end on the map: the device's fix, then a place around it.
  UiDriver::selectRow(*form->theTableView(), 0, 4);
  settle();
  auto map = std::dynamic_pointer_cast<KTLOAboutCarMapViewController>(nav->topViewController());
  ASSERT_TRUE(map);
  kit::LocationSource::shared().pushLocation(kit::Location::at(kNearTheOffice.latitude, kNearTheOffice.longitude, 5));
  ASSERT_TRUE(until([&] { return !map->currentPointsArray().empty(); }));
  // The fix is GPS and the map draws BD-09, so the pin and the centre must be at the converted
  // point; the raw coordinates would miss by far more than the tolerance.
  const auto centre = kit::convertGpsToMapService(kNearTheOffice);
  EXPECT_NEAR(map->currentAnnotation()->coordinate().latitude, centre.latitude, 1e-9);
  EXPECT_NEAR(map->baiduMapView()->centerCoordinate().longitude, centre.longitude, 1e-9);
  EXPECT_EQ(map->currentAddress(), std::optional<std::string>("北京市大兴区科创十一街18号"));
  const kit::BMKPoiInfo chosen = map->currentPointsArray().at(1);
  UiDriver::selectRow(*map->nearbyPoiList(), 0, 1);
  settle();
  EXPECT_EQ(map->currentAnnotation()->title(), std::optional<std::string>(chosen.name));
  map->clickEnterButton();
  settle();
  EXPECT_EQ(nav->topViewController(), form);
  EXPECT_EQ(form->endStr, std::optional<std::string>(chosen.name));
  char expected[64];
  // Latitude comes first and %f writes six decimals, so 39.7921 would read 39.792100. The form
  // keeps the name and this pair apart, although the picker hands them over in one string.
  std::snprintf(expected, sizeof expected, "%f,%f", chosen.pt.latitude, chosen.pt.longitude);
  EXPECT_EQ(form->offPositionLonLat(), std::optional<std::string>(expected));

  form->startStr = std::string("亦庄 桥");  // blanks go
  auto remark = form->remarkView();
  ASSERT_TRUE(remark);
  remark->becomeFirstResponder();
  UiDriver::type("a&b");
  remark->resignFirstResponder();
  form->tiJiaoAction();
  ASSERT_TRUE(answered("publishCarInfo", 1));
  auto sent = server->requests().last("publishCarInfo");
  EXPECT_FALSE(sent->refused) << sent->reason;
  // The remark is percent-encoded because a bare & in it would read as the start of a new field.
  // The start was typed and not picked, so its coordinates stay empty, and seatsNum=1 with cost=0
  // are what the form holds when nobody touches them.
  EXPECT_EQ(sent->sealedText, std::string("erpCode=zhangsan&publishType=0&dateType=1&time=工作日 16:30&onPosition=亦庄桥&"
                                          "offPosition=") +
                                  chosen.name + "&seatsNum=1&cost=0&content=a%26b&onPositionLonLat=&offPositionLonLat=" +
                                  expected + "&token=" + sent->token);
  ASSERT_TRUE(until([&] { return nav->topViewController() != form; }));

  auto mine = server->requests().named("listAllSelfCarInfo");
  // Nothing has asked for the user's own rides so far, so the first answer below belongs to the
  // page pushed next and must already contain the new ride.
  EXPECT_TRUE(mine.empty());
  nav->pushViewController_animated(
      MyInformationViewController::initWithNibName_bundle("MyInformationViewController", std::nullopt), false);
  ASSERT_TRUE(answered("listAllSelfCarInfo", 1));
  EXPECT_NE(server->requests().last("listAllSelfCarInfo")->replyBody.find("亦庄桥"), std::string::npos);
}

TEST_F(CarPoolTest, TheFormsButtonTakesNoSecondTapUntilTheReplyIsHandled) {
  struct Case {
    const char* button;
    const char* message;
  };
  for (const Case c : {Case{"提交", "publishCarInfo"}, Case{"保存", "editCarInfo"}}) {
    SCOPED_TRACE(c.button);
    std::shared_ptr<CarPoolFormViewController> form;
    if (std::string(c.message) == "publishCarInfo") {
      auto publish = publishForm();
      publish->timeStr = std::string("2026-01-06 08:00");
      publish->startStr = std::string("岚迅大厦");
      publish->endStr = std::string("北京南站");
      form = publish;
    } else {
      auto record = std::make_shared<QingQiuDetail>();
      record->id = "C2012";
      record->dateType = "0";
      record->time = "2026-01-07 08:20";
      record->onPosition = "亦庄文化园地铁站";
      record->offPosition = "岚迅大厦";
      auto edit = EditViewController::initWithNibName_bundle("EditViewController", std::nullopt);
      edit->setQingqiuDetailMode(record, "2");
      form = edit;
    }
    show(form);
    server->requests().clear();

    // While the token is on its way.
    auto token = std::make_shared<loopback::ReplyGate>();
    server->holdNext("getRandomToken", token);
    ASSERT_TRUE(UiDriver::tapText(c.button));
    // A request is counted on arrival, even though the gate still holds its reply; that gives the
    // moment between sending and answer.
    ASSERT_TRUE(until([&] { return count("getRandomToken") == 1; }));
    // A false from tapText means the button took no tap; the count after settle() confirms that no
    // second submission was queued.
    EXPECT_FALSE(UiDriver::tapText(c.button));
    settle();
    EXPECT_EQ(count("getRandomToken"), 1u);

    // While the form itself is on its way; it is refused, so the form stays.
    auto reply = std::make_shared<loopback::ReplyGate>();
    // Gate and refusal are set before the token is released, because the form goes out as soon as
    // the token arrives.
    server->holdNext(c.message, reply);
    server->script(c.message, Reply::error("信息已过期"));
    token->open();
    ASSERT_TRUE(until([&] { return count(c.message) == 1; }));
    EXPECT_FALSE(UiDriver::tapText(c.button));
    settle();
    EXPECT_EQ(count("getRandomToken"), 1u);
    reply->open();
    ASSERT_TRUE(answered(c.message, 1));
    EXPECT_TRUE(toastShown("信息已过期"));
    EXPECT_EQ(nav->topViewController(), form);

    // Once the reply is handled (and its toast has gone) the button takes a tap again.
    harness().advance(3);
    settle();
    ASSERT_TRUE(UiDriver::tapText(c.button));
    // The refusal was scripted for one reply, so this second submission gets the server's ordinary
    // answer and closes the form.
    ASSERT_TRUE(answered(c.message, 2));
    ASSERT_TRUE(until([&] { return nav->topViewController() != form; }));
    EXPECT_EQ(count(c.message), 2u);
  }
}

TEST_F(CarPoolTest, TheRemarkTakesAtMostTwoHundredCharactersPastedOrTyped) {
  auto form = show(publishForm());
  auto remark = form->remarkView();
  ASSERT_TRUE(remark);
  remark->becomeFirstResponder();
  EXPECT_EQ(remark->text(), "");  // the placeholder goes
  std::string pasted;
  for (int i = 0; i < 250; ++i) pasted += "路";
  // Text over the limit is refused whole, not cut. The limit does not count bytes: 200 times 路 is
  // 600 bytes in UTF-8 and still fits, while one x more makes 201 characters and is refused.
  EXPECT_FALSE(remark->replaceRange_withText({0, 0}, pasted));
  EXPECT_TRUE(toastShown("最多允许输入200字符"));
  std::string full;
  for (int i = 0; i < 200; ++i) full += "路";
  EXPECT_TRUE(remark->replaceRange_withText({0, 0}, full));
  EXPECT_FALSE(remark->insertText("x"));
  EXPECT_EQ(kit::utf16Length(remark->text()), 200u);
  remark->resignFirstResponder();
  EXPECT_EQ(form->descrTips, std::optional<std::string>(full));

  // A remark of blanks becomes the placeholder again.
  remark->becomeFirstResponder();
  // All 200 characters are replaced by three blanks, so nothing but blanks is left when the
  // editing ends.
  remark->replaceRange_withText({0, kit::utf16Length(remark->text())}, "   ");
  remark->resignFirstResponder();
  EXPECT_EQ(form->descrTips, std::optional<std::string>("备注(选填)"));

  // The edit form refuses the same with its own toast.
  auto record = std::make_shared<LuXianDetail>();
  record->id = "C1011";
  record->dateType = "1";
  record->time = "工作日 08:30";
  auto edit = EditViewController::initWithNibName_bundle("EditViewController", std::nullopt);
  edit->setLuxianDetailMode(record, "1");
  show(edit);
  auto editRemark = edit->remarkView();
  ASSERT_TRUE(editRemark);
  editRemark->becomeFirstResponder();
  EXPECT_FALSE(editRemark->replaceRange_withText({0, 0}, pasted));
  EXPECT_TRUE(toastShown("最多输入200字符"));
}

TEST_F(CarPoolTest, TheEditFormOpensWithTheEntryAndSavesItById) {
  auto record = std::make_shared<LuXianDetail>();
  record->id = "C1011";
  record->dateType = "1";
  record->time = "工作日 08:30";
  record->onPosition = "岚迅大厦";
  record->offPosition = "旧宫地铁站";
  record->seatsNum = "2";
  record->cost = "免费";
  record->content = "顺路";
  auto edit = EditViewController::initWithNibName_bundle("EditViewController", std::nullopt);
  edit->setLuxianDetailMode(record, "1");
  show(edit);
  // Opening takes the stored entry apart: 工作日 08:30 becomes 08:30, and 免费 becomes 0. Saving puts
  // the prefix back but sends the cost as 0.
  EXPECT_EQ(edit->timeStr, std::optional<std::string>("08:30"));
  EXPECT_EQ(edit->jiageStr, std::optional<std::string>("0"));
  EXPECT_TRUE(UiDriver::findText("工作日"));
  UiDriver::selectRow(*edit->theTableView(), 0, 0);  // the identity stays
  EXPECT_FALSE(edit->shownSheet());

  UiDriver::tapText("保存");
  ASSERT_TRUE(answered("editCarInfo", 1));
  auto sent = server->requests().last("editCarInfo");
  EXPECT_FALSE(sent->refused) << sent->reason;
  // The id leads, the places go out as plain text, and the remark is percent-encoded byte by byte,
  // three bytes for each of its two characters.
  EXPECT_EQ(sent->sealedText,
            "id=C1011&erpCode=zhangsan&publishType=0&dateType=1&time=工作日 08:30&onPosition=岚迅大厦&"
            "offPosition=旧宫地铁站&seatsNum=2&cost=0&content=%E9%A1%BA%E8%B7%AF&onPositionLonLat=&offPositionLonLat=&"
            "token=" +
                sent->token);
  ASSERT_TRUE(until([&] { return nav->topViewController() != edit; }));

  // A passenger's request always carries no seats, after the remark; a
  // refusal keeps the form.
  auto request = std::make_shared<QingQiuDetail>();
  request->id = "C2012";
  request->dateType = "0";
  request->time = "2026-01-07 08:20";
  request->onPosition = "亦庄文化园地铁站";
  request->offPosition = "岚迅大厦";
  auto second = EditViewController::initWithNibName_bundle("EditViewController", std::nullopt);
  second->setQingqiuDetailMode(request, "2");
  show(second);
  // With dateType 0 the time carries a date and no prefix, so it is taken over as it stands.
  EXPECT_EQ(second->timeStr, std::optional<std::string>("2026-01-07 08:20"));
  server->script("editCarInfo", Reply::error("信息已过期"));
  UiDriver::tapText("保存");
  ASSERT_TRUE(answered("editCarInfo", 2));
  sent = server->requests().last("editCarInfo");
  // An edited request sends seatsNum=0 where a newly published one leaves the field out, and
  // neither sends a cost.
  EXPECT_EQ(sent->sealedText,
            "id=C2012&erpCode=zhangsan&publishType=1&dateType=0&time=2026-01-07 08:20&onPosition=亦庄文化园地铁站&"
            "offPosition=岚迅大厦&content=%20&seatsNum=0&onPositionLonLat=&offPositionLonLat=&token=" +
                sent->token);
  EXPECT_TRUE(toastShown("信息已过期"));
  EXPECT_EQ(nav->topViewController(), second);
}

TEST_F(CarPoolTest, WithoutLocatingThePickerOpensOnTheDefaultPointAndSearchesAroundThePin) {
  kit::LocationSource::shared().setServicesEnabled(false);
  auto picker = show(KTLOAboutCarMapViewController::initWithNibName_bundle(std::nullopt, std::nullopt));
  ASSERT_TRUE(until([&] { return !picker->currentPointsArray().empty(); }));
  EXPECT_EQ(picker->currentAnnotation()->coordinate(),
            (kit::LocationCoordinate2D{KTLOAboutCarMapViewController::kDefaultLatitude,
                                       KTLOAboutCarMapViewController::kDefaultLongitude}));
  EXPECT_EQ(picker->currentPointsArray().front().name, "岚迅大厦");
  EXPECT_EQ(picker->baiduMapView()->annotations().size(), 1u);

  // "确定" without a choice hands back the pin's address and coordinate.
  struct Form : KTLOGeiPoiInfoDelegate {
    std::vector<std::optional<std::string>> got;
    bool answersGetPoiInfo() const override { return true; }
    void getPoiInfoWithInfoStr(const std::optional<std::string>& s) override { got.push_back(s); }
  };
  auto form = std::make_shared<Form>();
  picker->setDelegate(form);

  auto bar = picker->searchBar();
  bar->setText(std::string("火星"));
  picker->searchBar_textDidChange(*bar, "火星");
  picker->searchBarSearchButtonClicked(*bar);
  settle();
  EXPECT_TRUE(picker->searchDataArray().empty());
  EXPECT_FALSE(picker->searchTableView()->viewWithTag(KTLOAboutCarMapViewController::kNoResultTag)->isHidden());

  bar->setText(std::string("地铁站"));
  picker->searchBar_textDidChange(*bar, "地铁站");
  picker->searchBarSearchButtonClicked(*bar);
  settle();
  ASSERT_FALSE(picker->searchDataArray().empty());
  EXPECT_EQ(kit::BMKPoiSearch::asked().back().radius, 100000);
  EXPECT_EQ(kit::BMKPoiSearch::asked().back().pageCapacity, 50);
  const kit::BMKPoiInfo station = picker->searchDataArray().front();
  EXPECT_EQ(station.name, "万源街地铁站");  // the nearest station
  // Counted before the tap, because choosing a result moves the pin and must cause exactly one new
  // lookup of the places around it.
  const std::size_t geocodes = kit::BMKGeoCodeSearch::asked().size();
  UiDriver::selectRow(*picker->searchTableView(), 0, 0);
  settle();
  EXPECT_TRUE(picker->searchTableView()->isHidden());
  EXPECT_EQ(picker->currentAnnotation()->coordinate(), station.pt);
  EXPECT_EQ(kit::BMKGeoCodeSearch::asked().size(), geocodes + 1);  // the nearby list follows the pin

  picker->clickEnterButton();
  settle();
  ASSERT_EQ(form->got.size(), 1u);
  char expected[96];
  // Name, latitude and longitude travel in one string separated by commas. The buffer suffices:
  // the six characters of the name take 18 bytes, and the two numbers with their commas about 21.
  std::snprintf(expected, sizeof expected, "%s,%f,%f", station.name.c_str(), station.pt.latitude, station.pt.longitude);
  EXPECT_EQ(form->got[0], std::optional<std::string>(expected));
}

TEST_F(CarPoolTest, ThePickerHearsNoAnswerOnceItHasGone) {
  kit::LocationSource::shared().setServicesEnabled(false);
  auto picker = show(KTLOAboutCarMapViewController::initWithNibName_bundle(std::nullopt, std::nullopt));
  ASSERT_TRUE(until([&] { return !picker->currentPointsArray().empty(); }));
  auto bar = picker->searchBar();
  bar->setText(std::string("地铁站"));
  picker->searchBarSearchButtonClicked(*bar);
  // The search has started but nothing has been pumped, so its answer can arrive only in the
  // settle() after the pop.
  nav->popViewControllerAnimated(false);  // before the answer is delivered
  settle();
  EXPECT_TRUE(picker->searchDataArray().empty());
  // The test still holds the picker, so the weak pointer is not empty because the picker died:
  // leaving the screen took the delegate away.
  EXPECT_FALSE(picker->poiSearch()->delegate().lock());

  // A search the SDK will not start closes the search.
  auto again = show(KTLOAboutCarMapViewController::initWithNibName_bundle(std::nullopt, std::nullopt));
  kit::BMKPoiSearch::refuseNextPoiSearch();
  again->searchBar()->setText(std::string("地铁站"));
  again->searchBar_textDidChange(*again->searchBar(), "地铁站");
  again->searchBarSearchButtonClicked(*again->searchBar());
  // Checked without a settle(): the refusal is known at once, and the search closes inside the
  // button's handler.
  EXPECT_TRUE(again->searchTableView()->isHidden());
  EXPECT_EQ(again->searchBar()->text(), "");
}

TEST_F(CarPoolTest, AFormattedAlertShowsItsTitleAndANilFormatNothing) {
  ShowAlertWithFormat(std::nullopt);
  settle();
  EXPECT_TRUE(UiDriver::alerts().empty());
  ShowAlertWithFormat(std::string("未找到代理"));
  settle();
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts()[0]->title(), std::optional<std::string>("未找到代理"));
  // The first alert is answered before the next is shown, so the size of one below counts the new
  // alert alone.
  UiDriver::answerAlert("确定");
  settle();
  // The number's text takes the place of %@, so 3 gives 共3个座位.
  ShowAlertWithFormat(std::string("共%@个座位"), {kit::Value(3)});
  settle();
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts()[0]->title(), std::optional<std::string>("共3个座位"));
}
