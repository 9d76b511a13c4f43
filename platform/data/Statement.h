#pragma once
// One prepared statement of a Database. Values are bound by 1-based index
// or by name (":name", "@name", "$name"), rows are stepped, and columns read
// by 0-based index or by result-column name (compared ignoring ASCII case).
//
// Failures never throw: a failed bind, step or read records the reason in
// status(). A statement with a failed bind refuses to step until
// clearBindings(), so it never runs with a value missing. Reading a column
// when no row is ready, or one that does not exist, gives the type's empty
// value and records the misuse.
//
// Movable, not copyable; used by one thread at a time. It keeps the
// connection alive, so it may outlive its Database: it then fails cleanly.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "data/DatabaseStatus.h"
#include "foundation/Bytes.h"
#include "foundation/Value.h"

struct sqlite3_stmt;

namespace kit {

class DatabaseConnection;

class Statement {
 public:
  // A parameter (1-based) or result column (0-based) by position or name.
  class Key {
   public:
    Key(int index) : key_(index) {}
    Key(const char* name) : key_(std::string_view(name)) {}
    Key(std::string_view name) : key_(name) {}
    Key(const std::string& name) : key_(std::string_view(name)) {}
    const int* index() const { return std::get_if<int>(&key_); }
    const std::string_view* name() const { return std::get_if<std::string_view>(&key_); }
    std::string describe() const;

   private:
    std::variant<int, std::string_view> key_;
  };
  enum class ColumnType { Integer, Float, Text, Blob, Null };

  Statement() = default;  // not valid
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Prepared successfully and not finalized.
  bool isValid() const { return stmt_ != nullptr; }
  // The last failure since prepare/reset/clearBindings, else success.
  const DatabaseStatus& status() const { return status_; }
  const std::string& sql() const { return sql_; }

  // Each returns false (and records why) on failure.
  bool bindInt64(Key parameter, std::int64_t value);
  bool bindDouble(Key parameter, double value);
  bool bindText(Key parameter, std::string_view value);
  bool bindBlob(Key parameter, const Bytes& value);
  bool bindNull(Key parameter);
  // Nil and null bind NULL, bools 0/1, integers, doubles, texts and data as
  // themselves; dates, arrays and dictionaries have no SQL form and fail.
  bool bind(Key parameter, const Value& value);
  int parameterCount() const;

  // True when a row is ready to read; false at the end or on failure
  // (status() tells which). Stepping past the end starts over.
  bool step();
  // Steps to the end, dropping rows; the outcome.
  DatabaseStatus run();
  // Back to before the first step; bindings stay.
  void reset();
  // Unbinds everything (NULL) and forgets a failed bind.
  void clearBindings();

  int columnCount() const;
  std::string columnName(int index) const;
  // -1 when there is no such result column.
  int columnIndex(std::string_view name) const;
  ColumnType columnType(Key column) const;
  bool isNull(Key column) const { return columnType(column) == ColumnType::Null; }
  std::int64_t columnInt64(Key column) const;
  double columnDouble(Key column) const;
  std::string columnText(Key column) const;
  Bytes columnBlob(Key column) const;
  // The column as stored: integer, double, text, data; NULL reads as nil.
  Value column(Key column) const;

 private:
  friend class Database;
  Statement(std::shared_ptr<DatabaseConnection> connection, sqlite3_stmt* stmt, std::string sql);
  void finalize();
  // The connection is still the one this was prepared on.
  bool usable() const;
  bool fail(int code, std::string message) const;
  bool failFromConnection(int code) const;
  int parameterIndex(const Key& parameter);
  template <class Bind>
  bool bindWith(const Key& parameter, Bind bind);
  // The 0-based column for key when a row is ready, else -1 (misuse recorded).
  int readableColumn(const Key& column) const;

  std::shared_ptr<DatabaseConnection> connection_;
  sqlite3_stmt* stmt_ = nullptr;
  std::uint64_t generation_ = 0;
  std::string sql_;
  mutable DatabaseStatus status_;
  bool bindFailed_ = false;
  bool hasRow_ = false;
};

}  // namespace kit
