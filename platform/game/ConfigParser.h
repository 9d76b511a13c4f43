#pragma once
// The game's configuration: "config.json" through the file utilities, its
// section "init_cfg" with "entry" (the entry script, "main.js" when absent),
// "isLandscape", "width" and "height" (the initial view size, the screen's
// when absent) and "name" (the view name). A missing or malformed file
// gives the defaults and a log line.
#include <memory>
#include <string>

#include "ui/Geometry.h"

namespace kit::game {

class ConfigParser {
 public:
  static constexpr const char* kFileName = "config.json";
  static constexpr const char* kDefaultEntry = "main.js";
  static constexpr const char* kDefaultViewName = "KTMap";

  // Read on first use after a purge.
  static ConfigParser& getInstance();
  static void purge();
  static bool hasInstance();

  const std::string& getEntryFile() const { return entry_; }
  bool isLandscape() const { return landscape_; }
  Size getInitViewSize() const { return viewSize_; }
  const std::string& getInitViewName() const { return viewName_; }

 private:
  ConfigParser();
  std::string entry_ = kDefaultEntry;
  bool landscape_ = false;
  Size viewSize_{};
  std::string viewName_ = kDefaultViewName;
};

}  // namespace kit::game
