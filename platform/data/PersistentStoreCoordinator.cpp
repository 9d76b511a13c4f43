#include "data/PersistentStoreCoordinator.h"

#include <map>

#include "data/Transaction.h"
#include "foundation/Log.h"

namespace kit {

namespace {

// Written into the SQLite header of every store ("KitS"), so that another
// program's database is never taken for one.
constexpr int kStoreApplicationId = 0x4B697453;
constexpr const char* kPrimaryKey = "Z_PK";

std::string lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string createTableSQL(const EntityDescription& entity) {
  std::string sql = "CREATE TABLE " + Database::quoteIdentifier(entity.name()) + " (" +
                    Database::quoteIdentifier(kPrimaryKey) + " INTEGER PRIMARY KEY AUTOINCREMENT";
  for (const auto& a : entity.attributes())
    sql += ", " + Database::quoteIdentifier(a.name) + " " + EntityDescription::columnType(a.type);
  return sql + ")";
}

struct Column {
  std::string name;
  std::string type;
};

// Table names (lowered -> as stored) of the file, leaving out SQLite's own.
std::map<std::string, std::string> storedTables(Database& db, DatabaseStatus& status) {
  std::map<std::string, std::string> tables;
  Statement st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'");
  while (st.step()) {
    std::string name = st.columnText(0);
    tables[lowered(name)] = name;
  }
  status = st.status();
  return tables;
}

std::map<std::string, Column> storedColumns(Database& db, const std::string& table, DatabaseStatus& status) {
  std::map<std::string, Column> columns;
  Statement st = db.prepare("SELECT name, type FROM pragma_table_info(?)");
  st.bindText(1, table);
  while (st.step()) {
    Column c{st.columnText(0), st.columnText(1)};
    columns[lowered(c.name)] = c;
  }
  status = st.status();
  return columns;
}

// The statements that bring the stored tables to the model, or the reason
// they cannot be brought there lightly.
struct MigrationPlan {
  std::vector<std::string> statements;
  std::optional<std::string> notLightweight;
};

std::optional<MigrationPlan> planMigration(Database& db, const ManagedObjectModel& model, DatabaseStatus& status) {
  MigrationPlan plan;
  std::map<std::string, std::string> tables = storedTables(db, status);
  if (!status.ok()) return std::nullopt;
  for (const auto& entity : model.entities()) {
    auto found = tables.find(lowered(entity.name()));
    if (found == tables.end()) {
      plan.statements.push_back(createTableSQL(entity));
      continue;
    }
    const std::string table = found->second;
    tables.erase(found);
    std::map<std::string, Column> columns = storedColumns(db, table, status);
    if (!status.ok()) return std::nullopt;
    auto key = columns.find(lowered(kPrimaryKey));
    if (key == columns.end() || lowered(key->second.type) != "integer") {
      plan.notLightweight = "table " + table + " has no primary key column " + kPrimaryKey;
      continue;
    }
    columns.erase(key);
    const std::string quotedTable = Database::quoteIdentifier(table);
    for (const auto& a : entity.attributes()) {
      const std::string wanted = EntityDescription::columnType(a.type);
      auto column = columns.find(lowered(a.name));
      if (column == columns.end()) {
        plan.statements.push_back("ALTER TABLE " + quotedTable + " ADD COLUMN " + Database::quoteIdentifier(a.name) +
                                  " " + wanted);
        continue;
      }
      if (lowered(column->second.type) != lowered(wanted))
        plan.notLightweight = "attribute " + a.name + " of entity " + entity.name() + " changed type from " +
                              column->second.type + " to " + wanted;
      columns.erase(column);
    }
    for (const auto& [low, column] : columns)
      plan.statements.push_back("ALTER TABLE " + quotedTable + " DROP COLUMN " + Database::quoteIdentifier(column.name));
  }
  for (const auto& [low, table] : tables) plan.statements.push_back("DROP TABLE " + Database::quoteIdentifier(table));
  return plan;
}

}  // namespace

PersistentStoreCoordinator::PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model)
    : model_(std::move(model)) {}

