#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "crypto/Hex.h"
#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginRequestCryptor.h"
#include "loginsdk/PXLoginTLVDecoder.h"
#include "loginsdk/PXLoginTLVEncoder.h"
#include "loginsdk/PXLoginTLVHeader.h"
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

constexpr std::int32_t kSeq = 0x11223344;

std::string h(std::string_view text) { return kit::Hex::encode(kit::bytesOf(text)); }
kit::Bytes unhex(const std::string& text) { return kit::Hex::decode(text).value(); }

std::string hex32(std::uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

// A reply header, field by field, then the records.
kit::Bytes reply(const std::string& records, std::uint8_t status = 0, std::int32_t seq = kSeq) {
  char statusHex[3];
  std::snprintf(statusHex, sizeof statusHex, "%02x", status);
  const std::string header = x("0000 0000000000000000 00000000") + hex32(static_cast<std::uint32_t>(seq)) +
                             x("00000000 0002 0006 00c4 0111") + statusHex;
  return unhex(header + records);
}

std::optional<PXLoginResponseInfo> decode(const kit::Bytes& packet) {
  return PXLoginTLVDecoder(packet).getResponseInfo();
}

std::shared_ptr<PXLoginTLVInfo> requestState() {
  auto info = std::make_shared<PXLoginTLVInfo>();
  info->seq = kSeq;
  info->headerVersion = 0x0111;
  info->appID = 196;
  return info;
}

// ---- Header ------------------------------------------------------------------

TEST(PXLoginTLVHeader, RequestHeaderIsThirtyOneBytesInTheFixedOrder) {
  auto info = requestState();
  info->uid = 0x0102030405060708;
  info->partion = 0x090A0B0C;
  info->seq = -2;
  info->clientIP = 0x7F000001;
  PXLoginTLVEncoder encoder(info);
  encoder.pushHeader();

  ASSERT_EQ(encoder.getLength(), 31u);
  EXPECT_EQ(kit::Hex::encode(encoder.getData()),
            "0000"              // 0 len, written later
            "0102030405060708"  // 2 uid
            "090a0b0c"          // 10 partion
            "fffffffe"          // 14 seq
            "7f000001"          // 18 clientIP
            "0000"              // 22 mainCmd, written later
            "0000"              // 24 subCmd, written later
            "00c4"              // 26 appID 196
            "0111"              // 28 version
            "00");              // 30 status
  PXLoginTLVHeader header;
  EXPECT_EQ(header.getHeaderLength(), 31u);
}

TEST(PXLoginTLVHeader, DecodesEveryFieldFromItsOffset) {
  const kit::Bytes bytes = unhex(x("ffff 0000000000000000 00000000 deadbeef 00000000 0003 0002 00c4 0111 81 aabb"));
  PXLoginByteBuffer buffer(kit::Bytes(3, 0));
  buffer.pushData(bytes);  // the header at offset 3
  PXLoginTLVHeader header;
  ASSERT_EQ(header.decodeFromBuffer_atLoc(buffer, 3), 0);
  EXPECT_EQ(header.len, -1);
  EXPECT_EQ(header.seq, static_cast<std::int32_t>(0xdeadbeef));
  EXPECT_EQ(header.mainCmd, 3);
  EXPECT_EQ(header.subCmd, 2);
  EXPECT_EQ(header.appID, 196);
  EXPECT_EQ(header.version, 0x0111);
  EXPECT_EQ(header.status, 0x81);
  EXPECT_EQ(header.decodeFromBuffer_atLoc(buffer, 5), 0);
  EXPECT_EQ(header.decodeFromBuffer_atLoc(buffer, 6), 1) << "only 30 bytes from there";
}

TEST(PXLoginTLVEncoder, BuildsAPacketWhoseHeaderCarriesItsLengthAndCommand) {
  auto info = requestState();
  info->account = "abc";
  info->password = "pw";
  PXLoginTLVEncoder encoder(info);
  encoder.pushHeader();
  encoder.pushTLV(0x2);
  encoder.pushTLV(0x18);
  encoder.pushTLV(0x12);  // nil key and code still make a record
  encoder.buffer().replaceWithInt16_atLoc(static_cast<std::int16_t>(encoder.getLength()), PXLoginTLVHeader::kLenOffset);
  encoder.buffer().replaceWithInt16_atLoc(2, PXLoginTLVHeader::kMainCmdOffset);
  encoder.buffer().replaceWithInt16_atLoc(6, PXLoginTLVHeader::kSubCmdOffset);

  const std::string packet = kit::Hex::encode(encoder.getData());
  const std::string records = x("0002 0009 0003") + h("abc") + "0002" + h("pw") +  // account and password
                              x("0018 0003") + h("abc") +                          // account
                              x("0012 0004 0000 0000");                            // empty captcha
  EXPECT_EQ(packet, x("003b 0000000000000000 00000000 11223344 00000000 0002 0006 00c4 0111 00") + records);
  EXPECT_EQ(encoder.getLength(), 31u + records.size() / 2);
  EXPECT_TRUE(encoder.fitsLengthField());
}

TEST(PXLoginTLVEncoder, APacketTooLongForItsLengthFieldIsFlagged) {
  auto info = requestState();
  info->account = std::string(40000, 'a');
  PXLoginTLVEncoder encoder(info);
  encoder.pushHeader();
  encoder.pushTLV(0x18);
  EXPECT_FALSE(encoder.fitsLengthField());
}

// ---- Reply records -------------------------------------------------------------

struct ReplyCase {
  const char* name;
  std::string records;
  std::function<void(const PXLoginResponseInfo&)> check;
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class PXLoginReplyRecord : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(PXLoginReplyRecord, FillsTheResponse) {
  const auto info = decode(reply(GetParam().records, 7));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->status, 7);
  EXPECT_EQ(info->seq, kSeq);
  GetParam().check(*info);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PXLoginReplyRecord,
    ::testing::Values(
        ReplyCase{"Error", x("0003 0011 0001 0002 0003") + h("abc") + "0006" + h("错误"),
                  [](const PXLoginResponseInfo& r) {
                    EXPECT_EQ(r.errorVersion, 1);
                    EXPECT_EQ(r.errorCode, 2);
                    EXPECT_EQ(r.errorMessage, "错误");
                  }},
        ReplyCase{"Ticket", x("000a 0004 00ff0110"),
                  [](const PXLoginResponseInfo& r) {
                    EXPECT_EQ(r.tgtA2, (kit::Bytes{0x00, 0xff, 0x01, 0x10}));
                  }},
        ReplyCase{"Intervals", x("000e 0008 00000e10 00015180"),
                  [](const PXLoginResponseInfo& r) {
                    EXPECT_EQ(r.refreshInterval, 3600);
                    EXPECT_EQ(r.expiredInterval, 86400);
                  }},
        ReplyCase{"Captcha", x("000f 0009 0002") + h("ek") + x("0003 89504e"),
                  [](const PXLoginResponseInfo& r) {
                    EXPECT_EQ(r.encryptKey, "ek");
                    EXPECT_EQ(r.picData, (kit::Bytes{0x89, 0x50, 0x4e}));
                  }},
        ReplyCase{"Pin", x("0010 0004") + h("1234"), [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.pin, "1234"); }},
        ReplyCase{"TokenBytesNeedNotBeText", x("0011 0003 fffe41"),
                  [](const PXLoginResponseInfo& r) {
                    EXPECT_EQ(r.token, (kit::Bytes{0xff, 0xfe, 0x41}));
                    EXPECT_EQ(r.tokenString, std::nullopt);
                  }},
        ReplyCase{"LimitTime", x("0015 0004 ffffffff"),
                  [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.limitTime, -1); }},
        ReplyCase{"WebAddress", x("0017 0003") + h("u/1"),
                  [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.appToH5Url, "u/1"); }},
        ReplyCase{"MessagePasswordExpiry", x("001b 0004 0000012c"),
                  [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.messagePwdExpireTime, 300); }},
        ReplyCase{
            "ThirdPartyToken",
            x("001d 0014 0002") + h("at") + x("00001c20 0002") + h("rt") + "0001" + h("o") + "0002" + h("sc") + "fe",
            [](const PXLoginResponseInfo& r) {
              EXPECT_EQ(r.accessToken, "at");
              EXPECT_EQ(r.expireTime, 7200);
              EXPECT_EQ(r.refreshToken, "rt");
              EXPECT_EQ(r.openID, "o");
              EXPECT_EQ(r.scope, "sc");
              EXPECT_EQ(r.unionType, -2) << "ntype is a signed byte";
            }},
        ReplyCase{"WelcomeAddress", x("001e 0004") + h("w://"),
                  [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.welcomeUrl, "w://"); }},
        ReplyCase{"UserInfo", x("0021 0005 0002") + h("ab") + "05",
                  [](const PXLoginResponseInfo& r) {
                    EXPECT_EQ(r.userInfo, "ab");
                    EXPECT_EQ(r.unionType, 5);
                  }},
        ReplyCase{"QRCodeUse", x("0022 0005 03 00000010"),
                  [](const PXLoginResponseInfo& r) {
                    EXPECT_EQ(r.type, 3);
                    EXPECT_EQ(r.size, 0) << "the record's size is not copied";
                  }},
        ReplyCase{"Tips", x("0026 0006") + h("提示"), [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.tips, "提示"); }},
        ReplyCase{"ButtonTips", x("0032 0002") + h("ok"),
                  [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.buttionTips, "ok"); }},
        ReplyCase{"EmptyTextIsNotNil", x("0010 0000"), [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.pin, ""); }}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(PXLoginTLVDecoder, AHeaderAloneSetsOnlyStatusAndSeq) {
  const auto info = decode(reply("", 0x85));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->status, 0x85);
  EXPECT_EQ(info->seq, kSeq);
  EXPECT_EQ(info->errorMessage, std::nullopt);
  EXPECT_EQ(info->pin, std::nullopt);
  EXPECT_EQ(info->welcomeUrl, std::nullopt);
  EXPECT_TRUE(info->tgtA2.empty());
  EXPECT_TRUE(info->picData.empty());
  EXPECT_EQ(info->refreshInterval, 0);
  EXPECT_EQ(info->unionType, 0);
}

