#include <string>

#include "core/NSURLZuAdditions.h"

namespace {

TEST(NSURLZuAdditions, SplitsTheQueryIntoDecodedPairs) {
  const std::string url = "http://h/p?appId=12&name=%E5%BC%A0%20%E4%B8%89&flag&a=b=c&bad=%zz&appId=13#frag=1";
  const kit::Value dictionary = NSURLZuAdditions::queryDictionary(url);
  ASSERT_TRUE(dictionary.isDictionary());
  // "flag" and "a=b=c" are not two pieces; "%zz" does not decode; the later appId wins.
  EXPECT_EQ(dictionary.asDictionary().keys(), (std::vector<std::string>{"appId", "name"}));
  EXPECT_EQ(dictionary["appId"].asString(), "13");
  EXPECT_EQ(dictionary["name"].asString(), "张 三");

  const kit::Value lists = NSURLZuAdditions::queryArray(url);
  ASSERT_EQ(lists.count(), 2u);
  EXPECT_EQ(lists[0], kit::Value::array({"appId", "name", "appId"}));
  EXPECT_EQ(lists[1], kit::Value::array({"12", "张 三", "13"}));
}

TEST(NSURLZuAdditions, AnAddressWithoutQueryGivesNil) {
  for (const char* url : {"http://h/p", "http://h/p#a?b=1", ""}) {
    EXPECT_TRUE(NSURLZuAdditions::queryDictionary(url).isNil()) << url;
    EXPECT_TRUE(NSURLZuAdditions::queryArray(url).isNil()) << url;
  }
  EXPECT_EQ(NSURLZuAdditions::queryDictionary("http://h/p?"), kit::Value(kit::Dictionary()));
}

}  // namespace
