#include "foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include "foundation/ClassRegistry.h"
#include "foundation/Observable.h"

using kit::NotificationCenter;

TEST(NotificationCenter, DeliversByNameAndSenderAndStopsAfterRemoval) {
  NotificationCenter center;
  int a = 0, b = 0, fromOne = 0;
  // These serve only as distinct addresses; their values are never read, so they need no start
  // value.
  int observerA, observerB, senderOne, senderTwo;
  center.addObserver(&observerA, "currentNetIsInner", [&](const kit::Notification& n) {
    EXPECT_EQ(n.object["isInnner"].asString(), "1");
    ++a;
  });
  auto tokenB = center.addObserver(&observerB, "currentNetIsInner", [&](const kit::Notification&) { ++b; });
  // The sender given last is a filter: the post from senderTwo passes this observer by, and only
  // the one from senderOne counts.
  center.addObserver(&observerB, "other", [&](const kit::Notification&) { ++fromOne; }, &senderOne);
  center.post("currentNetIsInner", kit::Value::dictionary({{"isInnner", "1"}}));
  center.post("other", {}, {}, &senderTwo);
  center.post("other", {}, {}, &senderOne);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(fromOne, 1);
  // A token removes a single registration, so observerB still listens to the other name until it
  // is removed by its pointer.
  center.removeObserver(tokenB);
  center.removeObserver(&observerA, "currentNetIsInner");
  center.post("currentNetIsInner", kit::Value::dictionary({{"isInnner", "1"}}));
  // Each counter stands at 1 from the first post; the second post reached nobody.
  EXPECT_EQ(a + b, 2);
  center.removeObserver(&observerB);
  EXPECT_EQ(center.observerCount("other"), 0u);
}

TEST(NotificationCenter, AnObserverRemovedDuringAPostIsNotCalledAfterwards) {
  NotificationCenter center;
  int second = 0;
  NotificationCenter::Token t2 = 0;
  // The block holds t2 by reference, because the token exists only once the next line has run. The
  // observer added first is called first, and post() must then notice that the second is gone.
  center.addObserver(nullptr, "n", [&](const kit::Notification&) { center.removeObserver(t2); });
  t2 = center.addObserver(nullptr, "n", [&](const kit::Notification&) { ++second; });
  center.post("n");
  EXPECT_EQ(second, 0);
}

// An assignment is not compared with the old value, so the two equal arrays give two calls, and
// nil gives a third.
TEST(Observable, EveryAssignmentNotifiesEvenWhenEqual) {
  kit::Observable<kit::Value> list;
  std::vector<kit::Value> seen;
  auto token = list.addObserver([&](const kit::Value& v) { seen.push_back(v); });
  list = kit::Value::array({1});
  list = kit::Value::array({1});
  list = kit::Value();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[2].isNil());
  list.removeObserver(token);
  list = kit::Value(2);
  EXPECT_EQ(seen.size(), 3u);
}

namespace {
// Accepts a single key and answers false for others, so a caller can tell that a value was not
// taken.
class Greeter : public kit::Object {
 public:
  std::string greeting;
  bool setValue_forKey(const kit::Value& v, const std::string& key) override {
    if (key != "greeting") return false;
    greeting = v.asString();
    return true;
  }
};
}  // namespace

TEST(ClassRegistry, RegisteredPendingAndMissingNames) {
  kit::ClassRegistry registry;
  // The factory receives the initializer's name and may decline it with a null pointer; the
  // registry then creates nothing, as for initWithFrame: below.
  registry.registerClass("Greeter", [](const std::string& init, const kit::Array&) -> std::shared_ptr<kit::Object> {
    if (init != "init") return nullptr;
    return std::make_shared<Greeter>();
  });
  registry.declarePending("KTLOLaterScreen", kit::ClassRegistry::Kind::Object);

  auto g = registry.createAs<Greeter>("Greeter");
  ASSERT_TRUE(g);
  // The name comes from the C++ type, not from the name it was registered under.
  EXPECT_EQ(g->className(), "(anonymous namespace)::Greeter");
  EXPECT_FALSE(registry.create("Greeter", "initWithFrame:"));

  auto later = registry.create("KTLOLaterScreen", "initWithUrl:", {kit::Value("http://x")});
  // A pending name yields a placeholder that answers to the class asked for and records its
  // initializer, arguments and setter calls.
  ASSERT_TRUE(later);
  EXPECT_TRUE(later->isMemberOfClass("KTLOLaterScreen"));
  later->setValue_forKey("hi", "titleStr");
  auto* record = dynamic_cast<kit::Placeholder*>(later.get());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->placeholderRecord().initializer, "initWithUrl:");
  EXPECT_EQ(record->placeholderRecord().arguments[0].asString(), "http://x");
  ASSERT_EQ(record->placeholderRecord().setters.size(), 1u);
  EXPECT_EQ(record->placeholderRecord().setters[0].first, "titleStr");

  EXPECT_FALSE(registry.create("NSFileManager"));
  EXPECT_EQ(registry.status("NSFileManager"), kit::ClassRegistry::Status::Missing);
  // Registering a name that was declared pending replaces that state.
  registry.registerClass("KTLOLaterScreen", [](const std::string&, const kit::Array&) { return std::make_shared<Greeter>(); });
  EXPECT_EQ(registry.status("KTLOLaterScreen"), kit::ClassRegistry::Status::Registered);
}