TEST(PXLoginTLVDecoder, RecordsMayComeInAnyOrderAndTheLaterOfATypeWins) {
  const std::string error = x("0003 000b 0000 0011 0000 0003") + h("bad");
  const std::string pin = x("0010 0002") + h("p1");
  for (const std::string& records : {error + pin, pin + error}) {
    const auto info = decode(reply(records));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->errorCode, 0x11);
    EXPECT_EQ(info->errorMessage, "bad");
    EXPECT_EQ(info->pin, "p1");
  }

  const std::string token = x("001d 000d 0000 00000000 0000 0000 0000 01");
  const std::string user = x("0021 0003 0000 02");
  EXPECT_EQ(decode(reply(token + user))->unionType, 2);
  EXPECT_EQ(decode(reply(user + token))->unionType, 1);
  EXPECT_EQ(decode(reply(pin + x("0010 0002") + h("p2")))->pin, "p2");
}

TEST(PXLoginTLVDecoder, AnInvalidTextReadsAsNilAndReadingGoesOn) {
  const auto info = decode(reply(x("001e 0002 fffe 0010 0002") + h("p1") + x("0003 000a 0000 0000 0000 0002 c328")));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->welcomeUrl, std::nullopt);
  EXPECT_EQ(info->pin, "p1");
  EXPECT_EQ(info->errorMessage, std::nullopt) << "an inner text that isn't UTF-8";
}

