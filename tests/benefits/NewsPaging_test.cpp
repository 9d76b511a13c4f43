// A news type's pages: page 1 on opening, each next page once and
// appended, nothing past the last page, and no page asked for twice when
// the list comes back into view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "benefits/NewsListTableViewController.h"
#include "tests/home/MessageBoxTestSupport.h"

namespace {

using msgtest::harness;
using msgtest::sent;
using msgtest::waitFor;

class NewsPaging : public msgtest::SignedInApp {
 protected:
  std::vector<std::string> pagesAsked() {
    std::vector<std::string> pages;
    for (const auto& r : sent(server(), "getMboxList")) {
      EXPECT_EQ(r.params["type"], kit::Value("1"));
      pages.push_back(r.params["page"].isString() ? r.params["page"].asString() : "");
    }
    return pages;
  }
  // Pulls up and waits until the list holds `rows`.
  void pullUp(const std::shared_ptr<NewsListTableViewController>& list, std::size_t rows) {
    list->refreshViewBeginRefreshing(*list->footer());
    ASSERT_TRUE(waitFor([&] { return list->datasArray().size() == rows; }));
    harness().pump();
  }
};

TEST_F(NewsPaging, EachPageIsAskedForOnceAndAppended) {
  auto list = kit::ViewController::make<NewsListTableViewController>();
  list->setValue_forKey(kit::Value("1"), "typeStr");
  list->setValue_forKey(kit::Value("新闻动态"), "myTitle");
  pushOnMessagesTab(list);
  ASSERT_TRUE(waitFor([&] { return list->datasArray().size() == 3; }));
  EXPECT_EQ(list->title(), std::optional<std::string>("新闻动态"));
  EXPECT_EQ(list->totalpage(), 3);

  pullUp(list, 6);
  EXPECT_EQ(list->page(), 2);

  // Away to an article and back: the next pull-up asks for page 3, not 2 again.
  list->viewWillDisappear(false);
  list->viewWillAppear(false);
  pullUp(list, 9);
  EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"1", "2", "3"}));

  // On the last page a pull-up asks for nothing and says so.
  server().requests().clear();
  pullUp(list, 9);
  EXPECT_TRUE(sent(server(), "getMboxList").empty());
  EXPECT_TRUE(msgtest::hasToast("没有数据了，已到最后一页😢"));
  EXPECT_EQ(list->page(), 3);

  // A pull-down starts again from page 1.
  list->refreshViewBeginRefreshing(*list->header());
  ASSERT_TRUE(waitFor([&] { return list->datasArray().size() == 3; }));
  EXPECT_EQ(list->page(), 1);
}

}  // namespace
