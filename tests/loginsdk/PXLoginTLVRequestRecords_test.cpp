#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "crypto/Hex.h"
#include "loginsdk/PXLoginTLV0x12.h"
#include "loginsdk/PXLoginTLV0x4.h"
#include "loginsdk/PXLoginTLV0x8.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVFactory.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

// Hexadecimal written in groups: the spaces are dropped.
std::string x(std::string_view spaced) {
  std::string digits;
  for (const char c : spaced) {
    if (c != ' ') digits += c;
  }
  return digits;
}

// Hexadecimal of a text's UTF-8 bytes.
std::string h(std::string_view text) { return kit::Hex::encode(kit::bytesOf(text)); }

std::string recordHex(std::int16_t type, const PXLoginTLVInfo& info) {
  PXLoginTLVEncoder encoder(std::make_shared<PXLoginTLVInfo>(info));
  encoder.pushTLV(type);
  return kit::Hex::encode(encoder.getData());
}

struct RequestCase {
  const char* name;
  std::int16_t type;
  std::function<void(PXLoginTLVInfo&)> fill;
  std::string bytes;  // hexadecimal: type, length, value
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class PXLoginRequestRecord : public ::testing::TestWithParam<RequestCase> {};

TEST_P(PXLoginRequestRecord, IsWrittenFromTheRequestState) {
  const RequestCase& c = GetParam();
  PXLoginTLVInfo info;
  c.fill(info);
  EXPECT_EQ(recordHex(c.type, info), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PXLoginRequestRecord,
    ::testing::
        Values(RequestCase{"AccountAndEmptyPassword", 0x2,
                           [](PXLoginTLVInfo& i) {
                             i.account = "abc";
                             i.password = "";
                           },
                           x("0002 0007 0003") + h("abc") + "0000"},
               RequestCase{"NilAccountAndPassword", 0x2, [](PXLoginTLVInfo&) {}, x("0002 0004 0000 0000")},
               RequestCase{"LengthsCountUtf8Bytes", 0x2,
                           [](PXLoginTLVInfo& i) {
                             i.account = "张三";
                             i.password = "5f4dcc3b";
                           },
                           x("0002 0012 0006") + h("张三") + "0008" + h("5f4dcc3b")},
               RequestCase{"DeviceWithEmptyGuid", 0x4,
                           [](PXLoginTLVInfo& i) {
                             i.guidVersion = 2;
                             i.terminalType = 2;
                             i.osVer = 0x02090000;
                           },
                           x("0004 0014") + h("00020002020900000000")},
               RequestCase{"DeviceWithGuid", 0x4,
                           [](PXLoginTLVInfo& i) {
                             i.guidVersion = 2;
                             i.terminalType = 2;
                             i.osVer = -1;
                             i.guid = "G-1";
                           },
                           x("0004 0017") + h("00020002ffffffff0003") + h("G-1")},
               RequestCase{"ClientWithAllTextsNil", 0x8,
                           [](PXLoginTLVInfo& i) {
                             i.dbBufVer = 2;
                             i.appID = 196;
                             i.getSig = 3;
                           },
                           x("0008 001a 0002 00c4 0000 0000 0000 0000 0000 0000 0000 0000 00000003 0000")},
               RequestCase{"ClientWithTexts", 0x8,
                           [](PXLoginTLVInfo& i) {
                             i.dbBufVer = 2;
                             i.appID = 196;
                             i.clientType = "iOS";
                             i.clientOSVersion = "9.3";
                             i.appClientVer = "2.1";
                             i.screen = "640*1136";
                             i.appName = "KTLO_iOS";
                             i.networkType = "WIFI";
                             i.area = "";
                             i.uuid = "u1";
                             i.getSig = 3;
                             i.sdkVersion = "1.3.4";
                           },
                           x("0008 003e 0002 00c4 0003") + h("iOS") + "0003" + h("9.3") + "0003" + h("2.1") + "0008" +
                               h("640*1136") + "0008" + h("KTLO_iOS") + "0004" + h("WIFI") + x("0000 0002") + h("u1") +
                               x("00000003 0005") + h("1.3.4")},
               RequestCase{"CaptchaRefreshIgnoresTheCode", 0x12,
                           [](PXLoginTLVInfo& i) {
                             i.encryptKey = "k1";
                             i.authCode = "whatever";
                             i.refreshAuthCode = true;
                           },
                           x("0012 0007 0002") + h("k1") + x("0001 30")},
               RequestCase{"CaptchaAnswer", 0x12,
                           [](PXLoginTLVInfo& i) {
                             i.encryptKey = "k1";
                             i.authCode = "ab";
                           },
                           x("0012 0008 0002") + h("k1") + "0002" + h("ab")},
               RequestCase{"CaptchaWithNothing", 0x12, [](PXLoginTLVInfo&) {}, x("0012 0004 0000 0000")},
               RequestCase{"ExchangeOutcome", 0x13,
                           [](PXLoginTLVInfo& i) {
                             i.elapsedTime = 1234;
                             i.replyCode = 255;
                           },
                           x("0013 0005 000004d2 ff")},
               RequestCase{"ReportType", 0x14, [](PXLoginTLVInfo& i) { i.reportType = 7; }, x("0014 0001 07")},
               RequestCase{"Account", 0x18, [](PXLoginTLVInfo& i) { i.account = "李"; }, x("0018 0003") + h("李")},
               RequestCase{"NilAccount", 0x18, [](PXLoginTLVInfo&) {}, x("0018 0000")},
               RequestCase{"PhoneNumber", 0x19, [](PXLoginTLVInfo& i) { i.phoneNumber = "13800"; },
                           x("0019 0005") + h("13800")},
               RequestCase{"MessagePassword", 0x1a, [](PXLoginTLVInfo& i) { i.messagePwd = "9527"; },
                           x("001a 0004") + h("9527")},
               RequestCase{"WeChatCode", 0x1c, [](PXLoginTLVInfo& i) { i.wxCode = "wx"; }, x("001c 0002") + h("wx")},
               RequestCase{"QQToken", 0x20,
                           [](PXLoginTLVInfo& i) {
                             i.qqAccessToken = "tok";
                             i.qqOpenID = "id";
                           },
                           x("0020 0009 0003") + h("tok") + "0002" + h("id")},
               RequestCase{
                   "Ticket", 0xa,
                   [](PXLoginTLVInfo& i) {
                     i.tgtA2 = {0x00, 0xff, 0x10};
                   },
                   x("000a 0003 00ff10")},
               RequestCase{"Pin", 0x10, [](PXLoginTLVInfo& i) { i.pin = "p1n"; }, x("0010 0003") + h("p1n")},
               RequestCase{"TokenText", 0x11, [](PXLoginTLVInfo& i) { i.token = "safe"; }, x("0011 0004") + h("safe")},
               RequestCase{"WebAddress", 0x17, [](PXLoginTLVInfo& i) { i.appToH5Url = "http://h/5"; },
                           x("0017 000a") + h("http://h/5")},
               RequestCase{"QRCodeKey", 0x24, [](PXLoginTLVInfo& i) { i.qrCodeKey = "qr"; }, x("0024 0002") + h("qr")},
               RequestCase{"Tips", 0x26, [](PXLoginTLVInfo& i) { i.tips = "t"; }, x("0026 0001") + h("t")},
               RequestCase{"UnknownTypeAppendsNothing", 0x5, [](PXLoginTLVInfo& i) { i.account = "a"; }, ""},
               RequestCase{"TypeOutsideTheFamilyAppendsNothing", 0x25, [](PXLoginTLVInfo&) {}, ""}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST(PXLoginTLVFactory, KnowsExactlyTheTwentyEightTypes) {
  const std::set<int> known = {0x2,  0x3,  0x4,  0x8,  0xa,  0xe,  0xf,  0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16,
                               0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x20, 0x21, 0x22, 0x24, 0x26, 0x32};
  for (int type = -1; type <= 0x40; ++type) {
    const auto record = PXLoginTLVFactory::tlvWithType(static_cast<std::int16_t>(type));
    ASSERT_EQ(record != nullptr, known.count(type) == 1) << type;
    if (record) {
      EXPECT_EQ(record->type, type);
      char name[8];
      std::snprintf(name, sizeof name, "0x%x", type);
      EXPECT_EQ(record->getTLVTypeString(), name);
    }
  }
  EXPECT_EQ(PXLoginTLVFactory::tlvWithType(0x7FFF), nullptr);
  EXPECT_NE(PXLoginTLVFactory::tlvHeader(), nullptr);
}

TEST(PXLoginRequestRecords, FillSetsInnerLengthsAndTheValueSize) {
  PXLoginTLVInfo info;
  info.encryptKey = "钥匙";  // 6 bytes
  info.authCode = "1234";
  PXLoginTLV0x12 captcha(0x12);
  captcha.fillTLVWithTLVInfo(info);
  EXPECT_EQ(captcha.encryptKeyLen, 6);
  EXPECT_EQ(captcha.authCodeLen, 4);
  EXPECT_EQ(captcha.getTLVLength(), 14u);
  info.refreshAuthCode = true;
  captcha.fillTLVWithTLVInfo(info);
  EXPECT_EQ(captcha.getTLVLength(), 11u) << "key + 5 whatever the code";

  info.guid = "abcdef";
  PXLoginTLV0x4 device(0x4);
  device.fillTLVWithTLVInfo(info);
  EXPECT_EQ(device.guidLen, 6);
  EXPECT_EQ(device.getTLVLength(), 26u);

  PXLoginTLV0x8 client(0x8);
  client.fillTLVWithTLVInfo(PXLoginTLVInfo{});
  EXPECT_EQ(client.getTLVLength(), 26u);
}

}  // namespace
