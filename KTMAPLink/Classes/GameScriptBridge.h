#pragma once
// Registers the class operations the game script may call by class name and
// selector: those of RootViewController and of the database cache
// AppDataManager. Arguments arrive as the script's values: a text argument
// that is not a string reads as nothing, which each operation answers as it
// answers a failure (never a crash).
class GameScriptBridge {
 public:
  GameScriptBridge() = delete;
  // Idempotent: a second call registers the same operations again.
  static void registerClassMethods();
};