// Records that travel both ways read back what the request state sent.
struct RoundTripCase {
  const char* name;
  std::int16_t type;
  std::function<void(PXLoginTLVInfo&)> fill;
  std::function<void(const PXLoginResponseInfo&)> check;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class PXLoginRecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PXLoginRecordRoundTrip, ReadsBackWhatWasWritten) {
  const RoundTripCase& c = GetParam();
  auto info = requestState();
  c.fill(*info);
  PXLoginTLVEncoder encoder(info);
  encoder.pushHeader();
  encoder.pushTLV(c.type);
  encoder.pushTLV(c.type);  // twice: the reader must step over the first exactly
  const auto read = decode(encoder.getData());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->seq, kSeq);
  c.check(*read);
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, PXLoginRecordRoundTrip,
    ::testing::Values(RoundTripCase{"Ticket", 0xa,
                                    [](PXLoginTLVInfo& i) {
                                      i.tgtA2 = {0, 1, 0xfe, 0xff, 0x80};
                                    },
                                    [](const PXLoginResponseInfo& r) {
                                      EXPECT_EQ(r.tgtA2, (kit::Bytes{0, 1, 0xfe, 0xff, 0x80}));
                                    }},
                      RoundTripCase{"EmptyTicket", 0xa, [](PXLoginTLVInfo&) {},
                                    [](const PXLoginResponseInfo& r) { EXPECT_TRUE(r.tgtA2.empty()); }},
                      RoundTripCase{"Pin", 0x10, [](PXLoginTLVInfo& i) { i.pin = "密码1"; },
                                    [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.pin, "密码1"); }},
                      RoundTripCase{"NilPinReadsEmpty", 0x10, [](PXLoginTLVInfo&) {},
                                    [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.pin, ""); }},
                      RoundTripCase{"TokenTextReadsAsBytes", 0x11, [](PXLoginTLVInfo& i) { i.token = "t0k"; },
                                    [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.token, kit::bytesOf("t0k")); }},
                      RoundTripCase{
                          "WebAddress", 0x17, [](PXLoginTLVInfo& i) { i.appToH5Url = "https://h5/?a=1&b=二"; },
                          [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.appToH5Url, "https://h5/?a=1&b=二"); }},
                      RoundTripCase{"Tips", 0x26, [](PXLoginTLVInfo& i) { i.tips = std::string(300, 'x'); },
                                    [](const PXLoginResponseInfo& r) { EXPECT_EQ(r.tips, std::string(300, 'x')); }}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// ---- Refused packets -------------------------------------------------------------

