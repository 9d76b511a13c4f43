// The address book: searching the demo directory by name, pinyin, ERP
// account and number, the history of opened colleagues kept per user, and
// the me page's rows.
#include <gtest/gtest.h>

#include "foundation/ClassRegistry.h"
#include "foundation/UserDefaults.h"
#include "profile/AddressBookViewController.h"
#include "profile/AdressDetailViewController.h"
#include "profile/MinePageViewController.h"
#include "profile/SystemSetViewController.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/Label.h"
#include "ui/TextMeasure.h"
#include "ui/TextView.h"

namespace {

using msgtest::harness;
using Ui = kit::testing::UiDriver;

// Runs as a signed-in user with the demo server. The screen comes from the tab's own navigation
// stack, so the tests see the list the app built, and search and openMatch drive it as a finger
// would.
class AddressBookTest : public msgtest::SignedInApp {
 protected:
  // Shows tab 1 and returns the root of its stack, or null if that root is another class. The
  // callers assert on the result before using it.
  std::shared_ptr<AddressBookViewController> book() {
    app->tabVC()->setSelectedIndex(1);
    harness().advance(1);
    harness().pump();
    return std::dynamic_pointer_cast<AddressBookViewController>(navAt(1)->viewControllers().front());
  }
  // Types the text into the bar and presses the keyboard's search key.
  void search(AddressBookViewController& screen, const std::string& text) {
    // The count taken here makes the wait below demand a new request. Without it, the second
    // search of a test would be satisfied by the record of the first and read old results.
    const std::size_t before = server().requests().named("getUserList").size();
    ASSERT_TRUE(screen.searBar()->becomeFirstResponder());
    ASSERT_TRUE(Ui::type(text));
    screen.searBar()->tapSearchButton();
    ASSERT_TRUE(msgtest::waitFor([&] { return server().requests().named("getUserList").size() > before; }));
    // The request reaching the server doesn't mean the reply has been handled, so the helper also
    // waits for things to settle before the list is read.
    ASSERT_TRUE(msgtest::settled());
    harness().pump();
  }
  // Lists the real names in the order of the result array, so the tests can compare ranking as
  // well as content.
  static std::vector<std::string> names(const AddressBookViewController& screen) {
    std::vector<std::string> out;
    for (const auto& person : screen.jiluArray().asArray()) out.push_back(person["realName"].asString());
    return out;
  }
  // Scrolls by 74 points a row, so row 3 gives an offset of 222, then selects the row and returns
  // to the list. Both the scroll and the pop skip their animation, which leaves the list ready for
  // the next call.
  void openMatch(AddressBookViewController& screen, long row) {
    // The lower rows lie under the tab bar until the list is scrolled.
    screen.addressBookTab()->setContentOffset_animated({0, 74.0 * static_cast<double>(row)}, false);
    ASSERT_TRUE(Ui::selectRow(*screen.addressBookTab(), 0, row));
    harness().advance(1);
    harness().pump();
    navAt(1)->popViewControllerAnimated(false);
    harness().advance(1);
  }
};

TEST_F(AddressBookTest, TheTabIsTheRealAddressBookAndTheMePageIsReal) {
  ASSERT_TRUE(book());
  EXPECT_TRUE(std::dynamic_pointer_cast<MinePageViewController>(navAt(3)->viewControllers().front()));
}

TEST_F(AddressBookTest, FindsColleaguesByNamePinyinAccountAndNumber) {
  // The field first holds the leading names expected, not the whole result: further matches may
  // follow. The number with blanks around it must arrive at the server trimmed.
  struct Case {
    const char* typed;
    const char* sentErpId;
    std::vector<std::string> first;
  } cases[] = {
      {"李芳", "李芳", {"李芳"}},
      {"lifang", "lifang", {"李芳"}},
      {"lf", "lf", {"李芳", "刘芳"}},
      {"  13800000002 ", "13800000002", {"李四"}},
      {"lisi", "lisi", {"李四"}},
  };
  auto screen = book();
  ASSERT_TRUE(screen);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Empties the bar so that the text of the previous case can't mix with what is typed next.
    screen->searBar()->setText(std::string());
    search(*screen, c.typed);
    // The typed text travels in erpId whatever it is, be it a name, pinyin, an account or a
    // number.
    EXPECT_EQ(server().requests().last("getUserList")->params["erpId"].asString(), c.sentErpId);
    const auto found = names(*screen);
    ASSERT_FALSE(found.empty());
    // The min keeps the end iterator inside the result. If "lf" found one person, a single name
    // would be compared with two and the check would fail cleanly instead of reading past the end.
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + std::min(found.size(), c.first.size())), c.first);
    EXPECT_FALSE(screen->addressBookTab()->isHidden());
  }
}

