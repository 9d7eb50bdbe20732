#include "engine/core/PlayerPrefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <variant>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;

// Bumped when the table layout changes; a store with another version is treated
// as not ours.
constexpr int kSchemaVersion = 1;

struct PrefsState {
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string, std::less<>> dirty;  // keys changed since the last write
  bool clearAll = false;                     // DeleteAll since the last write
  sqlite3* db = nullptr;
  std::string file;
  bool writeFailing = false;  // logs a failing disk once, not every frame
};

PrefsState& State() {
  static PrefsState s;
  return s;
}

// Thrown inside this file only, for a store that cannot be used.
struct StoreError {
  std::string message;
  int code;
};

std::string DbMessage(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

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

void ReadValues(sqlite3* db, std::map<std::string, Value, std::less<>>& out) {
  Statement read(db, "SELECT key, value FROM prefs");
  while (read.Step()) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
    if (!k) continue;
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(read.get(), 0)));
    switch (sqlite3_column_type(read.get(), 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(read.get(), 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
          Log::Warning("PlayerPrefs: value of '" + key + "' is out of range; ignored");
          break;
        }
        out[key] = static_cast<int>(v);
        break;
      }
      case SQLITE_FLOAT:
        out[key] = static_cast<float>(sqlite3_column_double(read.get(), 1));
        break;
      case SQLITE_TEXT: {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 1));
        out[key] = std::string(t, static_cast<size_t>(sqlite3_column_bytes(read.get(), 1)));
        break;
      }
      default: break;  // NULL (a NaN float) or a blob nobody wrote
    }
  }
}

// Opens `file`, creating the schema in a new store, and reads every value.
// Throws StoreError when the file is not a usable store.
sqlite3* OpenAndLoad(const std::string& file, std::map<std::string, Value, std::less<>>& out) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    StoreError err{DbMessage(db), rc};
    CloseDb(db);
    throw err;
  }
  try {
    sqlite3_extended_result_codes(db, 0);
    // Nothing is written until the file is known to be ours, so a file moved
    // aside keeps its bytes. The first statement reads the header: garbage
    // fails here.
    {
      Statement check(db, "PRAGMA quick_check");
      auto* verdict = check.Step() ? sqlite3_column_text(check.get(), 0) : nullptr;
      if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok")
        throw StoreError{"integrity check failed", SQLITE_CORRUPT};
    }
    int version = IntPragma(db, "PRAGMA user_version");
    int tables = IntPragma(db, "SELECT count(*) FROM sqlite_schema");
    bool fresh = version == 0 && tables == 0;
    if (!fresh && version != kSchemaVersion)
      throw StoreError{"unknown schema version " + std::to_string(version), SQLITE_CORRUPT};
    out.clear();
    if (!fresh) ReadValues(db, out);  // also checks the table layout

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
  return db;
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
          if (auto* i = std::get_if<int>(&it->second)) {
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

template <class T>
void SetValue(std::string_view key, T value) {
  auto& s = State();
  auto it = s.values.find(key);
  if (it == s.values.end())
    s.values.emplace(std::string(key), Value(std::move(value)));
  else
    it->second = Value(std::move(value));
  MarkDirty(key);
}

template <class T>
const T* GetValue(std::string_view key) {
  auto& s = State();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) {
  auto* v = GetValue<int>(key);
  return v ? *v : def;
}
void PlayerPrefs::SetInt(std::string_view key, int value) { SetValue(key, value); }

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
  if (it == s.values.end()) return;
  s.values.erase(it);
  MarkDirty(key);
}

void PlayerPrefs::DeleteAll() {
  auto& s = State();
  s.values.clear();
  s.dirty.clear();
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

  try {
    s.db = OpenAndLoad(file, s.values);
    return;
  } catch (const StoreError& e) {
    if (e.code == SQLITE_BUSY || e.code == SQLITE_LOCKED) {
      // Another process holds it: the file is fine, so keep it and run in memory.
      Log::Error("PlayerPrefs: store " + file + " is in use (" + e.message +
                 "); preferences are kept in memory only");
      return;
    }
    Log::Error("PlayerPrefs: store " + file + " is damaged or unreadable (" + e.message +
               "); starting with an empty store");
  }
  MoveAside(file);
  try {
    s.db = OpenAndLoad(file, s.values);
  } catch (const StoreError& e) {
    s.values.clear();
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
