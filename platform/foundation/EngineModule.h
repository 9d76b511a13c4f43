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
#include <mutex>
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

// An engine's entry looked up at first use and kept: a module that failed
// stays failed for the process, with its reason. Between two tests of one
// process it is looked for again, as in a new process (a module once
// opened stays loaded and answers the same entry).
class EngineEntry {
 public:
  EngineEntry(std::string fileName, std::string entry) : fileName_(std::move(fileName)), entry_(std::move(entry)) {}
  // The entry, or null with *error set to the reason.
  void* get(std::string* error);

 private:
  const std::string fileName_, entry_;
  std::mutex mutex_;
  void* found_ = nullptr;
  std::string failure_;
};

}  // namespace kit
