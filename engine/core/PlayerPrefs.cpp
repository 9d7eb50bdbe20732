#include "engine/core/PlayerPrefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <variant>

#include "engine/core/Files.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
// Integers as the file holds them, so a checked read can tell how far out one is.
using Value = std::variant<std::int64_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

// Bumped when the table layout changes; a store with another version is treated
// as not ours.
constexpr int kSchemaVersion = 1;

struct PrefsState {
  Values values;
  Keys dirty;     // keys changed since the last write
  Keys unusable;  // keys the file holds with no value (NULL) or a blob
  Keys reported;  // keys a checked read has warned about since they were written
  bool clearAll = false;  // DeleteAll since the last write
  sqlite3* db = nullptr;
  std::string file;
  bool writeFailing = false;  // logs a failing disk once, not every frame
};

PrefsState& State() {
  static PrefsState s;
  return s;
}

// Thrown inside this file only, for a store that cannot be used: damaged
// when its bytes are not a store of ours, else for a cause outside the file
// (permission, lock, disk), which leaves the file as it is.
struct StoreError {
  std::string message;
  int code;
  bool damaged = (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT;
};

std::string DbMessage(sqlite3* db) {
  if (!db) return "out of memory";
  std::string msg = sqlite3_errmsg(db);
  // The system's reason says what to fix (a permission, a full disk).
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_READONLY:
      if (int e = sqlite3_system_errno(db); e != 0) msg += ": " + std::generic_category().message(e);
      break;
    default: break;
  }
  return msg;
}

void Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    throw StoreError{msg, rc};
  }
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) throw StoreError{DbMessage(db), rc};
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // True while there is a row.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StoreError{DbMessage(db_), rc};
  }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  sqlite3_stmt* get() { return stmt_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

int IntPragma(sqlite3* db, const char* sql) {
  Statement st(db, sql);
  return st.Step() ? sqlite3_column_int(st.get(), 0) : 0;
}

void CloseDb(sqlite3*& db) {
  if (db) sqlite3_close_v2(db);
  db = nullptr;
}

void ReadValues(sqlite3* db, Values& out, Keys& unusable) {
  std::optional<Statement> prepared;
  try {
    prepared.emplace(db, "SELECT key, value FROM prefs");
  } catch (StoreError& e) {
    // No such table or column: not our layout.
    if ((e.code & 0xff) == SQLITE_ERROR) e.damaged = true;
    throw;
  }
  Statement& read = *prepared;
  while (read.Step()) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
    if (!k) continue;
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(read.get(), 0)));
    switch (sqlite3_column_type(read.get(), 1)) {
      case SQLITE_INTEGER:
        out[key] = static_cast<std::int64_t>(sqlite3_column_int64(read.get(), 1));
        break;
      case SQLITE_FLOAT:
        out[key] = static_cast<float>(sqlite3_column_double(read.get(), 1));
        break;
      case SQLITE_TEXT: {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 1));
        out[key] = std::string(t, static_cast<size_t>(sqlite3_column_bytes(read.get(), 1)));
        break;
      }
      default:  // NULL (a NaN float) or a blob nobody wrote
        unusable.insert(key);
        break;
    }
  }
}

struct Opened {
  sqlite3* db = nullptr;
  bool fresh = false;  // no schema yet: a new store
};

// Opens `file`, creating the schema in a new store, and reads every value
// into `out` and `unusable` (left alone unless every value was read).
// Throws StoreError when the file is not a usable store.
Opened OpenAndLoad(const std::string& file, Values& out, Keys& unusable) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    StoreError err{DbMessage(db), rc};
    CloseDb(db);
    throw err;
  }
  bool fresh = false;
  try {
    sqlite3_extended_result_codes(db, 0);
    // Opened read-only after a failed read-write open: nothing could be kept.
    // Said before the first read, which would leave side files beside it.
    if (sqlite3_db_readonly(db, "main") == 1) throw StoreError{"the file is read-only", SQLITE_READONLY};
    // Nothing is written until the file is known to be ours, so a file moved
    // aside keeps its bytes. The first statement reads the header: garbage
    // fails here.
    {
      // The full check: quick_check passes keys out of order, and in such a
      // store later writes are lost.
      Statement check(db, "PRAGMA integrity_check");
      auto* verdict = check.Step() ? sqlite3_column_text(check.get(), 0) : nullptr;
      if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok")
        throw StoreError{"integrity check failed", SQLITE_CORRUPT};
    }
    int version = IntPragma(db, "PRAGMA user_version");
    int tables = IntPragma(db, "SELECT count(*) FROM sqlite_schema");
    fresh = version == 0 && tables == 0;
    if (!fresh && version != kSchemaVersion)
      throw StoreError{"unknown schema version " + std::to_string(version), SQLITE_CORRUPT};
    Values read;
    Keys noValue;
    if (!fresh) ReadValues(db, read, noValue);  // also checks the table layout
    out = std::move(read);
    unusable = std::move(noValue);

    if (!fresh) {
      // A header SQLite will only read (a write version it does not know)
      // would drop every later change: the store is damaged, not read-only.
      try {
        Exec(db, "PRAGMA user_version=1");
      } catch (const StoreError& e) {
        // A folder we may not write to is not damage (SQLITE_READONLY_DIRECTORY).
        if ((e.code & 0xff) != SQLITE_READONLY || sqlite3_extended_errcode(db) != SQLITE_READONLY) throw;
        throw StoreError{"the store refuses writes", SQLITE_CORRUPT};
      }
    }
    Exec(db, "PRAGMA journal_mode=WAL");
    // NORMAL is durable against a killed process in WAL mode; only a power
    // cut may lose the last frames, never corrupt the store.
    Exec(db, "PRAGMA synchronous=NORMAL");
    if (fresh) {
      Exec(db,
           "BEGIN;"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
           "PRAGMA user_version=1;"
           "COMMIT;");
    }
  } catch (...) {
    CloseDb(db);
    throw;
  }
  return {db, fresh};
}

