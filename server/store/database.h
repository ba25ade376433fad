#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace soci {
class session;
}

namespace server {

// Values for the `:name` places of a statement. They are always bound, never written into the SQL.
using Bindings = std::vector<std::pair<const char*, std::variant<std::int64_t, std::string>>>;

// A pool of connections to SQLite or PostgreSQL. All SQL of the server is valid for both. Safe on any thread.
class Database {
 public:
  // An empty `postgres` connection string means the SQLite file. Nothing is opened until the first transaction.
  Database(const std::string& postgres, const std::filesystem::path& sqliteFile);
  ~Database();

 private:
  friend class Transaction;

  std::unique_ptr<soci::session> Begin(const char* statement);
  std::unique_ptr<soci::session> Connect() const;
  std::unique_ptr<soci::session> TakeIdle();
  void GiveBack(std::unique_ptr<soci::session> connection);

  bool m_isPostgres;
  std::string m_target;
  std::mutex m_idleMutex;
  std::vector<std::unique_ptr<soci::session>> m_idle;
  // SQLite has one writer at a time, and waits for it by sleeping: queueing here is both fairer and quicker.
  std::mutex m_sqliteWriter;
};

enum class Access { Read, Write };

// Rolls back unless `Commit` is called. A reading transaction sees one moment of the data throughout.
class Transaction {
 public:
  Transaction(Database& database, Access access);
  ~Transaction();

  void Commit();

  // Waits until no other writer, in any process, holds `name`, and holds it to the end of the transaction.
  void Lock(const std::string& name);

  // Returns the number of rows changed.
  std::int64_t Execute(const std::string& sql, const Bindings& bindings = {});

  // `Columns` are std::int64_t or std::string.
  template <class... Columns>
  std::vector<std::tuple<Columns...>> Select(const std::string& sql, const Bindings& bindings = {}) {
    std::vector<std::tuple<Columns...>> rows;
    std::tuple<Columns...> row;
    const auto outputs = std::apply([](auto&... column) { return std::vector<Output>{&column...}; }, row);
    Run(sql, bindings, outputs, [&] { rows.push_back(row); });
    return rows;
  }

  // The first row as a `Record` made of its columns, if there is one.
  template <class Record, class... Columns>
  std::optional<Record> SelectOne(const std::string& sql, const Bindings& bindings = {}) {
    auto rows = Select<Columns...>(sql, bindings);
    if (rows.empty()) return std::nullopt;
    return std::apply([](auto&... column) { return Record{std::move(column)...}; }, rows.front());
  }

  template <class Value>
  std::optional<Value> SelectValue(const std::string& sql, const Bindings& bindings = {}) {
    return SelectOne<Value, Value>(sql, bindings);
  }

 private:
  using Output = std::variant<std::int64_t*, std::string*>;

  std::int64_t Run(const std::string& sql, const Bindings& bindings, const std::vector<Output>& outputs,
                   const std::function<void()>& onRow);

  Database& m_database;
  std::unique_lock<std::mutex> m_writer;
  std::unique_ptr<soci::session> m_connection;
};

}  // namespace server
