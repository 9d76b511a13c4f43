/*
 * Reads the configuration once, in the constructor, into one heap object that getInstance() makes
 * on demand and purge() deletes. References from getInstance() end with the purge, and the next
 * call reads the file again. An entry of the wrong type is passed over by itself, leaving the rest
 * in force.
 */
#include "ConfigParser.h"

#include "FileUtils.h"
#include "foundation/Log.h"
#include "foundation/Value.h"
#include "ui/Window.h"

namespace kit::game {
namespace {
// A plain pointer, not a static object: the game's application purges it
// from its own destructor at exit, after static objects made later are gone.
ConfigParser* shared = nullptr;
}  // namespace

ConfigParser& ConfigParser::getInstance() {
  if (!shared) shared = new ConfigParser();
  return *shared;
}

void ConfigParser::purge() {
  delete shared;
  shared = nullptr;
}

bool ConfigParser::hasInstance() { return shared != nullptr; }

ConfigParser::ConfigParser() {
  // Set before the early returns below, so a missing file still leaves a size.
  viewSize_ = Screen::bounds().size;
  std::string error;
  auto text = FileUtils::getInstance().getStringFromFile(kFileName, &error);
  if (!text) {
    Log::warning("game.config", "no configuration, using the defaults: " + error);
    return;
  }
  Value config = Value::fromJSON(*text, &error);
  if (!config.isDictionary()) {
    Log::warning("game.config", "malformed " + std::string(kFileName) + ": " + error);
    return;
  }
  const Value& init = config["init_cfg"];
  if (init["entry"].isString() && !init["entry"].asString().empty()) entry_ = init["entry"].asString();
  if (init["isLandscape"].isNumber()) landscape_ = init["isLandscape"].asBool();
  if (init["name"].isString()) viewName_ = init["name"].asString();
  // Both sides must be positive: a width of 960 without a height keeps the screen's size.
  if (init["width"].isNumber() && init["height"].isNumber() && init["width"].asDouble() > 0 &&
      init["height"].asDouble() > 0)
    viewSize_ = Size{init["width"].asDouble(), init["height"].asDouble()};
}

}  // namespace kit::game
