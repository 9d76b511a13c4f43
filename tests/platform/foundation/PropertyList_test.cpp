/*
 * Checks that property lists survive a trip through XML, that both the XML and binary forms are
 * read by content, and that bad input ends in nil with a reason. Binary lists are built byte by
 * byte here, which allows cycles, wrong references and depths that an ordinary writer would not
 * produce. The writing tests compare file bytes and folder listings, to show that a refused value
 * changes nothing on disk.
 */
#include "foundation/PropertyList.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/Sandbox.h"

using kit::Bytes;
using kit::PropertyList;
using kit::Value;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, zero bytes included; the temporary stream closes, and
// so flushes, at the end of the statement.
void writeText(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// A binary list by hand: objects[i] is the list of references object i holds
// (arrays), written with 4-byte references and offsets.
std::string binaryArrays(const std::vector<std::vector<std::uint32_t>>& objects) {
  // Appends the highest byte first, as the format wants: 513 in four bytes becomes 00 00 02 01.
  auto be = [](std::string& out, std::uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  std::string out = "bplist00";
  std::vector<std::uint64_t> offsets;
  for (const auto& refs : objects) {
    // Offsets count from the start of the data, header included, so the first object is at 8.
    offsets.push_back(out.size());
    // The low four bits of the marker hold a count up to 14. The value 15 says that an integer
    // object with the count follows, and 0x12 marks one of four bytes.
    if (refs.size() < 15) {
      out += static_cast<char>(0xA0 | refs.size());
    } else {
      out += static_cast<char>(0xAF);
      out += static_cast<char>(0x12);
      be(out, refs.size(), 4);
    }
    for (std::uint32_t r : refs) be(out, r, 4);
  }
  const std::uint64_t table = out.size();
  for (std::uint64_t at : offsets) be(out, at, 4);
  // The last 32 bytes are the trailer: six filler bytes, the width of an offset, the width of a
  // reference, then three 8-byte numbers.
  out += std::string(6, '\0');
  out += static_cast<char>(4);
  out += static_cast<char>(4);
  be(out, objects.size(), 8);
  // The top object is number 0, so objects[0] is the root of the list.
  be(out, 0, 8);
  be(out, table, 8);
  return out;
}

// Arrays each holding the next, the last one empty.
std::string binaryNested(std::uint32_t levels) {
  std::vector<std::vector<std::uint32_t>> objects(levels);
  // Written as i + 1 < levels so that zero levels does not wrap around. Three levels give {1}, {2}
  // and an empty array.
  for (std::uint32_t i = 0; i + 1 < levels; ++i) objects[i] = {i + 1};
  return binaryArrays(objects);
}

// Holds each kind of value the tests send through a file. The large number is 2^53 + 1, which a
// double cannot hold, and the keys are not in alphabetical order, so sorting them would show.
Value sampleList() {
  return Value::dictionary({
      {"appName", "小LO 考勤 😄"},
      {"count", 42},
      {"negative", -7},
      {"large", 9007199254740993LL},
      {"ratio", 0.1},
      {"enabled", true},
      {"off", false},
      {"icon", Bytes{0x00, 0x01, 0x7f, 0x80, 0xff}},
      {"empty", Bytes{}},
      {"updated", kit::Date::fromSeconds(1767603600)},
      {"beforeReference", kit::Date::fromSeconds(946684800)},  // 2000, before the plist epoch
      {"escapes", "<a href=\"x\">&amp;</a>\ttab\nline"},
      {"apps", Value::array({Value::dictionary({{"appID", "101"}, {"sort", 1}}), Value::array({}),
                             Value::dictionary({})})},
  });
}

}  // namespace

TEST(PropertyList, NestedValuesRoundTripThroughAnXmlFileInOrder) {
  const fs::path file = kit::Sandbox::documents() / "list.plist";
  const Value list = sampleList();
  std::string error;
  ASSERT_TRUE(PropertyList::writeFile(list, file, &error)) << error;

  EXPECT_TRUE(readText(file).starts_with("<?xml")) << "written in the XML form";
  const Value back = PropertyList::readFile(file, &error);
  ASSERT_TRUE(back.isDictionary()) << error;
  EXPECT_EQ(back, list);
  // The order of the keys is checked by itself, besides the equality of the values.
  EXPECT_EQ(back.asDictionary().keys(), list.asDictionary().keys());
  EXPECT_TRUE(back["icon"].isData());
  EXPECT_TRUE(back["updated"].isDate());
  // A detour through a double would give a number ending in 992.
  EXPECT_EQ(back["large"].asInteger(), 9007199254740993LL);
  EXPECT_EQ(back["apps"][0]["appID"].asString(), "101");
}

TEST(PropertyList, XmlKeepsDatesToTheWholeSecond) {
  // The three quarters of a second are dropped, not rounded up: the text says 09:00:00, and
  // reading it back gives 1767603600.
  const auto xml = PropertyList::toXML(Value::array({kit::Date::fromSeconds(1767603600.75)}));
  ASSERT_TRUE(xml);
  EXPECT_NE(xml->find("<date>2026-01-05T09:00:00Z</date>"), std::string::npos) << *xml;
  EXPECT_EQ(PropertyList::fromData(*xml)[0].asDate(), kit::Date::fromSeconds(1767603600));
}

TEST(PropertyList, ReadsByContentWhateverTheFileIsNamed) {
  const Value apps = Value::array({Value::dictionary({{"appName", "会议室"}, {"appType", "1"}})});
  const fs::path xmlTxt = kit::Sandbox::tmp() / "DefaultData.txt";
  ASSERT_TRUE(PropertyList::writeFile(apps, xmlTxt));

  // The same list in the binary form, as the phone's tools may ship it.
  plist_t root = nullptr;
  // Both temporary strings live until the call returns, so the pointer stays valid while libplist
  // reads it.
  plist_from_xml(readText(xmlTxt).data(), static_cast<uint32_t>(readText(xmlTxt).size()), &root);
  ASSERT_NE(root, nullptr);
  char* bin = nullptr;
  uint32_t length = 0;
  plist_to_bin(root, &bin, &length);
  plist_free(root);
  const fs::path binTxt = kit::Sandbox::tmp() / "Binary.txt";
  // The length is passed along because the binary form contains zero bytes.
  writeText(binTxt, std::string_view(bin, length));
  // libplist allocated this buffer and frees it with its own function, and only after the bytes
  // have been written out.
  plist_to_bin_free(bin);
  ASSERT_TRUE(readText(binTxt).starts_with("bplist00"));

  for (const fs::path& path : {xmlTxt, binTxt}) {
    EXPECT_EQ(PropertyList::arrayWithContentsOfFile(path.string()), apps) << path;
    // The typed readers check the kind of the top value as well, and give nil for the wrong one.
    EXPECT_TRUE(PropertyList::dictionaryWithContentsOfFile(path.string()).isNil()) << "an array is not a dictionary";
  }
}

TEST(PropertyList, DamagedInputIsNilWithAReason) {
  const std::string good = *PropertyList::toXML(Value::dictionary({{"userName", "zhangsan"}, {"n", 1}}));
  std::string nested = "<plist>";
  // None of these arrays is closed. A parser that calls itself for each level could run out of
  // stack here.
  for (int i = 0; i < 100000; ++i) nested += "<array>";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"garbage", "not a list at all"},
      {"truncated XML", good.substr(0, good.size() / 2)},
      {"XML cut before the closing dict", good.substr(0, good.find("</dict>"))},
      {"binary header only", "bplist00"},
      {"binary garbage", std::string("bplist00\x01\x02\x03\x04\x05\x06\x07", 15)},
      {"nested without end", nested},
      {"binary nested 100,000 deep", binaryNested(100000)},
      {"binary nested one past the bound", binaryNested(513)},
      {"binary array holding itself", binaryArrays({{0}})},
      {"binary cycle through two arrays", binaryArrays({{1}, {0}})},
      {"binary reference past the table", binaryArrays({{7}})},
      {"binary shared halves expanding to 2^40", [] {
         // Each of the first 40 arrays refers twice to the next, so 565 bytes would unfold into
         // 2^40 copies of the last one. There is no cycle, so a check for cycles alone would let
         // it pass.
         std::vector<std::vector<std::uint32_t>> objects(41);
         for (std::uint32_t i = 0; i < 40; ++i) objects[i] = {i + 1, i + 1};
         return binaryArrays(objects);
       }()},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_TRUE(PropertyList::fromData(c.bytes, &error).isNil()) << c.what;
    // Nil alone is not enough; each case must say why it was refused.
    EXPECT_FALSE(error.empty()) << c.what;
  }

  // The walk before libplist lets every sound binary list through.
  Value deep = PropertyList::fromData(binaryNested(512));
  // 512 levels is the deepest nesting accepted, one less than the case refused above.
  ASSERT_TRUE(deep.isArray());
  int levels = 0;
  // Steps into the first element each time. The innermost array is empty, so the step after it
  // yields nil and ends the loop with 512 counted.
  for (Value v = deep; v.isArray(); v = v.count() ? v.asArray()[0] : Value()) ++levels;
  EXPECT_EQ(levels, 512);
  // Sharing an object is allowed: three references to one empty array read as three empty arrays.
  // Only cycles and runaway growth are refused, not repeated references.
  EXPECT_EQ(PropertyList::fromData(binaryArrays({{1, 1, 1}, {}})),
            Value::array({Value::array({}), Value::array({}), Value::array({})}));
  // A damaged identifier file (found by fuzzing) whose text libplist's
  // copying getter asserted on, aborting the process: it now reads.
  const unsigned char damaged[] = {
      0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd1, 0x01, 0x02, 0x5a, 0x69, 0x64, 0x65, 0x6e,
      0x74, 0x69, 0x66, 0x69, 0x65, 0x72, 0x5f, 0x10, 0x24, 0x36, 0x46, 0x39, 0x36, 0x31, 0x39, 0x46,
      0x46, 0x2d, 0x38, 0x42, 0x38, 0x36, 0x2d, 0x44, 0x30, 0x2c, 0x53, 0x74, 0x39, 0x74, 0x79, 0x70,
      0x65, 0x5f, 0x69, 0x6e, 0x66, 0x6f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x35, 0x2d,
      0x42, 0x34, 0x32, 0x44, 0x2d, 0x30, 0x30, 0x43, 0x30, 0x34, 0x46, 0x73, 0x43, 0x39, 0x36, 0x34,
      0x46, 0x46, 0x08, 0x0b, 0x16, 0x00, 0x00, 0x00, 0x00, 0xfc, 0xcf, 0x30, 0x43, 0x30, 0x34, 0x46,
      0x73, 0x43, 0x39, 0x36, 0x34, 0x46, 0x46, 0x08, 0x0b, 0x16, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
      0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3d};
  std::string reason;
  // The size is taken from the array itself, because the data holds zero bytes that would end a C
  // string early.
  const Value read = PropertyList::fromData(std::string_view(reinterpret_cast<const char*>(damaged), sizeof damaged), &reason);
  // Either outcome will do, a value or nil with a reason; nil without a reason will not.
  EXPECT_TRUE(!read.isNil() || !reason.empty());
  // A dictionary key holding a NUL made libplist's key getter abort.
  const unsigned char nulInKey[] = {
      0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd7, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
      0x08, 0x09, 0x0c, 0x0d, 0x0e, 0x0f, 0x10, 0x54, 0x64, 0x61, 0x74, 0x61, 0x55, 0x66, 0x6c, 0x61,
      0x67, 0x73, 0x5e, 0x69, 0x73, 0x48, 0x61, 0x76, 0x65, 0x4c, 0x6f, 0x63, 0x61, 0x6c, 0x50, 0x73,
      0x77, 0x59, 0x6c, 0x6f, 0x63, 0x6b, 0x42, 0x6f, 0x75, 0x6e, 0x74, 0x28, 0x6f, 0x6c, 0x64, 0x44,
      0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6f, 0x58, 0x75, 0x73, 0x65, 0x72, 0x4e, 0x61,
      0x6d, 0x65, 0x42, 0x00, 0x01, 0xa2, 0x0a, 0x0b, 0x09, 0x08, 0x51, 0x32, 0x10, 0x03, 0x33, 0x41,
      0xc7, 0x85, 0xda, 0x88, 0x00, 0x00, 0x00, 0x23, 0x3f, 0xe0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x58, 0x7a, 0x68, 0x61, 0x6e, 0x67, 0x73, 0x61, 0x6e, 0x08, 0x3d, 0x23, 0x3d, 0x3d, 0x3d, 0x3d,
      0x3d, 0x3d, 0x3d, 0x3d, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f,
      0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f,
      0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f,
      0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f,
      0x1f, 0x1f, 0x21, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f,
      0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x1f, 0x3d, 0x3d, 0x3d, 0x3d, 0x3d, 0x3d, 0x3d, 0x3d, 0x3d,
      0x3d, 0x3d, 0x3d, 0x3d, 0x3d, 0x28, 0x3d, 0x3d, 0x3d, 0x59, 0x5a, 0x5c, 0x5e, 0x67, 0x70, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x79};
  // Emptied first, so that a reason left by the previous read cannot satisfy the check below.
  reason.clear();
  EXPECT_TRUE(PropertyList::fromData(std::string_view(reinterpret_cast<const char*>(nulInKey), sizeof nulInKey), &reason)
                  .isNil());
  EXPECT_NE(reason.find("NUL"), std::string::npos) << reason;

  std::string error;
  EXPECT_TRUE(PropertyList::readFile(kit::Sandbox::tmp() / "absent.plist", &error).isNil());
  EXPECT_NE(error.find("absent.plist"), std::string::npos) << error;
  // This reader takes no error argument, so nil is the only sign of a missing file.
  EXPECT_TRUE(PropertyList::arrayWithContentsOfFile((kit::Sandbox::tmp() / "absent.plist").string()).isNil());
}

