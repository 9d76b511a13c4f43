/*
 * Exercises the one shared user record that stands between the user defaults, the login reply and
 * the rest of the app. Each test stores its values first and calls into the record afterwards,
 * because loading happens once and later changes to the defaults are not seen. The tests therefore
 * rely on a record that has not been loaded before they start. Updates go through short-lived
 * instances and are read back through shareUserInfo(), which shows that an instance works on the
 * shared record and not on its own fields.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/KTLOUserBasicInfo.h"
#include "foundation/UserDefaults.h"

using kit::Value;
using Text = KTLOUserBasicInfo::Text;

namespace {

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// What the login screens leave in the user defaults for "zhangsan", saved
// to disk and read back as a new launch would.
void signInZhangsanOnDisk() {
  auto& d = defaults();
  d.setObject_forKey(Value("zhangsan"), "userName");
  d.setObject_forKey(Value("1"), "isAttendance");
  d.setObject_forKey(Value("张三"), "realName");
  d.setObject_forKey(Value("http://127.0.0.1/head/zhangsan.png"), "userIcon");
  d.setObject_forKey(Value("男"), "sex");
  // The work place keys are the user name followed by a suffix: "zhangsan" + "workPlaceID". This
  // keeps the entries of several employees apart on one device.
  d.setObject_forKey(Value("WP-SZ-01"), "zhangsanworkPlaceID");
  d.setObject_forKey(Value("深圳总部"), "zhangsanworkPlaceName");
  d.setObject_forKey(Value("OA"), "zhangsansystemID");
  d.setObject_forKey(Value("ZB-7"), "zhangsanzbIDForLocation");
  d.setObject_forKey(Value("科技园"), "zhangsanzbNameForLocation");
  // Another employee who used the device keeps their own work place.
  d.setObject_forKey(Value("WP-BJ-02"), "lisiworkPlaceID");
  // Saving has to come before the reset on the next line, or the reloaded defaults would lack
  // these values. A failed ASSERT leaves this helper, not the test that called it.
  ASSERT_TRUE(d.synchronize());
  kit::UserDefaults::resetStandardUserDefaultsForTesting();
}

// Stands in for the login reply: setUserInfoWithLoginData() accepts it because it offers the four
// accessors. An absent value is nullopt.
struct FakeLoginReply {
  Text isAttendance_, realName_, userIcon_, sex_;
  const Text& isAttendance() const { return isAttendance_; }
  const Text& realName() const { return realName_; }
  const Text& userIcon() const { return userIcon_; }
  const Text& sex() const { return sex_; }
};

}  // namespace

TEST(KTLOUserBasicInfo, LoadsOnceFromTheSavedUserDefaultsWithTheSignedInUsersOwnWorkPlace) {
  signInZhangsanOnDisk();
  KTLOUserBasicInfo& user = KTLOUserBasicInfo::shareUserInfo();
  EXPECT_EQ(user.userName(), "zhangsan");
  EXPECT_EQ(user.userType(), "1");
  EXPECT_EQ(user.realName(), "张三");
  EXPECT_EQ(user.userImageUrl(), "http://127.0.0.1/head/zhangsan.png");
  EXPECT_EQ(user.sex(), "男");
  EXPECT_EQ(user.workPlaceID(), "WP-SZ-01");
  EXPECT_EQ(user.workPlaceName(), "深圳总部");
  EXPECT_EQ(user.userSystemID(), "OA");
  EXPECT_EQ(user.zbIDForLocation(), "ZB-7");
  EXPECT_EQ(user.zbNameForLocation(), "科技园");
  // Never loaded.
  EXPECT_FALSE(user.accessKey());
  EXPECT_FALSE(user.fromLoginPage());
  EXPECT_FALSE(user.locationWorkPlaceID());
  EXPECT_FALSE(user.locationCity());
  EXPECT_TRUE(user.wpIDsPossible().isNil());

  // Later changes of the defaults do not reach the loaded record.
  defaults().setObject_forKey(Value("lisi"), "userName");
  defaults().setObject_forKey(Value("0"), "isAttendance");
  EXPECT_EQ(&KTLOUserBasicInfo::shareUserInfo(), &user);
  EXPECT_EQ(user.userName(), "zhangsan");
  EXPECT_EQ(user.userType(), "1");
  EXPECT_EQ(user.workPlaceID(), "WP-SZ-01");
}

// With no user name the prefix is the text "(null)", so the lookup goes to "(null)workPlaceID" and
// finds WP-X. The zhangsan entry is there to show that it is not picked up.
TEST(KTLOUserBasicInfo, WithoutAStoredUserNameThePerUserKeysAreFormedWithNull) {
  defaults().setObject_forKey(Value("WP-X"), "(null)workPlaceID");
  defaults().setObject_forKey(Value("WP-SZ-01"), "zhangsanworkPlaceID");
  KTLOUserBasicInfo& user = KTLOUserBasicInfo::shareUserInfo();
  EXPECT_FALSE(user.userName());
  EXPECT_EQ(user.workPlaceID(), "WP-X");
  EXPECT_FALSE(user.workPlaceName());
  EXPECT_FALSE(user.userSystemID());
  EXPECT_FALSE(user.zbIDForLocation());
  EXPECT_FALSE(user.zbNameForLocation());
}

TEST(KTLOUserBasicInfo, TheDictionarySetsOnlyThePresentKeysAndMarksTheLoginPage) {
  signInZhangsanOnDisk();
  KTLOUserBasicInfo other;  // any instance acts on the shared record
  other.setUSerBasicInfoWithDict(Value::dictionary({}));
  KTLOUserBasicInfo& user = KTLOUserBasicInfo::shareUserInfo();
  // Even an empty dictionary marks the record as coming from the login page, while the loaded name
  // and type stay.
  EXPECT_EQ(user.fromLoginPage(), "1");
  EXPECT_EQ(user.realName(), "张三");
  EXPECT_EQ(user.userType(), "1");
  EXPECT_FALSE(other.fromLoginPage());

  // Cleared so that the next call has to set the mark again.
  user.setFromLoginPage(std::nullopt);
  // The number 0 has to arrive as the text "0". The type is read from "userType" here, although
  // the defaults and the login reply call it isAttendance, so the "isAttendance" entry has no
  // effect.
  user.setUSerBasicInfoWithDict(Value::dictionary({{"realName", "李四"},
                                                   {"sex", "女"},
                                                   {"userType", 0},
                                                   {"accessKey", "ak-1"},
                                                   {"userName", "lisi"},
                                                   {"isAttendance", "ignored"}}));
  EXPECT_EQ(user.realName(), "李四");
  EXPECT_EQ(user.sex(), "女");
  EXPECT_EQ(user.userType(), "0");
  EXPECT_EQ(user.accessKey(), "ak-1");
  EXPECT_EQ(user.userName(), "lisi");
  EXPECT_EQ(user.userImageUrl(), "http://127.0.0.1/head/zhangsan.png");  // absent: kept
  EXPECT_EQ(user.fromLoginPage(), "1");
  // The record never writes the user defaults.
  EXPECT_EQ(defaults().stringForKey("userName"), "zhangsan");
  EXPECT_EQ(defaults().stringForKey("realName"), "张三");
}

TEST(KTLOUserBasicInfo, TheLoginReplyReplacesItsFourFieldsAbsentOnesBecomingNil) {
  signInZhangsanOnDisk();
  KTLOUserBasicInfo& user = KTLOUserBasicInfo::shareUserInfo();
  // Order of the values: isAttendance, realName, userIcon, sex. The missing userIcon must erase
  // the loaded picture address, unlike an absent dictionary key, which keeps the old value.
  FakeLoginReply reply{"0", "王五", std::nullopt, "男"};
  KTLOUserBasicInfo().setUserInfoWithLoginData(reply);
  EXPECT_EQ(user.userType(), "0");
  EXPECT_EQ(user.realName(), "王五");
  EXPECT_FALSE(user.userImageUrl());
  EXPECT_EQ(user.sex(), "男");
  EXPECT_EQ(user.userName(), "zhangsan");
}

TEST(KTLOUserBasicInfo, ClearingEmptiesEverythingButTheCandidateWorkPlacesAndTheCity) {
  signInZhangsanOnDisk();
  KTLOUserBasicInfo& user = KTLOUserBasicInfo::shareUserInfo();
  user.setUSerBasicInfoWithDict(Value::dictionary({{"accessKey", "ak-1"}}));
  user.setLocationWorkPlaceID("WP-SZ-02");
  user.setWpIDsPossible(Value::array({"WP-SZ-01", "WP-SZ-02"}));
  user.setLocationCity("深圳");

  KTLOUserBasicInfo().clearUserInfo();
  // Pointers to the fields let one loop check them all; value_or prints what was left behind.
  for (const Text* field : {&user.userName(), &user.userType(), &user.userImageUrl(), &user.accessKey(),
                            &user.realName(), &user.sex(), &user.fromLoginPage(), &user.workPlaceID(),
                            &user.workPlaceName(), &user.userSystemID(), &user.locationWorkPlaceID(),
                            &user.zbIDForLocation(), &user.zbNameForLocation()})
    EXPECT_FALSE(*field) << field->value_or("");
  EXPECT_EQ(user.wpIDsPossible(), Value::array({"WP-SZ-01", "WP-SZ-02"}));
  EXPECT_EQ(user.locationCity(), "深圳");
  // The stored keys stay for the next sign-in of the same employee.
  EXPECT_EQ(defaults().stringForKey("zhangsanworkPlaceID"), "WP-SZ-01");
}
