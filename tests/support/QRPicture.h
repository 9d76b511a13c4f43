#pragma once
// QR pictures for the camera, made by qrencode from their texts in the
// test's sandbox (so no picture is kept without its text).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/Sandbox.h"

namespace testsupport {

inline std::filesystem::path qrPicture(const std::string& text, const std::string& name) {
  const auto path = kit::Sandbox::tmp() / (name + ".png");
  const auto textFile = kit::Sandbox::tmp() / (name + ".txt");
  std::ofstream(textFile, std::ios::binary) << text;
  const std::string command = "qrencode -r '" + textFile.string() + "' -o '" + path.string() + "' -s 6 -m 4";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return path;
}

}  // namespace testsupport