TEST_F(AddressBookTest, NobodyFoundShowsTheCodedMessageAndAnEmptyList) {
  auto screen = book();
  ASSERT_TRUE(screen);
  search(*screen, "没有这个人");
  EXPECT_TRUE(screen->jiluArray().asArray().empty());
  EXPECT_TRUE(screen->addressBookTab()->isHidden());
  bool shown = false;
  // The code may stand in either text of a toast, so both are searched, and a part of the text is
  // enough.
  for (const auto& t : Ui::toasts()) shown |= t.details.find("0901") != std::string::npos || t.label.find("0901") != std::string::npos;
  EXPECT_TRUE(shown);
}

TEST_F(AddressBookTest, OpeningAMatchShowsTheCardAndKeepsTheFiveNewestNamesOfThisUserOnly) {
  auto screen = book();
  ASSERT_TRUE(screen);
  search(*screen, "z");  // every 张 and 赵 and 周
  // Six rows are opened in this test, 0 to 5. That is one more than the history keeps, so the
  // oldest has to drop out.
  ASSERT_GE(screen->jiluArray().count(), 6u);
  ASSERT_TRUE(Ui::selectRow(*screen->addressBookTab(), 0, 0));
  harness().advance(1);
  auto card = std::dynamic_pointer_cast<AdressDetailViewController>(navAt(1)->topViewController());
  ASSERT_TRUE(card);
  EXPECT_NE(card->detailStr().find("ERP:  " + screen->jiluArray()[0]["userName"].asString()), std::string::npos);
  navAt(1)->popViewControllerAnimated(false);
  harness().advance(1);
  for (long row = 1; row < 6; ++row) openMatch(*screen, row);
  std::vector<std::string> expected;
  // Newest first: row 5 was opened last and leads, row 1 closes the list, and row 0 is the one
  // pushed out.
  for (long row = 5; row >= 1; --row) expected.push_back(screen->jiluArray()[static_cast<std::size_t>(row)]["realName"].asString());
  std::vector<std::string> kept;
  for (const auto& n : screen->read().value_or(kit::Value::array()).asArray()) kept.push_back(n.asString());
  EXPECT_EQ(kept, expected);

  // Another employee on the same phone sees none of it; the first one's comes back.
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // Changing the stored userName is all it takes to switch histories on the same screen object, so
  // read has to look the user up at the time of the call.
  defaults.setObject_forKey(kit::Value("lisi"), "userName");
  EXPECT_FALSE(screen->read());
  defaults.setObject_forKey(kit::Value("zhangsan"), "userName");
  ASSERT_TRUE(screen->read());
  EXPECT_EQ(screen->read()->count(), 5u);
}

