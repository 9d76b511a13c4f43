// The HTTPS listener's certificate files: written through the file door,
// each whole or not at all, the key readable by its owner only.
#include "server/Certificate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "foundation/FileSystem.h"
#include "foundation/Sandbox.h"
#include "testing/FaultyFileSystem.h"

namespace {

using kit::FileSystem;
using kit::testing::FaultyFileSystem;
using loopback::Certificate;

TEST(Certificate, TheKeyAndCertificateAreWholePemFilesAndTheKeyIsPrivate) {
  const auto folder = kit::Sandbox::tmp() / "certificate";
  Certificate::Files files;
  std::string error;
  ASSERT_TRUE(Certificate::generate(folder, "127.0.0.1", files, error)) << error;
  const auto key = FileSystem::shared().read(files.privateKey);
  const auto cert = FileSystem::shared().read(files.certificate);
  ASSERT_TRUE(key && cert);
  EXPECT_EQ(key->rfind("-----BEGIN PRIVATE KEY-----", 0), 0u);
  EXPECT_NE(key->find("-----END PRIVATE KEY-----"), std::string::npos);
  EXPECT_EQ(cert->rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
  struct stat st {};
  ASSERT_EQ(::stat(files.privateKey.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(FileSystem::shared().list(folder), (std::vector<std::string>{"certificate.pem", "key.pem"}));
}

TEST(Certificate, AFailedWriteFailsTheStartWithItsReasonAndLeavesNoHalfFile) {
  FaultyFileSystem faulty;
  kit::testing::ScopedFileSystem installed(faulty);
  struct Case {
    const char* what;
    std::function<void()> inject;
  } cases[] = {
      {"full disk", [&] { faulty.setDiskFull(true); }},
      {"failed fsync", [&] { faulty.failSyncs(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto folder = kit::Sandbox::tmp() / (std::string("certificate-") + c.what);
    c.inject();
    Certificate::Files files;
    std::string error;
    EXPECT_FALSE(Certificate::generate(folder, "localhost", files, error));
    EXPECT_NE(error.find("injected"), std::string::npos) << error;
    EXPECT_EQ(faulty.list(folder), std::vector<std::string>{}) << "neither file, nor a temporary one";
    faulty.crash();
  }
}

}  // namespace
