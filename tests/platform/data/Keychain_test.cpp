/*
 * Exercises the keychain through its public calls and then checks the files it leaves in the
 * sandbox folder, so both the returned status and the on-disk state are pinned. Text or bytes go
 * in under a service and an account, and come back through the same object, a second object or
 * another thread. Several tests count the files in that folder or expect exact file names, so each
 * needs to start with an empty keychain folder. The helpers read permission bits, list the folder
 * in a stable order and collect log lines for the tests to search.
 */
#include "data/Keychain.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Log.h"
#include "foundation/Sandbox.h"

using kit::Bytes;
using kit::Keychain;
using Status = Keychain::Status;
namespace fs = std::filesystem;

namespace {

const char* kLoginService = "com.KT.PXLoginService";
const char* kGuidService = "com.KT.PXLogin.GUID";
const char* kWxqqService = "com.KT.PXLogin.WXQQ.Service";

unsigned modeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  // The mask drops the file-type bits but keeps setuid, setgid and sticky, so a comparison with
  // 0600 also fails if one of those is set.
  return st.st_mode & 07777;
}

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Directory iteration order is unspecified, so the names are sorted before a test compares them
  // with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor must clear it before the lines vector goes away, and the object must stay where it
// was built. The vector has no lock, so use it only where logging happens on one thread.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    kit::Log::setSink([this](kit::Log::Level, std::string_view category, std::string_view message) {
      lines.push_back(std::string(category) + ": " + std::string(message));
    });
  }
  ~LogCapture() { kit::Log::setSink(nullptr); }
  bool mentions(const std::string& text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

TEST(Keychain, ItemsSurviveARestartAndUpdatesReplaceThem) {
  {
    Keychain keychain;
    EXPECT_EQ(keychain.setText(kLoginService, "PXLoginAccount", "zhangsan"), Status::Success);
    EXPECT_EQ(keychain.setText(kLoginService, "PXLoginPasswd", "first"), Status::Success);
    EXPECT_EQ(keychain.setText(kLoginService, "PXLoginPasswd", "密码2"), Status::Success);
    // The bytes include zero and values that are not valid UTF-8, so this fails if data is cut at
    // a NUL or treated as text.
    EXPECT_EQ(keychain.setData(kLoginService, "PXLoginA2", Bytes{0, 1, 254, 255}), Status::Success);
  }
  Keychain restarted;  // a new process reads what the last one wrote
  EXPECT_EQ(restarted.copyText(kLoginService, "PXLoginAccount"), "zhangsan");
  EXPECT_EQ(restarted.copyText(kLoginService, "PXLoginPasswd"), "密码2");
  EXPECT_EQ(restarted.copyData(kLoginService, "PXLoginA2"), (Bytes{0, 1, 254, 255}));
  // Starts as Success so that the ItemNotFound below can only have been written by the call.
  Status status = Status::Success;
  EXPECT_FALSE(restarted.copyText(kLoginService, "PXLoginPIN", &status));
  EXPECT_EQ(status, Status::ItemNotFound);
  EXPECT_EQ(restarted.setText(kLoginService, "PXLoginPIN", ""), Status::Success);
  EXPECT_EQ(restarted.copyText(kLoginService, "PXLoginPIN", &status), "");  // empty is not missing
  EXPECT_EQ(status, Status::Success);
}

TEST(Keychain, FilesAreOwnerOnlyAndSecretsNeverReachTheLog) {
  LogCapture log;
  const std::string secret = "s3cr3t-passw0rd";
  Keychain keychain;
  ASSERT_EQ(keychain.setText(kLoginService, "PXLoginPasswd", secret), Status::Success);
  // The new value contains the old one, so the single search for the secret at the end would find
  // either of them in the log.
  ASSERT_EQ(keychain.setText(kLoginService, "PXLoginPasswd", secret + "2"), Status::Success);
  keychain.copyText(kLoginService, "PXLoginPasswd");
  keychain.deleteItem(kLoginService, "missing");

  EXPECT_EQ(modeOf(kit::Sandbox::keychain()), 0700u);
  const fs::path file = kit::Sandbox::keychain() / "com.KT.PXLoginService.keychain";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(modeOf(file), 0600u);
  // Exactly one name after two writes also shows that replacing an item leaves no extra file
  // beside the real one.
  EXPECT_EQ(filesIn(kit::Sandbox::keychain()), (std::vector<std::string>{"com.KT.PXLoginService.keychain"}));
  EXPECT_FALSE(log.mentions(secret));
}

TEST(Keychain, ServicesAreSeparateAndDeleteAllTouchesOnlyItsService) {
  Keychain keychain;
  // Each service stores its own name under the same account, so a read that crossed into another
  // service would return a visibly wrong value.
  for (const char* service : {kLoginService, kGuidService, kWxqqService})
    ASSERT_EQ(keychain.setText(service, "shared-account", service), Status::Success);
  ASSERT_EQ(keychain.setText(kLoginService, "PXLoginAccount", "lisi"), Status::Success);
  EXPECT_EQ(keychain.copyText(kGuidService, "shared-account"), kGuidService);

  EXPECT_EQ(keychain.deleteItem(kLoginService, "shared-account"), Status::Success);
  EXPECT_EQ(keychain.deleteItem(kLoginService, "shared-account"), Status::ItemNotFound);
  EXPECT_EQ(keychain.copyText(kLoginService, "PXLoginAccount"), "lisi");
  EXPECT_EQ(keychain.copyText(kWxqqService, "shared-account"), kWxqqService);

  EXPECT_EQ(keychain.deleteAllItems(kLoginService), Status::Success);
  EXPECT_FALSE(keychain.copyText(kLoginService, "PXLoginAccount"));
  // Deleting everything a second time reports ItemNotFound, just as deleting a single missing item
  // does.
  EXPECT_EQ(keychain.deleteAllItems(kLoginService), Status::ItemNotFound);
  EXPECT_EQ(keychain.copyText(kGuidService, "shared-account"), kGuidService);
  EXPECT_EQ(keychain.copyText(kWxqqService, "shared-account"), kWxqqService);
  EXPECT_FALSE(fs::exists(kit::Sandbox::keychain() / "com.KT.PXLoginService.keychain"));
}

TEST(Keychain, ACorruptFileIsSetAsideAndTheServiceStartsAfresh) {
  struct Case {
    const char* why;
    std::string bytes;
  };
  // Each case breaks a different stage: not a list at all, a list cut short, a well-formed list
  // naming a different service, and the right service with an integer where data belongs. The
  // length 14 in the first covers 13 visible and control characters plus the literal's closing
  // NUL.
  const std::vector<Case> cases = {
      {"garbage", std::string("\x01\x02 not a list", 14)},
      {"truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>service</key>"},
      {"another service's file",
       "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>service</key><string>other</string>"
       "<key>items</key><dict/></dict></plist>"},
      {"items that are not data",
       "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>service</key><string>com.KT.PXLogin.GUID</string>"
       "<key>items</key><dict><key>PXLoginGUID</key><integer>5</integer></dict></dict></plist>"},
  };
  Keychain keychain;
  const fs::path file = kit::Sandbox::keychain() / "com.KT.PXLogin.GUID.keychain";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].why);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the keychain reads it. From the second round on, it overwrites the good file
    // that the previous round saved.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << cases[i].bytes;
    LogCapture log;
    Status status = Status::Success;
    EXPECT_FALSE(keychain.copyText(kGuidService, "PXLoginGUID", &status));
    EXPECT_EQ(status, Status::CorruptFileSetAside);
    EXPECT_TRUE(log.mentions("set aside"));
    // Files set aside earlier stay in the folder, so the suffix counts up: round 0 expects
    // .corrupt-1 and round 3 expects .corrupt-4.
    const fs::path aside = file.string() + ".corrupt-" + std::to_string(i + 1);
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_FALSE(fs::exists(file));
    std::ifstream in(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), cases[i].bytes);  // kept as it was

    // The same object must be able to write and read the service again straight after the corrupt
    // file was moved.
    EXPECT_EQ(keychain.setText(kGuidService, "PXLoginGUID", "ABC"), Status::Success);
    EXPECT_EQ(keychain.copyText(kGuidService, "PXLoginGUID"), "ABC");
  }
}

