/*
 * Checks how a bundle finds files in its resources folder, what it logs when it finds none, and
 * how it reads its information list. Most tests build a small folder in the sandbox with
 * makeResources, open a Bundle on it and run a table of lookups; one reads the application's main
 * bundle instead. Lookups by path or picture log a miss, while resourceExists stays silent, and
 * missingLog collects those messages through the process-wide log sink. Tests must therefore call
 * missingLog before the lookups they want to observe.
 */
#include "foundation/Bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/Sandbox.h"

using kit::Bundle;
namespace fs = std::filesystem;

namespace {

// A small resources folder:
//   icon.png icon@2x.png only@2x.png DefaultData.txt Info.plist
//   Images/deep.png  KTLOAppLogic.momd/KTLOAppLogic1.mom  skins/red/bg.png
//   Game.bundle/script/boot.js
fs::path makeResources() {
  const fs::path root = kit::Sandbox::tmp() / "Resources";
  for (const char* file : {"icon.png", "icon@2x.png", "only@2x.png", "DefaultData.txt", "Images/deep.png",
                           "KTLOAppLogic.momd/KTLOAppLogic1.mom", "skins/red/bg.png", "Game.bundle/script/boot.js"}) {
    // The parent folders must exist first, because opening an output stream does not create them.
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << file;
  }
  // This file lies beside the resources folder and not inside it. It makes the escape cases real:
  // a lookup that followed ".." would find something.
  std::ofstream(kit::Sandbox::tmp() / "secret.txt") << "outside";
  return root;
}

// The missing resources the calling test logs from here on.
std::vector<std::string>& missingLog() {
  // Static because the sink set below refers to it after this function has returned. The lines are
  // cleared at each call, so a test does not see those of an earlier one, and the returned
  // reference keeps filling as messages arrive.
  static std::vector<std::string> lines;
  lines.clear();
  kit::Log::setSink([](kit::Log::Level, std::string_view category, std::string_view message) {
    // Other categories are ignored, so an unrelated message cannot disturb the exact lists
    // compared by the tests.
    if (category == kit::kLogMissingResource) lines.emplace_back(message);
  });
  return lines;
}

}  // namespace

TEST(Bundle, FindsResourcesByNameTypeAndFolder) {
  const fs::path root = makeResources();
  Bundle bundle(root);
  struct Case {
    // The type may be given with or without its dot, or as part of the name with an empty type. An
    // empty directory searches the whole folder, which is how "deep" is found under Images.
    const char* name;
    const char* type;
    const char* directory;
    const char* found;  // relative to the folder
  } cases[] = {
      {"icon", "png", "", "icon.png"},
      {"icon", ".png", "", "icon.png"},
      {"icon@2x", "png", "", "icon@2x.png"},
      {"DefaultData", "txt", "", "DefaultData.txt"},
      {"DefaultData.txt", "", "", "DefaultData.txt"},
      {"deep", "png", "", "Images/deep.png"},  // flat, as the phone's bundle
      {"KTLOAppLogic1", "mom", "KTLOAppLogic.momd", "KTLOAppLogic.momd/KTLOAppLogic1.mom"},
      {"bg", "png", "skins/red", "skins/red/bg.png"},
      {"Images/deep", "png", "", "Images/deep.png"},
      {"Game", "bundle", "", "Game.bundle"},  // a bundle is a folder
      {"boot", "js", "Game.bundle/script", "Game.bundle/script/boot.js"},
  };
  for (const auto& c : cases) {
    auto path = bundle.pathForResource_ofType_inDirectory(c.name, c.type, c.directory);
    ASSERT_TRUE(path) << c.name << "." << c.type;
    EXPECT_EQ(fs::path(*path), root / c.found) << c.name;
    // The quiet probe has to agree with the lookup for each row.
    EXPECT_TRUE(bundle.resourceExists(c.name, c.type, c.directory)) << c.name;
  }
  EXPECT_EQ(bundle.pathForResource_ofType("icon", "png"), (root / "icon.png").string());
}

TEST(Bundle, QuietProbesFindNothingWhereNothingIs) {
  const fs::path root = makeResources();
  Bundle bundle(root);
  auto& missing = missingLog();
  // Kept in named strings because the table below stores only pointers from c_str(), which must
  // stay valid through the loop. These are absolute paths, and joining an absolute path to a
  // folder with the standard path operator discards the folder, so they need a refusal of their
  // own.
  const std::string outside = (kit::Sandbox::tmp() / "secret").string();
  const std::string outsideFolder = kit::Sandbox::tmp().string();
  struct Case {
    const char* name;
    const char* type;
    const char* directory;
  } cases[] = {
      {"icon", "jpg", ""},
      {"only", "png", ""},                   // only the @2x file exists
      {"deep", "png", "KTLOAppLogic.momd"},  // a folder given is searched alone
      {"Images", "", ""},                    // folders are not resources
      {"script", "bundle", ""},              // nor folders that are not bundles
      {"Game", "bundle", "Images"},
      {"", "", ""},
      {"../secret", "txt", ""},  // names never leave the folder
      {"secret", "txt", ".."},
      {outside.c_str(), "txt", ""},
      {"secret", "txt", outsideFolder.c_str()},
  };
  // The same table mixes plain misses with names that point outside the folder, and all of them
  // must look the same to the caller: not found.
  for (const auto& c : cases) EXPECT_FALSE(bundle.resourceExists(c.name, c.type, c.directory)) << c.name;
  EXPECT_TRUE(missing.empty()) << "probes log nothing";
}

