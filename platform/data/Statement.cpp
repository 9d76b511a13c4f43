#include "data/Statement.h"

#include <sqlite3.h>

#include "data/DatabaseConnection.h"

namespace kit {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

bool equalsIgnoringCase(std::string_view a, const char* b) {
  if (!b) return false;
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0') return false;
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return b[i] == '\0';
}

}  // namespace

std::string Statement::Key::describe() const {
  if (const int* i = index()) return "#" + std::to_string(*i);
  return std::string(*name());
}

Statement::Statement(std::shared_ptr<DatabaseConnection> connection, sqlite3_stmt* stmt, std::string sql)
    : connection_(std::move(connection)), stmt_(stmt), generation_(connection_->generation), sql_(std::move(sql)) {}

Statement::~Statement() { finalize(); }

Statement::Statement(Statement&& other) noexcept { *this = std::move(other); }

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this == &other) return *this;
  finalize();
  connection_ = std::move(other.connection_);
  stmt_ = other.stmt_;
  other.stmt_ = nullptr;
  generation_ = other.generation_;
  sql_ = std::move(other.sql_);
  status_ = std::move(other.status_);
  bindFailed_ = other.bindFailed_;
  hasRow_ = other.hasRow_;
  return *this;
}

void Statement::finalize() {
  if (!stmt_) return;
  // Valid even after the connection closed: the handle lingers until its
  // last statement is finalized.
  Lock lock(connection_->mutex);
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  hasRow_ = false;
}

bool Statement::usable() const {
  // A statement that failed to prepare keeps that reason.
  if (!stmt_) return status_.ok() ? fail(SQLITE_MISUSE, "the statement is not prepared") : false;
  if (connection_->generation != generation_ || !connection_->handle)
    return fail(SQLITE_MISUSE, "the database was closed");
  return true;
}

bool Statement::fail(int code, std::string message) const {
  status_ = DatabaseStatus(code, std::move(message));
  return false;
}

bool Statement::failFromConnection(int code) const {
  status_ = DatabaseStatus(code, sqlite3_errmsg(sqlite3_db_handle(stmt_)));
  return false;
}

// ---- binding -----------------------------------------------------------------

int Statement::parameterIndex(const Key& parameter) {
  if (const int* i = parameter.index()) return *i;
  const std::string name(*parameter.name());
  return sqlite3_bind_parameter_index(stmt_, name.c_str());
}

template <class Bind>
bool Statement::bindWith(const Key& parameter, Bind bind) {
  bindFailed_ = true;  // until the bind below succeeds
  if (!stmt_) return usable();
  Lock lock(connection_->mutex);
  if (!usable()) return false;
  // Binding starts the statement over, as a new run with new values.
  if (sqlite3_stmt_busy(stmt_)) sqlite3_reset(stmt_);
  hasRow_ = false;
  const int index = parameterIndex(parameter);
  if (index <= 0 || index > sqlite3_bind_parameter_count(stmt_))
    return fail(SQLITE_RANGE, "no parameter " + parameter.describe() + " in the statement");
  const int rc = bind(stmt_, index);
  if (rc != SQLITE_OK) return failFromConnection(rc);
  bindFailed_ = false;
  return true;
}

bool Statement::bindInt64(Key parameter, std::int64_t value) {
  return bindWith(parameter, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_int64(s, i, value); });
}

bool Statement::bindDouble(Key parameter, double value) {
  return bindWith(parameter, [value](sqlite3_stmt* s, int i) { return sqlite3_bind_double(s, i, value); });
}

bool Statement::bindText(Key parameter, std::string_view value) {
  return bindWith(parameter, [value](sqlite3_stmt* s, int i) {
    // A null pointer would bind NULL; an empty text stays an empty text.
    const char* data = value.data() ? value.data() : "";
    return sqlite3_bind_text64(s, i, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  });
}

bool Statement::bindBlob(Key parameter, const Bytes& value) {
  return bindWith(parameter, [&value](sqlite3_stmt* s, int i) {
    if (value.empty()) return sqlite3_bind_zeroblob(s, i, 0);
    return sqlite3_bind_blob64(s, i, value.data(), value.size(), SQLITE_TRANSIENT);
  });
}

bool Statement::bindNull(Key parameter) {
  return bindWith(parameter, [](sqlite3_stmt* s, int i) { return sqlite3_bind_null(s, i); });
}

bool Statement::bind(Key parameter, const Value& value) {
  switch (value.type()) {
    case Value::Type::Nil:
    case Value::Type::Null: return bindNull(parameter);
    case Value::Type::Bool: return bindInt64(parameter, value.asBool() ? 1 : 0);
    case Value::Type::Integer: return bindInt64(parameter, value.asInteger());
    case Value::Type::Double: return bindDouble(parameter, value.asDouble());
    case Value::Type::String: return bindText(parameter, value.asString());
    case Value::Type::Data: return bindBlob(parameter, value.asData());
    default:
      bindFailed_ = true;
      return fail(SQLITE_MISMATCH, "a value of this kind has no SQL form (parameter " + parameter.describe() + ")");
  }
}

int Statement::parameterCount() const {
  if (!stmt_) return 0;
  Lock lock(connection_->mutex);
  return sqlite3_bind_parameter_count(stmt_);
}

// ---- running -----------------------------------------------------------------

bool Statement::step() {
  hasRow_ = false;
  if (!stmt_) return usable();
  Lock lock(connection_->mutex);
  if (!usable()) return false;
  if (bindFailed_) {
    if (status_.ok()) status_ = DatabaseStatus(SQLITE_MISUSE, "a parameter failed to bind");
    return false;
  }
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) {
    hasRow_ = true;
    status_ = {};
    return true;
  }
  if (rc == SQLITE_DONE) {
    status_ = {};
    sqlite3_reset(stmt_);  // so the next step starts over and locks are let go
    return false;
  }
  failFromConnection(rc);
  sqlite3_reset(stmt_);
  return false;
}