TEST(PropertyList, ValuesWithoutAPlistFormAreRefusedAndTheOldFileKept) {
  const fs::path file = kit::Sandbox::documents() / "kept.plist";
  const Value original = Value::dictionary({{"a", 1}});
  ASSERT_TRUE(PropertyList::writeFile(original, file));
  // The bytes are kept for the end of the test, when several refused writes must have left the
  // file exactly so.
  const std::string before = readText(file);

  // The last field is a piece the error has to contain. For a null inside a list it is the path to
  // it: /list[1] is the second element under the key list. The date case, 1e12 seconds, lies near
  // the year 33,658.
  struct Case {
    const char* what;
    Value value;
    const char* where;
  } cases[] = {
      {"null inside", Value::dictionary({{"list", Value::array({1, Value::null})}}), "/list[1]"},
      {"nil at the top", Value(), "nil"},
      {"not UTF-8", Value::array({std::string("ab\xff")}), "[0]"},
      {"NUL in a text", Value::array({std::string("a\0b", 3)}), "[0]"},
      {"key not UTF-8", Value::dictionary({{std::string("k\xc3"), 1}}), "key"},
      {"date out of range", Value::array({kit::Date::fromSeconds(1e12)}), "date"},
  };
  for (const auto& c : cases) {
    std::string error;
    // The check made beforehand and the write itself must agree on what can be stored.
    EXPECT_FALSE(PropertyList::isPropertyListValue(c.value)) << c.what;
    EXPECT_FALSE(PropertyList::writeFile(c.value, file, &error)) << c.what;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_EQ(readText(file), before);
  // The listing covers the whole folder, so a temporary file left by any of the refused writes
  // would show up here.
  EXPECT_EQ(filesIn(file.parent_path()), std::vector<std::string>{"kept.plist"}) << "no temporary file left";
}

TEST(PropertyList, ReplacingAFileLeavesOnlyTheNewListAndAMissingFolderFails) {
  const fs::path file = kit::Sandbox::documents() / "workPlace" / "workPlace.plist";
  // The folder is made by hand because writing does not create it; the missing folder at the end
  // of this test makes the write fail.
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(PropertyList::writeToFile_atomically(Value::dictionary({{"v", 1}}), file.string(), true));
  ASSERT_TRUE(PropertyList::writeToFile_atomically(Value::dictionary({{"v", 2}}), file.string(), true));
  EXPECT_EQ(PropertyList::dictionaryWithContentsOfFile(file.string())["v"].asInteger(), 2);
  // After two writes to the same path a single file remains, holding the second value.
  EXPECT_EQ(filesIn(file.parent_path()), std::vector<std::string>{"workPlace.plist"});

  std::string error;
  EXPECT_FALSE(PropertyList::writeFile(Value::array({}), kit::Sandbox::documents() / "no" / "x.plist", &error));
  EXPECT_FALSE(error.empty());
}