TEST(Keychain, ServiceNamesCannotLeaveTheFolder) {
  Keychain keychain;
  // Names chosen to collide or escape if encoded carelessly. For example, "%41" is the
  // percent-encoding of "A", so an encoder that left the percent sign alone could confuse the two.
  const std::vector<std::string> services = {"../../escape", "..", ".", "a/b", "a\\b", "%41", "A", "服务"};
  for (const auto& service : services) {
    ASSERT_EQ(keychain.setText(service, "acct", service), Status::Success) << service;
    auto name = Keychain::fileNameForService(service);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->find('/'), std::string::npos);
    EXPECT_NE(name->front(), '.');
  }
  // Each name its own file, all inside the folder, none alike.
  EXPECT_EQ(filesIn(kit::Sandbox::keychain()).size(), services.size());
  // Read back only after all the writes, so two services sharing one file would show up as a wrong
  // value here.
  for (const auto& service : services) EXPECT_EQ(keychain.copyText(service, "acct"), service);
  EXPECT_FALSE(fs::exists(kit::Sandbox::root() / "escape.keychain"));
  EXPECT_FALSE(fs::exists(kit::Sandbox::library() / "escape.keychain"));

  EXPECT_EQ(keychain.setText("", "acct", "x"), Status::InvalidParameter);
  EXPECT_EQ(keychain.setText(kLoginService, "", "x"), Status::InvalidParameter);
  EXPECT_EQ(keychain.setText(std::string(300, 's'), "acct", "x"), Status::InvalidParameter);
  EXPECT_EQ(keychain.setText(kLoginService, "bad\xff utf8", "x"), Status::InvalidParameter);
  // The explicit length keeps the NUL inside the name. Without it the string would end at "nul",
  // which is an ordinary name.
  EXPECT_EQ(keychain.setText(std::string("nul\0x", 5), "acct", "x"), Status::InvalidParameter);
}

// All four threads write to one service, and so to one file, each through its own Keychain. If two
// updates overlapped, one could write back a list lacking the other's item, so exclusion has to
// work across objects. The 100 distinct accounts make any lost or failed write visible in the
// read-back.
TEST(Keychain, WritersOnSeveralThreadsLoseNothing) {
  constexpr int kThreads = 4, kItems = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      Keychain keychain;
      for (int i = 0; i < kItems; ++i)
        keychain.setText(kWxqqService, "acct-" + std::to_string(t) + "-" + std::to_string(i), std::to_string(i));
    });
  }
  for (auto& thread : threads) thread.join();
  Keychain keychain;
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kItems; ++i)
      EXPECT_EQ(keychain.copyText(kWxqqService, "acct-" + std::to_string(t) + "-" + std::to_string(i)),
                std::to_string(i));
  EXPECT_EQ(filesIn(kit::Sandbox::keychain()).size(), 1u);  // no temporary file left behind
}
