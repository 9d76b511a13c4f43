// The to-do web page opened for an employee whose account name holds a
// quote and a backslash: the name travels percent-encoded in the page's
// address and the server finds the session under the decoded name.
#include <gtest/gtest.h>

#include "approvals/BacklogViewController.h"
#include "core/KTLOUserBasicInfo.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "tests/shell/StartUpSupport.h"
#include "ui/WebView.h"

namespace {

using bltest::harness;

class BacklogWebPage : public bltest::ApprovalsApp {};

TEST_F(BacklogWebPage, AnAccountNameWithAQuoteAndABackslashOpensThePage) {
  const std::string user = "wang\"wu\\bj";
  startup::storeSession(server(), user.c_str(), "K3yWangW");
  server().seedSession(user, "K3yWangW");
  KTLOUserBasicInfo::shareUserInfo().setUserName(user);

  auto page = BacklogViewController::initWithNibName_bundle(std::nullopt, std::nullopt);
  pushOnHomeTab(page);
  ASSERT_TRUE(bltest::waitFor([&] { return !server().requests().named("todoIndex").empty(); }));
  harness().pump();

  ASSERT_TRUE(page->mywebview()->request());
  const std::string address = page->mywebview()->request()->url;
  EXPECT_NE(address.find("&userName=wang%22wu%5Cbj&equipNo=UDID-0001"), std::string::npos) << address;
  const auto opened = server().requests().last("todoIndex");
  ASSERT_TRUE(opened);
  EXPECT_FALSE(opened->refused) << opened->reason;
  EXPECT_EQ(opened->userName, user);
  EXPECT_EQ(opened->equipNo, "UDID-0001");
  EXPECT_EQ(opened->params["userName"], kit::Value(user)) << "the sealed text names the same employee";
}

}  // namespace
