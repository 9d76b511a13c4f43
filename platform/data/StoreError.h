#pragma once
// Why an entity-store call failed: the store could not be added, a save or
// fetch failed, or a caller named an entity or attribute that the model
// does not have. Carries SQLite's code when SQLite was the cause.
#include <string>

#include "data/DatabaseStatus.h"

namespace kit {

struct StoreError {
  enum class Code {
    InvalidModel,       // the model file or description is malformed
    CannotOpenStore,    // the store file cannot be opened or is not a database
    IncompatibleStore,  // made by another model version, and migration was not asked for
    MigrationFailed,    // the change between versions is not a lightweight one
    NoStore,            // the coordinator has no store yet
    StoreAlreadyAdded,
    UnknownEntity,
    UnknownAttribute,
    InvalidValue,       // a value of the wrong kind for the attribute
    ObjectNotInContext, // the object was deleted and saved, rolled back, or its context is gone
    FetchFailed,
    SaveFailed,
  };

  Code code = Code::SaveFailed;
  std::string message;
  int sqliteCode = 0;

  static StoreError make(Code code, std::string message) { return StoreError{code, std::move(message), 0}; }
  static StoreError fromDatabase(Code code, const std::string& context, const DatabaseStatus& status) {
    return StoreError{code, context + ": " + status.message(), status.code()};
  }
  static const char* codeName(Code code);
  // "<code name>: <message>"
  std::string description() const;
};

}  // namespace kit
