#include "core/NSMutableDictionarySafeObject.h"

#include <gtest/gtest.h>

TEST(SafeObject, NilKeepsTheEarlierValueAndOtherValuesAreStored) {
  kit::Value d = kit::Value::dictionary({{"userName", "alice"}});
  NSMutableDictionarySafeObject::setSafeObject_forKey(d, kit::Value(), "userName");
  EXPECT_EQ(d["userName"].asString(), "alice");
  NSMutableDictionarySafeObject::setSafeObject_forKey(d, kit::Value(kit::Value::null), "content");
  EXPECT_TRUE(d["content"].isNull());
  NSMutableDictionarySafeObject::setSafeObject_forKey(d, "bob", "userName");
  EXPECT_EQ(d["userName"].asString(), "bob");
  EXPECT_EQ(d.count(), 2u);
}
