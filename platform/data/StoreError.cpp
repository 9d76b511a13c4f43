/*
 * Maps each error code to a fixed phrase and puts that phrase in front of the error's own message.
 */
#include "data/StoreError.h"

namespace kit {

const char* StoreError::codeName(Code code) {
  switch (code) {
    case Code::InvalidModel: return "invalid model";
    case Code::CannotOpenStore: return "cannot open store";
    case Code::IncompatibleStore: return "incompatible store";
    case Code::MigrationFailed: return "migration failed";
    case Code::NoStore: return "no store";
    case Code::StoreAlreadyAdded: return "store already added";
    case Code::UnknownEntity: return "unknown entity";
    case Code::UnknownAttribute: return "unknown attribute";
    case Code::InvalidValue: return "invalid value";
    case Code::ObjectNotInContext: return "object not in context";
    case Code::FetchFailed: return "fetch failed";
    case Code::SaveFailed: return "save failed";
  }
  // Reached only by a value that matches no enumerator, such as a cast integer.
  return "error";
}

// NoStore with message "x" gives "no store: x"; sqliteCode is left out of the text.
std::string StoreError::description() const { return std::string(codeName(code)) + ": " + message; }

}  // namespace kit
