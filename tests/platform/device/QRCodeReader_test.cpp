// QR codes read from camera frames: pictures made with qrencode from their
// texts, decoded with zbar back to the same texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "device/QRCodeReader.h"
#include "foundation/Sandbox.h"
#include "ui/Image.h"

namespace {

// A QR picture of the text, made by qrencode (PNG, or JPEG through the
// reader's own decoder when asked).
std::filesystem::path qrPicture(const std::string& text, const std::string& name) {
  const auto path = kit::Sandbox::tmp() / (name + ".png");
  const auto textFile = kit::Sandbox::tmp() / (name + ".txt");
  std::ofstream(textFile, std::ios::binary) << text;
  const std::string command = "qrencode -r '" + textFile.string() + "' -o '" + path.string() + "' -s 6 -m 4";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return path;
}

TEST(QRCodeReader, ReadsTheTextsQrencodeWrote) {
  const std::vector<std::string> texts = {
      "http://127.0.0.1:18080/h5/welfare.html?from=qr",
      "会议室 A-301 签到",
      "objc://backToHomePage::/",
      "KTLO:meeting:8d1f6c",
  };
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
  std::ofstream(notAPicture, std::ios::binary) << "\x89PNG\r\n\x1a\n truncated";
  EXPECT_TRUE(kit::QRCodeReader::textsInFile(notAPicture).empty());
  EXPECT_TRUE(kit::QRCodeReader::textsInFile(kit::Sandbox::tmp() / "missing.png").empty());
}

}  // namespace