struct RefusedCase {
  const char* name;
  kit::Bytes packet;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class PXLoginRefusedPacket : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PXLoginRefusedPacket, GivesNoResponse) { EXPECT_EQ(decode(GetParam().packet), std::nullopt); }

const std::string kPin = x("0010 0002") + h("p1");

kit::Bytes truncated(kit::Bytes bytes, std::size_t by) {
  bytes.resize(bytes.size() - by);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, PXLoginRefusedPacket,
                         ::testing::Values(RefusedCase{"Empty", {}}, RefusedCase{"OneByte", {0x00}},
                                           RefusedCase{"HeaderOneByteShort", truncated(reply(""), 1)},
                                           RefusedCase{"LastRecordIsQRCodeKey", reply(kPin + x("0024 0002") + h("qr"))},
                                           RefusedCase{"RequestOnlyType", reply(kPin + x("0002 0004 0000 0000"))},
                                           RefusedCase{"UnknownType", reply(x("0099 0000") + kPin)},
                                           RefusedCase{"RecordHeadCutAfterType", reply(kPin + "0010")},
                                           RefusedCase{"RecordHeadCutInLength", reply(kPin + "001000")},
                                           RefusedCase{"StrayByteAfterRecords", reply(kPin + "00")},
                                           RefusedCase{"LengthPastTheEnd", reply(x("0010 0005") + h("p1"))},
                                           RefusedCase{"LengthOfAFixedRecordTooShort", reply(x("000e 0004 00000001"))},
                                           RefusedCase{"LengthAtOrAbove0x8000", reply(x("0010 8000") + h("p1"))},
                                           RefusedCase{"LengthFFFF", reply(x("0011 ffff 00"))},
                                           RefusedCase{"InnerLengthPastTheRecord",
                                                       reply(x("000f 0006 0002") + h("ek") + "0005" + x("0010 0000"))},
                                           RefusedCase{"NegativeInnerLength", reply(x("0021 0003 ffff 05"))},
                                           RefusedCase{"InnerFieldsMissing", reply(x("001d 0002 0000"))}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Bodies over HTTP ------------------------------------------------------------

kit::Bytes bodyBytes(const std::string& text) { return kit::bytesOf(text); }

TEST(PXLoginTLVDecoder, ReadsAnEncryptedReplyUnderTheRequestKeyAndChecksItsSeq) {
  const std::string key = PXLoginRequestCryptor::getRandomKey();
  const kit::Bytes packet = reply(kPin, 6);
  const std::string body = PXLoginRequestCryptor::encryptData_key(packet, key).value();

  const auto info = PXLoginTLVDecoder::readReply(bodyBytes(body), 38, key, kSeq);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->status, 6);
  EXPECT_EQ(info->pin, "p1");

  EXPECT_EQ(PXLoginTLVDecoder::readReply(bodyBytes(body), 38, key, kSeq + 1), std::nullopt) << "another seq";
  EXPECT_EQ(PXLoginTLVDecoder::readReply(bodyBytes(body), 38, key, -kSeq), std::nullopt);
  EXPECT_EQ(PXLoginTLVDecoder::readReply(bodyBytes(body), 38, PXLoginRequestCryptor::getRandomKey(), kSeq),
            std::nullopt)
      << "another key";
}

TEST(PXLoginTLVDecoder, RefusesBodiesThatDontYieldAPacket) {
  const std::string key = "k0k1k2k3k4k5k6k7";
  const std::string emptyPacket = PXLoginRequestCryptor::encryptData_key({}, key).value();
  const std::string bad = PXLoginRequestCryptor::encryptData_key(reply(x("0099 0000")), key).value();
  const std::string cases[] = {"", "AAAA", "not a reply", emptyPacket, bad, emptyPacket.substr(4)};
  for (const std::string& body : cases) {
    EXPECT_EQ(PXLoginTLVDecoder::readReply(bodyBytes(body), 38, key, kSeq), std::nullopt) << body;
  }
  // Bytes that aren't UTF-8 text, around an otherwise good body.
  kit::Bytes notText = bodyBytes(PXLoginRequestCryptor::encryptData_key(reply(""), key).value());
  ASSERT_TRUE(PXLoginTLVDecoder::readReply(notText, 38, key, kSeq).has_value());
  notText.push_back(0xff);
  EXPECT_EQ(PXLoginTLVDecoder::readReply(notText, 38, key, kSeq), std::nullopt);
}

TEST(PXLoginTLVDecoder, ReportRepliesArePlainBase64) {
  const kit::Bytes packet = reply("", 0);
  const std::string body = PXLoginBase64::base64StringFromData_flags(packet, kPXLoginBase64Packet);
  for (const std::int32_t type : {1, 2}) {
    EXPECT_TRUE(PXLoginTLVDecoder::readReply(bodyBytes(body), type, "", kSeq).has_value()) << type;
  }
  EXPECT_EQ(PXLoginTLVDecoder::readReply(bodyBytes(body), 36, "", kSeq), std::nullopt) << "not decryptable";
}

TEST(PXLoginTLVEncoder, ReportBodiesArePlainAndOthersCarryAFreshKeyInFront) {
  auto info = requestState();
  PXLoginTLVEncoder encoder(info);
  encoder.pushHeader();
  encoder.pushTLV(0x13);
  encoder.buffer().replaceWithInt16_atLoc(static_cast<std::int16_t>(encoder.getLength()), PXLoginTLVHeader::kLenOffset);
  const kit::Bytes packet = encoder.getData();

  std::string cryptKey = "untouched";
  const std::string report = PXLoginTLVEncoder::bodyTextOfPacket(packet, 1, cryptKey).value();
  EXPECT_EQ(cryptKey, "untouched");
  const kit::Bytes plain = PXLoginBase64::dataFromBase64String_flags(report, kPXLoginBase64Packet);
  EXPECT_EQ(plain, packet);
  EXPECT_EQ(PXLoginByteBuffer(plain).popInt16AtLoc(0), static_cast<std::int16_t>(plain.size()));

  const std::string first = PXLoginTLVEncoder::bodyTextOfPacket(packet, 37, cryptKey).value();
  const std::string firstKey = cryptKey;
  ASSERT_EQ(firstKey.size(), 16u);
  const kit::Bytes sealed = PXLoginBase64::dataFromBase64String_flags(first, kPXLoginBase64Packet);
  ASSERT_GE(sealed.size(), 32u);
  EXPECT_EQ((sealed.size() - 16) % 8, 0u);
  EXPECT_EQ(kit::textOf(kit::Bytes(sealed.begin(), sealed.begin() + 16)), firstKey);
  const std::string cipherText =
      PXLoginBase64::base64StringFromData_flags(kit::Bytes(sealed.begin() + 16, sealed.end()), kPXLoginBase64Packet);
  EXPECT_EQ(PXLoginRequestCryptor::decryptMsg_key(cipherText, firstKey), packet);

  PXLoginTLVEncoder::bodyTextOfPacket(packet, 37, cryptKey);
  EXPECT_NE(cryptKey, firstKey) << "a second body gets a new key";
}

}  // namespace