// Renames the damaged store (and its journal files) to <file>.damaged-<n>.
void MoveAside(const std::string& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  for (int n = 1; n < 10000; ++n) {
    std::string aside = file + ".damaged-" + std::to_string(n);
    if (fs::exists(aside, ec)) continue;
    fs::rename(file, aside, ec);
    if (ec) {
      Log::Error("PlayerPrefs: could not move the damaged store aside (" + ec.message() + ")");
      fs::remove(file, ec);
    } else {
      Log::Error("PlayerPrefs: damaged store moved to " + aside);
    }
    // A stale journal must never be replayed into the new store.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      std::string side = file + suffix;
      if (!fs::exists(side, ec)) continue;
      fs::rename(side, aside + suffix, ec);
      if (ec) fs::remove(side, ec);
    }
    return;
  }
}

// Writes the pending changes in one transaction. On failure they stay pending.
void Flush() {
  auto& s = State();
  if (!s.db || (s.dirty.empty() && !s.clearAll)) return;
  try {
    Exec(s.db, "BEGIN IMMEDIATE");
    try {
      if (s.clearAll) Exec(s.db, "DELETE FROM prefs");
      Statement put(s.db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
      Statement del(s.db, "DELETE FROM prefs WHERE key = ?1");
      for (const auto& key : s.dirty) {
        auto it = s.values.find(key);
        Statement& st = it == s.values.end() ? del : put;
        sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != s.values.end()) {
          if (auto* i = std::get_if<std::int64_t>(&it->second)) {
            sqlite3_bind_int64(st.get(), 2, *i);
          } else if (auto* f = std::get_if<float>(&it->second)) {
            sqlite3_bind_double(st.get(), 2, static_cast<double>(*f));
          } else {
            auto& str = std::get<std::string>(it->second);
            sqlite3_bind_text(st.get(), 2, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
          }
        }
        st.Step();
        st.Reset();
      }
      Exec(s.db, "COMMIT");
    } catch (...) {
      sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    s.dirty.clear();
    s.clearAll = false;
    if (s.writeFailing) Log::Info("PlayerPrefs: writing " + s.file + " works again");
    s.writeFailing = false;
  } catch (const StoreError& e) {
    if (!s.writeFailing) Log::Error("PlayerPrefs: could not write " + s.file + ": " + e.message);
    s.writeFailing = true;
  }
}

void MarkDirty(std::string_view key) {
  auto& s = State();
  if (s.dirty.find(key) == s.dirty.end()) s.dirty.emplace(key);
}

// A written key holds a new value: a checked read may warn about it again.
void Forget(Keys& keys, std::string_view key) {
  if (auto it = keys.find(key); it != keys.end()) keys.erase(it);
}

template <class T>
void SetValue(std::string_view key, T value) {
  auto& s = State();
  auto it = s.values.find(key);
  if (it == s.values.end())
    s.values.emplace(std::string(key), Value(std::move(value)));
  else
    it->second = Value(std::move(value));
  Forget(s.unusable, key);
  Forget(s.reported, key);
  MarkDirty(key);
}

template <class T>
const T* GetValue(std::string_view key) {
  auto& s = State();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool FitsInt(std::int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// What `key` holds, for a warning about a value of the wrong kind.
std::string Held(std::string_view key) {
  auto& s = State();
  auto it = s.values.find(key);
  if (it == s.values.end()) return "no value";
  if (auto* i = std::get_if<std::int64_t>(&it->second)) return "an int (" + Invariant::FormatInt(*i) + ")";
  if (auto* f = std::get_if<float>(&it->second)) return "a float (" + Invariant::Format(*f, 3) + ")";
  return "a string";
}

// One warning per key until the key is written again: a value read every
// frame must not flood the log.
void Report(std::string_view key, const std::string& problem, const std::string& used) {
  auto& s = State();
  if (!s.reported.emplace(key).second) return;
  const std::string where = s.file.empty() ? "the in-memory store" : s.file;
  Log::Warning("PlayerPrefs: saved '" + std::string(key) + "' in " + where + " " + problem + "; using " + used);
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) {
  auto* v = GetValue<std::int64_t>(key);
  return v && FitsInt(*v) ? static_cast<int>(*v) : def;
}
void PlayerPrefs::SetInt(std::string_view key, int value) { SetValue(key, static_cast<std::int64_t>(value)); }

int PlayerPrefs::GetCheckedInt(std::string_view key, int def, const IntRange& range) {
  auto& s = State();
  if (!s.values.contains(key)) {
    if (s.unusable.contains(key)) Report(key, "holds no usable value", Invariant::FormatInt(def));
    return def;
  }
  auto* v = GetValue<std::int64_t>(key);
  if (!v) {
    Report(key, "holds " + Held(key) + ", not an int", Invariant::FormatInt(def));
    return def;
  }
  if (*v >= range.min && *v <= range.max) return static_cast<int>(*v);
  const bool below = *v < range.min;
  const Outside outside = below ? range.below : range.above;
  const int used = outside == Outside::Default ? def : below ? range.min : range.max;
  Report(key,
         "is " + Invariant::FormatInt(*v) + ", outside " + Invariant::FormatInt(range.min) + ".." +
             Invariant::FormatInt(range.max),
         Invariant::FormatInt(used));
  return used;
}

std::string PlayerPrefs::GetCheckedString(std::string_view key, std::string_view def) {
  auto& s = State();
  if (auto* v = GetValue<std::string>(key)) return *v;
  if (s.values.contains(key))
    Report(key, "holds " + Held(key) + ", not a string", "'" + std::string(def) + "'");
  else if (s.unusable.contains(key))
    Report(key, "holds no usable value", "'" + std::string(def) + "'");
  return std::string(def);
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
  auto* v = GetValue<float>(key);
  return v ? *v : def;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { SetValue(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  auto* v = GetValue<std::string>(key);
  return v ? *v : std::string(def);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  SetValue(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  auto& s = State();
  return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  auto& s = State();
  auto it = s.values.find(key);
  auto noValue = s.unusable.find(key);
  if (it == s.values.end() && noValue == s.unusable.end()) return;
  if (it != s.values.end()) s.values.erase(it);
  if (noValue != s.unusable.end()) s.unusable.erase(noValue);
  Forget(s.reported, key);
  MarkDirty(key);
}

void PlayerPrefs::DeleteAll() {
  auto& s = State();
  s.values.clear();
  s.dirty.clear();
  s.unusable.clear();
  s.reported.clear();
  s.clearAll = true;
}

void PlayerPrefs::Save() { Flush(); }
void PlayerPrefs::EndOfFrame() { Flush(); }

void PlayerPrefs::Open(const std::string& file) {
  Close();
  auto& s = State();
  s.file = file;
  fs::path parent = fs::path(file).parent_path();
  if (!parent.empty()) Files::EnsureDirectory(parent.string());

  std::error_code ec;
  // A folder we may not look into may well hold the store.
  const bool existed = fs::exists(file, ec) || ec == std::errc::permission_denied;
  const bool empty = existed && fs::file_size(file, ec) == 0 && !ec;
  // Asked before SQLite opens it: a store it can only read would get side
  // files it could not write to either, and the next Open would fail on them.
  if (existed && ::access(file.c_str(), R_OK | W_OK) != 0) {
    const int why = errno;
    if (why == EACCES || why == EPERM || why == EROFS) {
      Log::Error("PlayerPrefs: store " + file + " cannot be opened (" + std::generic_category().message(why) +
                 "); it is left as it is and preferences are kept in memory only");
      return;
    }
  }
  try {
    Opened opened = OpenAndLoad(file, s.values, s.unusable);
    s.db = opened.db;
    if (opened.fresh && empty)
      Log::Warning("PlayerPrefs: store " + file + " is empty (0 bytes); starting a new store");
    return;
  } catch (const StoreError& e) {
    if (!e.damaged) {
      // The file is not at fault: keep it for the next Open.
      s.values.clear();
      s.unusable.clear();
      const int code = e.code & 0xff;
      if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        Log::Error("PlayerPrefs: store " + file + " is in use (" + e.message +
                   "); preferences are kept in memory only");
      else if (existed || code == SQLITE_READONLY)
        Log::Error("PlayerPrefs: store " + file + " cannot be opened (" + e.message +
                   "); it is left as it is and preferences are kept in memory only");
      else
        Log::Error("PlayerPrefs: could not create a store at " + file + " (" + e.message +
                   "); preferences are kept in memory only");
      return;
    }
    Log::Error("PlayerPrefs: store " + file + " is damaged or unreadable (" + e.message +
               "); starting with an empty store");
  }
  MoveAside(file);
  try {
    s.db = OpenAndLoad(file, s.values, s.unusable).db;
  } catch (const StoreError& e) {
    s.values.clear();
    s.unusable.clear();
    Log::Error("PlayerPrefs: could not create a new store at " + file + " (" + e.message +
               "); preferences are kept in memory only");
  }
}

void PlayerPrefs::Close() {
  Flush();
  auto& s = State();
  if (s.db && (!s.dirty.empty() || s.clearAll))
    Log::Error("PlayerPrefs: closing " + s.file + " with changes that could not be written");
  CloseDb(s.db);
  s = PrefsState{};
}

bool PlayerPrefs::IsOpen() { return State().db != nullptr; }

}  // namespace engine