std::optional<StoreError> PersistentStoreCoordinator::addSQLiteStore(const Path& path, const Options& options) {
  if (hasStore_) return StoreError::make(StoreError::Code::StoreAlreadyAdded, "the coordinator already has a store");
  if (!model_) return StoreError::make(StoreError::Code::InvalidModel, "the coordinator has no model");
  DatabaseStatus status = database_.open(path);
  if (!status.ok())
    return StoreError::fromDatabase(StoreError::Code::CannotOpenStore, "cannot open " + path.filename().string(),
                                    status);
  if (auto error = bringSchemaToModel(options)) {
    database_.close();
    Log::warning("data", "store " + path.filename().string() + " not added: " + error->description());
    return error;
  }
  hasStore_ = true;
  return std::nullopt;
}

std::optional<StoreError> PersistentStoreCoordinator::addInMemoryStore() {
  if (hasStore_) return StoreError::make(StoreError::Code::StoreAlreadyAdded, "the coordinator already has a store");
  if (!model_) return StoreError::make(StoreError::Code::InvalidModel, "the coordinator has no model");
  DatabaseStatus status = database_.openInMemory();
  if (!status.ok()) return StoreError::fromDatabase(StoreError::Code::CannotOpenStore, "in-memory store", status);
  if (auto error = bringSchemaToModel(Options())) {
    database_.close();
    return error;
  }
  hasStore_ = true;
  return std::nullopt;
}

std::optional<StoreError> PersistentStoreCoordinator::bringSchemaToModel(const Options& options) {
  using Code = StoreError::Code;
  Transaction tx(database_, Transaction::Kind::Immediate);
  if (!tx.isActive()) return StoreError::fromDatabase(Code::CannotOpenStore, "cannot lock the store", tx.status());

  DatabaseStatus status;
  Statement idQuery = database_.prepare("PRAGMA application_id");
  const std::int64_t applicationId = idQuery.step() ? idQuery.columnInt64(0) : 0;
  if (!idQuery.status().ok()) return StoreError::fromDatabase(Code::CannotOpenStore, "cannot read the store", idQuery.status());

  if (applicationId != kStoreApplicationId) {
    if (!storedTables(database_, status).empty() || !status.ok())
      return StoreError::make(Code::IncompatibleStore, "the file is a database but not an entity store");
    for (const auto& entity : model_->entities()) {
      status = database_.exec(createTableSQL(entity));
      if (!status.ok()) return StoreError::fromDatabase(Code::CannotOpenStore, "cannot create the store", status);
    }
    status = database_.exec("PRAGMA application_id = " + std::to_string(kStoreApplicationId));
    if (!status.ok() || !tx.commit())
      return StoreError::fromDatabase(Code::CannotOpenStore, "cannot create the store",
                                      status.ok() ? tx.status() : status);
    return std::nullopt;
  }

  std::optional<MigrationPlan> plan = planMigration(database_, *model_, status);
  if (!plan) return StoreError::fromDatabase(Code::CannotOpenStore, "cannot read the store's tables", status);
  if (plan->statements.empty() && !plan->notLightweight) return std::nullopt;
  if (!options.migratePersistentStoresAutomatically || !options.inferMappingModelAutomatically)
    return StoreError::make(Code::IncompatibleStore, "the store was made by another version of the model");
  if (plan->notLightweight) return StoreError::make(Code::MigrationFailed, *plan->notLightweight);
  for (const auto& sql : plan->statements) {
    status = database_.exec(sql);
    if (!status.ok()) return StoreError::fromDatabase(Code::MigrationFailed, "cannot migrate the store", status);
  }
  if (!tx.commit()) return StoreError::fromDatabase(Code::MigrationFailed, "cannot migrate the store", tx.status());
  Log::info("data", "migrated store " + database_.path().filename().string() + " to its model (" +
                        std::to_string(plan->statements.size()) + " changes)");
  return std::nullopt;
}

}  // namespace kit
