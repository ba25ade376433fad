#include "server/store/database.h"

#include <soci/soci.h>

// The back ends' own headers bring in each database's C header, and only these two entry points are needed.
extern "C" {
const soci::backend_factory* factory_sqlite3();
const soci::backend_factory* factory_postgresql();
}

namespace server {
namespace {

constexpr size_t kMaxIdleConnections = 8;

// SOCI splits a connection string at "=" and puts it together again, which spoils a URL that has none.
std::string PostgresTarget(const std::string& given) {
  const bool bareUrl = given.find("://") != std::string::npos && given.find('=') == std::string::npos;
  return bareUrl ? given + "?application_name=sonarra-server" : given;
}

std::string SqliteTarget(const std::filesystem::path& file) {
  return "db=\"" + file.string() + "\" timeout=10 synchronous=FULL";
}

// SOCI's full message quotes the bound values, and libpq's a malformed URL with its password. Neither may be logged.
[[noreturn]] void ThrowWithoutValues(const soci::soci_error& error) {
  const std::string message = error.get_error_message();
  throw std::runtime_error("database: " + message.substr(0, message.find("://")));
}

}  // namespace

Database::Database(const std::string& postgres, const std::filesystem::path& sqliteFile)
    : m_isPostgres(!postgres.empty()), m_target(m_isPostgres ? PostgresTarget(postgres) : SqliteTarget(sqliteFile)) {}

Database::~Database() = default;

std::unique_ptr<soci::session> Database::Begin(const char* statement) {
  while (auto connection = TakeIdle()) {
    try {
      *connection << statement;
      return connection;
    } catch (const soci::soci_error&) {
      // The database has restarted since this connection was last used: drop it.
    }
  }
  auto connection = Connect();
  *connection << statement;
  return connection;
}

std::unique_ptr<soci::session> Database::Connect() const {
  if (m_isPostgres) {
    auto connection = std::make_unique<soci::session>(*factory_postgresql(), m_target);
    *connection << "SET client_min_messages = warning";
    return connection;
  }
  auto connection = std::make_unique<soci::session>(*factory_sqlite3(), m_target);
  *connection << "PRAGMA journal_mode = WAL";
  // Ranking walks a whole index, which would not fit the page cache of each connection.
  *connection << "PRAGMA mmap_size = 1073741824";
  return connection;
}

std::unique_ptr<soci::session> Database::TakeIdle() {
  const std::lock_guard lock(m_idleMutex);
  if (m_idle.empty()) return nullptr;
  auto connection = std::move(m_idle.back());
  m_idle.pop_back();
  return connection;
}

void Database::GiveBack(std::unique_ptr<soci::session> connection) {
  const std::lock_guard lock(m_idleMutex);
  if (m_idle.size() < kMaxIdleConnections) m_idle.push_back(std::move(connection));
}

Transaction::Transaction(Database& database, Access access) : m_database(database) {
  const char* begin = "BEGIN";
  if (database.m_isPostgres && access == Access::Read) begin = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
  if (!database.m_isPostgres && access == Access::Write) {
    begin = "BEGIN IMMEDIATE";
    m_writer = std::unique_lock(database.m_sqliteWriter);
  }
  try {
    m_connection = database.Begin(begin);
  } catch (const soci::soci_error& error) {
    ThrowWithoutValues(error);
  }
}

Transaction::~Transaction() {
  if (!m_connection) return;
  try {
    *m_connection << "ROLLBACK";
    m_database.GiveBack(std::move(m_connection));
  } catch (const soci::soci_error&) {
    // Closing the broken connection rolls back just as well.
  }
}

void Transaction::Commit() {
  Execute("COMMIT");
  m_database.GiveBack(std::move(m_connection));
}

void Transaction::Lock(const std::string& name) {
  if (m_database.m_isPostgres) Execute("SELECT pg_advisory_xact_lock(hashtextextended(:name, 0))", {{"name", name}});
}

std::int64_t Transaction::Execute(const std::string& sql, const Bindings& bindings) {
  return Run(sql, bindings, {}, nullptr);
}

std::int64_t Transaction::Run(const std::string& sql, const Bindings& bindings, const std::vector<Output>& outputs,
                              const std::function<void()>& onRow) try {
  soci::statement statement(*m_connection);
  for (const Output& output : outputs) {
    std::visit([&](auto* column) { statement.exchange(soci::into(*column)); }, output);
  }
  for (const auto& binding : bindings) {
    std::visit([&](const auto& value) { statement.exchange(soci::use(value, binding.first)); }, binding.second);
  }
  statement.alloc();
  statement.prepare(sql, soci::details::st_one_time_query);
  statement.define_and_bind();
  const bool hasRow = statement.execute(true);
  if (outputs.empty()) return statement.get_affected_rows();
  for (bool more = hasRow; more; more = statement.fetch()) onRow();
  return 0;
} catch (const soci::soci_error& error) {
  ThrowWithoutValues(error);
}

}  // namespace server
