// QR codes read from camera frames: pictures made with qrencode from their
// texts, decoded with zbar back to the same texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../support/MappedLibraries.h"
#include "../../support/QRPicture.h"
#include "device/QRCodeReader.h"
#include "foundation/BuildSettings.h"
#include "foundation/Sandbox.h"
#include "ui/Image.h"

namespace {

using testsupport::qrPicture;

TEST(QRCodeReader, ReadsTheTextsQrencodeWrote) {
  // The texts cover a web address, Chinese characters mixed with ASCII, a private scheme and a
  // plain identifier. Each must come back byte for byte as the only result.
  const std::vector<std::string> texts = {
      "http://127.0.0.1:18080/h5/welfare.html?from=qr",
      "会议室 A-301 签到",
      "objc://backToHomePage::/",
      "KTLO:meeting:8d1f6c",
  };
  // Gives each text a picture name of its own, qr0 to qr3.
  int n = 0;
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(kit::QRCodeReader::textsInFile(qrPicture(text, "qr" + std::to_string(n++))),
              std::vector<std::string>{text});
  }
}

TEST(QRCodeReader, APictureWithoutACodeOrNoPictureGivesNone) {
  auto blank = kit::Image::imageWithColor(kit::Color::whiteColor(), {200, 200});
  EXPECT_TRUE(kit::QRCodeReader::textsInImage(*blank).empty());
  const auto notAPicture = kit::Sandbox::tmp() / "frame.png";
  // The file has a picture's name and the PNG signature but no valid image after it, so neither
  // can be trusted: the decoder must fail quietly and give no texts.
  std::ofstream(notAPicture, std::ios::binary) << "\x89PNG\r\n\x1a\n truncated";
  EXPECT_TRUE(kit::QRCodeReader::textsInFile(notAPicture).empty());
  EXPECT_TRUE(kit::QRCodeReader::textsInFile(kit::Sandbox::tmp() / "missing.png").empty());
}

// zbar is loaded by the first frame read, not by the program's start.
TEST(QRCodeReader, ZbarIsMappedOnlyOnceAFrameIsRead) {
  // This needs a process in which no other test has read a frame yet, because zbar might already
  // be mapped there and the checks below would fail.
  if (testsupport::ranAloneInANewProcess()) return;
  // The picture is made before the two checks, which shows that writing a code does not bring in
  // zbar either.
  const auto picture = qrPicture("KTLO:meeting:8d1f6c", "lazy");
  EXPECT_FALSE(testsupport::libraryMapped("libzbar.so"));
  EXPECT_FALSE(testsupport::libraryMapped("libkit_zbar.so"));
  std::string error;
  EXPECT_EQ(kit::QRCodeReader::textsInFile(picture, &error), std::vector<std::string>{"KTLO:meeting:8d1f6c"});
  EXPECT_EQ(error, "");
  EXPECT_TRUE(testsupport::libraryMapped("libzbar.so"));
}

TEST(QRCodeReader, AMissingModuleFailsTheReadWithItsReason) {
  if (testsupport::ranAloneInANewProcess()) return;
  const auto folder = std::filesystem::path(kit::Sandbox::tmp().string()) / "modules";
  std::filesystem::create_directories(folder);
  kit::BuildSettings::override("EngineModuleFolder", folder.string());
  const std::string why =
      "the QR reader could not be loaded: the engine module libkit_zbar.so is not in " + folder.string();
  const auto picture = qrPicture("KTLO:meeting:8d1f6c", "missing");
  // Every read says why, not only the first.
  for (int read = 0; read < 2; ++read) {
    // Declared anew for each round, so the second read cannot pass on the text left by the first.
    std::string error;
    EXPECT_TRUE(kit::QRCodeReader::textsInFile(picture, &error).empty());
    EXPECT_EQ(error, why);
  }
  // The read gives up before zbar itself is loaded.
  EXPECT_FALSE(testsupport::libraryMapped("libzbar.so"));
}

}  // namespace
