/*
 * Fills the shared method registry with lambdas that unpack a script's argument array, call a
 * static operation of RootViewController or AppDataManager, and wrap the result as a Value. The
 * small helpers at the top set the conventions for the whole table: how a missing or wrongly typed
 * argument reads, and how an absent result goes back. The lambdas capture nothing and keep no
 * state, so a call needs no screen object.
 */
#include "GameScriptBridge.h"

#include "AppDataManager.h"
#include "DbResource.h"
#include "RootViewController.h"
#include "foundation/Log.h"
#include "game/StaticMethodRegistry.h"

namespace {

using kit::Array;
using kit::Value;
using Method = kit::game::StaticMethodRegistry::Method;

// The script's text argument at index, or nothing.
std::optional<std::string> text(const Array& args, std::size_t index) {
  // A number is not converted to text: it reads as nothing, just like an index past the end of the
  // array.
  if (index >= args.size() || !args[index].isString()) return std::nullopt;
  return args[index].asString();
}

// For operations that take plain text: with the default fallback, a missing argument becomes the
// empty string, and the operation decides what that means.
std::string textOr(const Array& args, std::size_t index, std::string fallback = {}) {
  return text(args, index).value_or(std::move(fallback));
}

// An empty string stays a string here, so a script can tell an empty file from one that could not
// be read.
Value maybe(const std::optional<std::string>& result) { return result ? Value(*result) : Value(); }

// Passes the value on with its own type, for operations that check or convert it themselves, such
// as a page size or a top offset.
Value argument(const Array& args, std::size_t index) { return index < args.size() ? args[index] : Value(); }

// Results the bridge cannot hand to a script, as the engine's bridge says so.
Value unsupported(const char* type) {
  kit::Log::warning("game", std::string("not support return type = ") + type);
  return Value();
}

// Each selector in the tables below has one colon per argument, and its lambda reads the same
// count: "queryMapData:suffix:sql:" reads indexes 0, 1 and 2. Keep the two in step when adding an
// operation.
void add(const char* className, const char* selector, Method method) {
  kit::game::StaticMethodRegistry::shared().add(className, selector, std::move(method));
}

void registerRootViewController() {
  using R = RootViewController;
  const char* c = "RootViewController";
  add(c, "getDeviceInfo", [](const Array&) { return Value(R::getDeviceInfo()); });
  add(c, "nativeGetAppSize", [](const Array&) { return Value(R::nativeGetAppSize()); });
  add(c, "getBeaconInfo", [](const Array&) { return maybe(R::getBeaconInfo()); });
  add(c, "getDirection", [](const Array&) { return Value(R::getDirection()); });
  add(c, "getUserInfo", [](const Array&) { return maybe(R::getUserInfo()); });
  add(c, "setErpInfo:", [](const Array& args) {
    const Value info = argument(args, 0);
    // Anything but a dictionary is ignored, so the user record set earlier stays in place.
    if (info.isDictionary()) R::setErpInfo(info.asDictionary());
    return Value();
  });
  add(c, "runJsCode:", [](const Array& args) { return Value(R::runJsCode(textOr(args, 0))); });
  add(c, "getJsCode", [](const Array&) { return maybe(R::getJsCode()); });
  add(c, "isFileExist:", [](const Array& args) {
    auto path = text(args, 0);
    // Without a text path the answer is false, and the operation is not called.
    return Value(path && R::isFileExist(*path));
  });
  add(c, "readFileOnSdcard:", [](const Array& args) {
    auto path = text(args, 0);
    return path ? maybe(R::readFileOnSdcard(*path)) : Value();
  });
  add(c, "writeFileOnSdcard:content:",
      [](const Array& args) { return Value(R::writeFileOnSdcard_content(textOr(args, 0), textOr(args, 1))); });
  add(c, "readCompressedFile:", [](const Array& args) {
    auto path = text(args, 0);
    return path ? maybe(R::readCompressedFile(*path)) : Value();
  });
  add(c, "copyAssetToSpecificPath:toSpecificPath:", [](const Array& args) {
    return Value(R::copyAssetToSpecificPath_toSpecificPath(textOr(args, 0), textOr(args, 1)));
  });
  add(c, "queryMapData:suffix:sql:", [](const Array& args) {
    // The suffix goes through text rather than textOr, so a missing suffix stays distinct from an
    // empty one; the map name and the SQL fall back to empty text.
    return Value(R::queryMapData_suffix_sql(textOr(args, 0), text(args, 1), textOr(args, 2)));
  });
  add(c, "createMapQuery:suffix:sql:", [](const Array& args) {
    return maybe(R::createMapQuery_suffix_sql(textOr(args, 0), text(args, 1), textOr(args, 2)));
  });
  add(c, "queryMapDataByPage:suffix:queryId:pageSize:", [](const Array& args) {
    // The page size stays a Value, as its conversion is left to the database object.
    return maybe(
        R::queryMapDataByPage_suffix_queryId_pageSize(textOr(args, 0), text(args, 1), textOr(args, 2), argument(args, 3)));
  });
  add(c, "nativeQueryAppData:", [](const Array& args) { return Value(R::nativeQueryAppData(textOr(args, 0))); });
  add(c, "execUpdateAppSql:", [](const Array& args) { return maybe(R::execUpdateAppSql(textOr(args, 0))); });
  add(c, "startDownload:savePath:saveFileName:funcName:", [](const Array& args) {
    R::startDownload_savePath_saveFileName_funcName(textOr(args, 0), textOr(args, 1), textOr(args, 2),
                                                    textOr(args, 3));
    return Value();
  });
  add(c, "openWebPage:top:", [](const Array& args) {
    R::openWebPage_top(textOr(args, 0), argument(args, 1));
    return Value();
  });
  add(c, "closeWebPage", [](const Array&) {
    R::closeWebPage();
    return Value();
  });
  add(c, "showLoading", [](const Array&) {
    R::showLoading();
    return Value();
  });
  add(c, "hideLoading", [](const Array&) {
    R::hideLoading();
    return Value();
  });
  add(c, "exitApp", [](const Array&) {
    R::exitApp();
    return Value();
  });
}

void registerAppDataManager() {
  const char* c = "AppDataManager";
  add(c, "getDbFileName:suffix:",
      [](const Array& args) { return Value(AppDataManager::getDbFileName_suffix(textOr(args, 0), text(args, 1))); });
  // The database objects stay native: opening (and seeding) happens, the
  // script gets no value.
  add(c, "getMapResource:suffix:", [](const Array& args) {
    // A database that did not open gives the same empty value as one that did; the difference
    // shows in the log, where the unsupported type is reported after a successful opening.
    if (!AppDataManager::getMapResource_suffix(textOr(args, 0), text(args, 1))) return Value();
    return unsupported("DbResource");
  });
  add(c, "getAppResource:", [](const Array& args) {
    if (!AppDataManager::getAppResource(textOr(args, 0))) return Value();
    return unsupported("DbResource");
  });
  add(c, "removeMapResource:suffix:", [](const Array& args) {
    AppDataManager::removeMapResource_suffix(textOr(args, 0), text(args, 1));
    return Value();
  });
}

}  // namespace

void GameScriptBridge::registerClassMethods() {
  // The two tables use different class names, so their order does not matter, but both must be in
  // place before a script calls an operation.
  registerRootViewController();
  registerAppDataManager();
}