// The tap positions are worked out from the text as laid out, because a department that wraps
// pushes every line below it down. Fixed positions would hit the wrong line in the second case.
TEST_F(AddressBookTest, ATapOnTheCardActsOnTheLineDrawnUnderTheFinger) {
  struct Case {
    const char* what;
    std::string department;
  };
  const std::vector<Case> cases = {
      {"one line each", "市场部"},
      {"a department that wraps", "岚迅集团总部信息技术中心移动应用研发部平台组客户端开发小组"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto card = std::make_shared<AdressDetailViewController>();
    card->setPa(kit::Value::dictionary({{"realName", kit::Value("李四")},
                                        {"organizationName", kit::Value(c.department)},
                                        {"positionName", kit::Value("市场经理")},
                                        {"userName", kit::Value("lisi")},
                                        {"mobile", kit::Value("13800138004")},
                                        {"email", kit::Value("lisi@example.com")}}));
    app->tabVC()->setSelectedIndex(1);
    harness().advance(1);
    navAt(1)->pushViewController_animated(card, false);
    harness().advance(1);
    harness().pump();
    auto text = card->DeatilInfoTextView();
    const kit::Rect area = text->textRect();
    // How many lines the department takes as laid out in the card's width.
    const int departmentLines =
        kit::TextMeasure::numberOfLines(kit::AttributedString("部门:  " + c.department, text->attributedText()->attributesAtIndex(0)),
                                        area.width());
    // The size is in bytes. In UTF-8 the short name takes 9 and the long one 87, so the guard
    // picks the long one and proves that it really wraps; otherwise the case would test nothing
    // new.
    if (c.department.size() > 20) {
      ASSERT_GE(departmentLines, 2);
    }
    // The middle of each drawn line of the card after the department, and what a tap there opens.
    const std::vector<std::pair<const char*, std::optional<std::string>>> lines = {
        {"岗位", std::nullopt}, {"ERP", std::nullopt}, {"手机", "tel:13800138004"}, {"邮箱", "mailto:lisi@example.com"}};
    // The position in the list is also the line's distance below the department, so the entries
    // must stay in the order the card draws them.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i].first);
      // Lines are 26 high and 13 reaches the middle of one. The phone line has i = 2, so it lies
      // at (1 + 2) * 26 + 13 = 91 below the top of the area with a one-line department, and at 117
      // when the department takes two.
      const double y = area.origin.y + (departmentLines + static_cast<double>(i)) * 26 + 13;
      // Opened addresses pile up over the lines and cases, so each tap is judged by how the count
      // changes.
      const std::size_t before = kit::Application::shared().openedURLs().size();
      ASSERT_TRUE(Ui::tapAt(text->convertPoint_toView({60, y}, nullptr)));
      harness().advance(1);
      const auto& opened = kit::Application::shared().openedURLs();
      if (lines[i].second) {
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back(), *lines[i].second);
      } else {
        EXPECT_EQ(opened.size(), before);
      }
    }
    // Takes the card off again so that the next case pushes its own onto the bare list.
    navAt(1)->popViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(AddressBookTest, TheMePageHidesAttendanceForUsersWhoDoNotClockIn) {
  struct Case {
    const char* userType;
    // The rows expected in section 2. Type "0" loses one, while an empty type counts like "1" and
    // keeps both.
    long leaveRows;
  } cases[] = {{"0", 1}, {"1", 2}, {"", 2}};
  auto mine = std::dynamic_pointer_cast<MinePageViewController>(navAt(3)->viewControllers().front());
  ASSERT_TRUE(mine);
  app->tabVC()->setSelectedIndex(3);
  harness().advance(1);
  for (const auto& c : cases) {
    KTLOUserBasicInfo::shareUserInfo().setUserType(std::string(c.userType));
    // Asks the data source directly, so the new user type takes effect without reloading the
    // table.
    EXPECT_EQ(mine->tableView_numberOfRowsInSection(*mine->userCenterTab(), 2), c.leaveRows) << c.userType;
  }
  ASSERT_TRUE(Ui::selectRow(*mine->userCenterTab(), 3, 1));
  harness().advance(1);
  EXPECT_TRUE(std::dynamic_pointer_cast<SystemSetViewController>(navAt(3)->topViewController()));
}

}  // namespace
