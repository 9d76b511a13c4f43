#pragma once
// The rows of the cached function list (entity "KTLO_FunctionData"): one
// row per function, fifteen optional text attributes named like the fields
// of KTLOFunctionData, in insertion order. The operations work on the
// context they are given, on that context's thread (the store's queue); a
// null context does nothing.
//
// Fetches include unsaved changes and have no sort order; a failed fetch
// counts as no rows. A missing appID (nil or null) matches nothing.
//
// Stored form of a field: a text as it is, a number in its text form, nil
// and null as no value. Any other kind has no text form and is stored as no
// value (logged), so one odd field never stops the row from being saved.
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "core/KTLOFunctionData.h"

namespace kit {
class ManagedObjectContext;
}

class KTLO_FunctionData {
 public:
  static constexpr const char* kEntityName = "KTLO_FunctionData";

  // Whether a row with the appID exists.
  static bool checkFunctionDataReHave_inManagedObjectContext(const kit::Value& appID,
                                                             kit::ManagedObjectContext* context);
  // Adds a row copied from the item and saves the context at once. A failed
  // save leaves the row pending in the context for the store's own save.
  static void insertFunctionsData_inManageObjectContext(const KTLOFunctionData& item,
                                                        kit::ManagedObjectContext* context);
  static void insertFunctionsDataArray_inManageObjectContext(const std::vector<KTLOFunctionData>& items,
                                                             kit::ManagedObjectContext* context);
  // Every row with the appID.
  static void deleteFunctionDataWithAppID_inManagerObjectContext(const kit::Value& appID,
                                                                 kit::ManagedObjectContext* context);
  static void deleteAllDataInManagerObjectObjectContext(kit::ManagedObjectContext* context);
  // The fifteen fields of the last row with the appID into data; no row
  // leaves data as it was.
  static void selectFunctionDataWithAppID_data_inManagerObjectContext(const kit::Value& appID, KTLOFunctionData& data,
                                                                      kit::ManagedObjectContext* context);
  // Appends one record per row, in row order; list keeps its entries.
  static void selectAllFunctionDataInDataArray_inManagerObjectContext(std::vector<KTLOFunctionData>& list,
                                                                      kit::ManagedObjectContext* context);

  // The stored form of a field value (see above).
  static std::optional<std::string> storedText(const kit::Value& value);
};