DatabaseStatus Statement::run() {
  while (step()) {
  }
  return status_;
}

void Statement::reset() {
  hasRow_ = false;
  if (!stmt_) return;
  Lock lock(connection_->mutex);
  if (connection_->generation == generation_) sqlite3_reset(stmt_);
  if (!bindFailed_) status_ = {};
}

void Statement::clearBindings() {
  hasRow_ = false;
  bindFailed_ = false;
  status_ = {};
  if (!stmt_) return;
  Lock lock(connection_->mutex);
  if (connection_->generation != generation_) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

// ---- reading -----------------------------------------------------------------

int Statement::columnCount() const {
  if (!stmt_) return 0;
  Lock lock(connection_->mutex);
  return sqlite3_column_count(stmt_);
}

std::string Statement::columnName(int index) const {
  if (!stmt_) return {};
  Lock lock(connection_->mutex);
  if (index < 0 || index >= sqlite3_column_count(stmt_)) return {};
  const char* name = sqlite3_column_name(stmt_, index);
  return name ? name : "";
}

int Statement::columnIndex(std::string_view name) const {
  if (!stmt_) return -1;
  Lock lock(connection_->mutex);
  const int n = sqlite3_column_count(stmt_);
  for (int i = 0; i < n; ++i)
    if (equalsIgnoringCase(name, sqlite3_column_name(stmt_, i))) return i;
  return -1;
}

int Statement::readableColumn(const Key& column) const {
  if (!hasRow_ || !usable()) {
    if (status_.ok()) fail(SQLITE_MISUSE, "no row is ready to read");
    return -1;
  }
  int index = -1;
  if (const int* i = column.index())
    index = *i;
  else
    index = columnIndex(*column.name());
  if (index < 0 || index >= sqlite3_column_count(stmt_)) {
    fail(SQLITE_RANGE, "no result column " + column.describe());
    return -1;
  }
  return index;
}

Statement::ColumnType Statement::columnType(Key column) const {
  if (!stmt_) return ColumnType::Null;
  Lock lock(connection_->mutex);
  const int i = readableColumn(column);
  if (i < 0) return ColumnType::Null;
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return ColumnType::Integer;
    case SQLITE_FLOAT: return ColumnType::Float;
    case SQLITE_TEXT: return ColumnType::Text;
    case SQLITE_BLOB: return ColumnType::Blob;
    default: return ColumnType::Null;
  }
}

std::int64_t Statement::columnInt64(Key column) const {
  if (!stmt_) return 0;
  Lock lock(connection_->mutex);
  const int i = readableColumn(column);
  return i < 0 ? 0 : sqlite3_column_int64(stmt_, i);
}

double Statement::columnDouble(Key column) const {
  if (!stmt_) return 0;
  Lock lock(connection_->mutex);
  const int i = readableColumn(column);
  return i < 0 ? 0 : sqlite3_column_double(stmt_, i);
}

std::string Statement::columnText(Key column) const {
  if (!stmt_) return {};
  Lock lock(connection_->mutex);
  const int i = readableColumn(column);
  if (i < 0) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  const int size = sqlite3_column_bytes(stmt_, i);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

Bytes Statement::columnBlob(Key column) const {
  if (!stmt_) return {};
  Lock lock(connection_->mutex);
  const int i = readableColumn(column);
  if (i < 0) return {};
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, i));
  const int size = sqlite3_column_bytes(stmt_, i);
  return data ? Bytes(data, data + size) : Bytes();
}

Value Statement::column(Key column) const {
  switch (columnType(column)) {
    case ColumnType::Integer: return Value(static_cast<long long>(columnInt64(column)));
    case ColumnType::Float: return Value(columnDouble(column));
    case ColumnType::Text: return Value(columnText(column));
    case ColumnType::Blob: return Value(columnBlob(column));
    case ColumnType::Null: return Value();
  }
  return Value();
}

}  // namespace kit
