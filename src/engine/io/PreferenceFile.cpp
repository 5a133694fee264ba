/*
 * Keeps values in a SQLite store and, beside it, a copy that is renewed once a load has read the
 * store. Load falls back to that copy when the store is missing or damaged. Commit writes a batch
 * in one SQL transaction, over the connection that Load left or a new one, and drops the
 * connection when it fails. Damage also sets damaged_, which makes the next Open move the store
 * out of the way; other errors leave the file where it is.
 */
#include "engine/io/PreferenceFile.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// While another connection holds the lock, SQLite waits this long before it answers SQLITE_BUSY,
// which Check reports as a plain Error and not as Damage.
constexpr int kBusyTimeoutMs = 1000;

// A failure that lies in the file's content, so trying again cannot help.
class Damage : public Error {
 public:
  using Error::Error;
};

// A database without a table, as the first commit leaves one that it could not finish.
class NoTable : public Damage {
 public:
  using Damage::Damage;
};

// sqlite3_close refuses while a statement is not finalized, so every Statement must be gone before
// its connection is closed.
struct Release {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Statement = std::unique_ptr<sqlite3_stmt, Release>;

// The text is fetched before its length, because the fetch may convert the value and change the
// byte count.
std::string ReadText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Preferences::Value ReadValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:  // How SQLite stores a NaN.
      return std::numeric_limits<float>::quiet_NaN();
    default: return ReadText(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }

int Bind(sqlite3_stmt* statement, int index, float value) {
  return sqlite3_bind_double(statement, index, static_cast<double>(value));
}

// SQLITE_STATIC means that SQLite does not copy the text, so it must stay alive and unchanged
// until the statement has been stepped.
int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw Error("{}: cannot be renamed: {}", from.string(), error.message());
}

// Takes the first free number, since a rename would replace an older file: with damaged-1 and
// damaged-2 present, this one becomes damaged-3.
void SetAside(const fs::path& path) {
  if (!Exists(path)) return;
  std::string aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", path.string(), ++number);
  } while (Exists(aside));
  Rename(path, aside);
  log::Warning("The damaged file is kept as {}", aside);
}

}  // namespace

// One connection. Closing it abandons a write that failed half-way.
class PreferenceFile::Database {
 public:
  explicit Database(const fs::path& path) : name_(path.string()) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(name_.c_str(), &connection);
    // Even a failed open usually yields a connection. It is owned before Check can throw, so it
    // gets closed, and Check can read its message.
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  }

  Rows Read() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (Step(check) && ReadText(check.get(), 0) != "ok") {
      throw Damage("{}: {}", name_, ReadText(check.get(), 0));
    }
    // Asked before the SELECT below, which would fail on an empty database as ordinary Damage and
    // hide the difference that Load needs.
    const Statement tables = Prepare("SELECT count(*) FROM sqlite_master");
    if (Step(tables) && sqlite3_column_int(tables.get(), 0) == 0) throw NoTable("{}: no table", name_);
    Rows rows;
    const Statement select = Prepare("SELECT key, value FROM preferences");
    while (Step(select)) rows.emplace_back(ReadText(select.get(), 0), ReadValue(select.get(), 1));
    return rows;
  }

  // A throw leaves the transaction open, so the caller must drop this connection: another BEGIN on
  // it would fail with SQLITE_ERROR and pass for damage.
  void Write(std::span<const Change> changes) {
    Run("BEGIN IMMEDIATE");
    // The value column has no type, so SQLite converts nothing: 1.0f stays a REAL and reads back
    // as a float, not as an int.
    Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const Statement put = Prepare("REPLACE INTO preferences VALUES(?, ?)");
    const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : changes) {
      const Statement& statement = value ? put : erase;
      Check(Bind(statement.get(), 1, key));
      if (value) Check(std::visit([&](const auto& v) { return Bind(put.get(), 2, v); }, *value));
      Step(statement);
      // Without the reset, the next Bind to this statement would be refused.
      sqlite3_reset(statement.get());
    }
    Run("COMMIT");
  }

  void CopyFrom(Database& source) {
    sqlite3_backup* backup = sqlite3_backup_init(connection_.get(), "main", source.connection_.get(), "main");
    if (!backup) throw Error("{}: {}", name_, sqlite3_errmsg(connection_.get()));
    const int result = sqlite3_backup_step(backup, -1);
    // Must come before Check, whose throw would leave the backup unfinished.
    sqlite3_backup_finish(backup);
    Check(result);
  }

 private:
  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* reason = sqlite3_errmsg(connection_.get());
    // Our statements are fixed, so a plain error means that the table is missing or not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
      throw Damage("{}: {}", name_, reason);
    }
    throw Error("{}: {}", name_, reason);
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // With the v2 call, sqlite3_step returns the specific error code. The older call gives a bare
    // SQLITE_ERROR, which Check would take for damage.
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  void Run(const char* sql) { Step(Prepare(sql)); }

  std::string name_;
  std::unique_ptr<sqlite3, Release> connection_;
};

PreferenceFile::PreferenceFile(fs::path folder)
    : store_(folder / "preferences.db"), copy_(std::move(folder) / "preferences.good.db") {}

PreferenceFile::~PreferenceFile() = default;

PreferenceFile::Contents PreferenceFile::Load() {
  if (Exists(store_)) {
    try {
      Open();
      Rows rows = database_->Read();
      // Only after Read has succeeded, so a damaged store never replaces the good copy.
      LeaveCopy();
      return {std::move(rows), false};
    } catch (const NoTable& damage) {
      // Nothing was ever committed to it, unless a copy shows that something was.
      if (!Exists(copy_)) return {};
      log::Warning("The preferences are damaged. {}", damage.what());
      database_.reset();
      damaged_ = true;
    } catch (const Damage& damage) {
      log::Warning("The preferences are damaged. {}", damage.what());
      database_.reset();
      damaged_ = true;
    }
  }
  return {ReadCopy(), true};
}

void PreferenceFile::Commit(std::span<const Change> changes) {
  try {
    if (!database_) Open();
    database_->Write(changes);
  } catch (const Damage&) {
    // The next commit will start an empty store, so the caller must then pass every value and not
    // just the latest changes.
    database_.reset();
    damaged_ = true;
    throw;
  } catch (const Error&) {
    database_.reset();
    throw;
  }
}

void PreferenceFile::LeaveCopy() {
  const fs::path draft = copy_.string() + ".new";
  std::error_code ignored;
  fs::remove(draft, ignored);
  try {
    // The temporary connection closes at the end of this statement, before the rename. Copying to
    // a draft keeps the previous copy whole if the copying fails.
    Database(draft).CopyFrom(*database_);
    Rename(draft, copy_);
  } catch (const Error& error) {
    log::Warning("The copy of the preferences was not renewed. {}", error.what());
  }
}

PreferenceFile::Rows PreferenceFile::ReadCopy() const {
  if (!Exists(copy_)) return {};
  try {
    Rows rows = Database(copy_).Read();
    log::Warning("The preferences are restored from {}", copy_.string());
    return rows;
  } catch (const Damage& damage) {
    log::Warning("The copy of the preferences is damaged. {}", damage.what());
    SetAside(copy_);
    return {};
  }
}

// A damaged store is set aside only here, so a folder that refuses it fails a save, not the start.
void PreferenceFile::Open() {
  // If this throws, damaged_ stays set and the next attempt tries to move the file again.
  if (damaged_) SetAside(store_);
  damaged_ = false;
  std::error_code ignored;  // Opening reports a folder that could not be made.
  fs::create_directories(store_.parent_path(), ignored);
  database_ = std::make_unique<Database>(store_);
}

}  // namespace engine
