#pragma once
// Shared modules built with the program that hold an engine with heavy
// libraries of its own (the page engine, the game's script engine). A
// module is opened the first time its engine is needed, so a process that
// never shows a page or a game never loads the engine's libraries.
//
// A module is looked for, by its file name alone, in the folder named by
// the setting EngineModuleFolder (KTLO_SETTING_EngineModuleFolder) when
// there is one, and then only there; otherwise beside the program, in the
// build tree and in the install folder. The module resolves what it uses of
// the platform layer against the program, which exports its symbols.
#include <string>
#include <vector>

namespace kit {

class EngineModule {
 public:
  // The entry function `entry` of the module `fileName` (opened once, kept
  // for the life of the process); null with *error set when the module is
  // not found, cannot be loaded or lacks the entry.
  static void* entry(const std::string& fileName, const std::string& entry, std::string* error);
  // The folders looked in, in order.
  static std::vector<std::string> folders();
};

}  // namespace kit
