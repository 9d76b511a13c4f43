#pragma once
// The game box's file utilities: relative names are looked up in `bundle`
// (the main bundle until the entry operation points it at the game's
// resource bundle); the writable path is Documents, as the engine's.
#include <memory>

#include "foundation/Bundle.h"
#include "game/FileUtils.h"

class iOSFileUtils : public kit::game::FileUtils {
 public:
  iOSFileUtils();
  bool init() override;
  Path resourceRoot() const override { return bundle->resourcePath(); }

  std::shared_ptr<kit::Bundle> bundle;
};