TEST(Bundle, AMissingResourceIsLoggedUnderTheMissingResourceCategory) {
  Bundle bundle(makeResources());
  auto& missing = missingLog();
  // Each miss is logged in the form it was asked for: name and type joined by a dot, with the
  // directory in front if one was given. An escape attempt is logged in the same way as a plain
  // miss.
  EXPECT_EQ(bundle.pathForResource_ofType("na_fanhui", "png"), std::nullopt);
  EXPECT_EQ(bundle.pathForResource_ofType_inDirectory("x", "mom", "KTLOAppLogic.momd"), std::nullopt);
  EXPECT_EQ(bundle.pathForResource_ofType("../secret", "txt"), std::nullopt);
  // A missing picture is logged with the word "picture" and its bare name. The scale of 2 that was
  // asked for does not appear.
  EXPECT_EQ(bundle.pathForImageNamed("bg_搜索框", 2), std::nullopt);
  EXPECT_EQ(missing, (std::vector<std::string>{"na_fanhui.png", "KTLOAppLogic.momd/x.mom", "../secret.txt",
                                               "picture bg_搜索框"}));
}

TEST(Bundle, PicturesPreferTheScreensScale) {
  const fs::path root = makeResources();
  Bundle bundle(root);
  struct Case {
    const char* name;
    double screenScale;
    const char* file;
    double scale;
  } cases[] = {
      {"icon", 2, "icon@2x.png", 2},
      {"icon.png", 2, "icon@2x.png", 2},
      {"icon.png", 1, "icon.png", 1},
      {"icon", 3, "icon.png", 1},  // no @3x: the plain file before another scale
      {"only", 1, "only@2x.png", 2},
      {"icon@2x.png", 1, "icon@2x.png", 2},  // an explicit scale is taken as given
  };
  for (const auto& c : cases) {
    auto found = bundle.pathForImageNamed(c.name, c.screenScale);
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(fs::path(found->path), root / c.file) << c.name << " at " << c.screenScale;
    // The scale belongs to the file found and not to the screen: "only" on a screen of scale 1
    // gives 2. Callers need it to work out the picture's size in points.
    EXPECT_EQ(found->scale, c.scale) << c.name << " at " << c.screenScale;
  }
}

TEST(Bundle, TheApplicationsInformationList) {
  const Bundle& main = Bundle::mainBundle();
  EXPECT_EQ(main.objectForInfoDictionaryKey("CFBundleShortVersionString").asString(), "3.2.0");
  EXPECT_EQ(main.objectForInfoDictionaryKey("CFBundleVersion").asString(), "320");
  EXPECT_EQ(main.objectForInfoDictionaryKey("CFBundleDisplayName").asString(), "小LO");
  EXPECT_EQ(main.objectForInfoDictionaryKey("CFBundleName").asString(), "KTLO");
  EXPECT_EQ(main.objectForInfoDictionaryKey("DBVersion").asString(), "1");
  EXPECT_EQ(main.bundleIdentifier(), "com.KT.KTLO");
  EXPECT_TRUE(main.objectForInfoDictionaryKey("NoSuchKey").isNil());
  // Pins the number of keys, so adding or dropping one in the list means changing this line too.
  EXPECT_EQ(main.infoDictionary().count(), 6u);
  EXPECT_TRUE(main.resourceExists("Info", "plist"));
}

TEST(Bundle, AnUnreadableInformationListIsEmptyAndTheIdentifierFallsBack) {
  const fs::path root = makeResources();
  // The list breaks off before the identifier's value and leaves its tags open, so it cannot be
  // parsed and even the key that is present yields nothing.
  std::ofstream(root / "Info.plist") << "<plist><dict><key>CFBundleIdentifier</key>";
  Bundle bundle(root);
  std::vector<std::string> errors;
  kit::Log::setSink([&](kit::Log::Level level, std::string_view, std::string_view message) {
    if (level == kit::Log::Level::Error) errors.emplace_back(message);
  });
  EXPECT_TRUE(bundle.infoDictionary().isDictionary());
  EXPECT_EQ(bundle.infoDictionary().count(), 0u);
  // With no list to read, the identifier is still a usable value, the same one the main bundle
  // gives.
  EXPECT_EQ(bundle.bundleIdentifier(), "com.KT.KTLO");
  // The list has been consulted three times by now, yet there is one error. The failed read must
  // be remembered and not tried again at each lookup.
  EXPECT_EQ(errors.size(), 1u) << "logged once, not at every lookup";
}
