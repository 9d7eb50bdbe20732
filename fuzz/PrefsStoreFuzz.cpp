// The preference store's file: the input is written as the SQLite store, the
// store opened on it and every value it holds read back. A store Open keeps
// must take a write and give it back after a reopen; one it rejects is moved
// aside, and the game goes on with an empty store.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "fuzz/FuzzEngine.h"

using engine::PlayerPrefs;

namespace {
struct StoredRow {
  std::string key;
  int type;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, ...
  sqlite3_int64 integer;
  std::string text;
};

// The rows as stored, read with a connection of our own: the store has no listing.
std::vector<StoredRow> StoredRows(const std::string& file) {
  std::vector<StoredRow> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW && rows.size() < 256) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!k) continue;
        StoredRow row{std::string(k, static_cast<size_t>(sqlite3_column_bytes(st, 0))),
                      sqlite3_column_type(st, 1), sqlite3_column_int64(st, 1), {}};
        if (row.type == SQLITE_TEXT) {
          auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
          row.text.assign(t, static_cast<size_t>(sqlite3_column_bytes(st, 1)));
        }
        rows.push_back(std::move(row));
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return rows;
}

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "prefs_store: %s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dir = fuzz::FuzzEngine::FreshFolder("prefs");
  const std::string file = dir + "/prefs.sqlite";
  fuzz::FuzzEngine::WriteFile(file, fuzz::FuzzEngine::Bytes(data, size));

  PlayerPrefs::Open(file);
  const bool kept = PlayerPrefs::IsOpen();
  const auto rows = kept ? StoredRows(file) : std::vector<StoredRow>{};
  std::map<std::string, int> seen;
  for (const auto& row : rows) ++seen[row.key];
  for (const auto& row : rows) {
    const int i = PlayerPrefs::GetInt(row.key, -1);
    (void)PlayerPrefs::GetFloat(row.key, -1.f);
    const std::string text = PlayerPrefs::GetString(row.key, "none");
    // Rows the store drops (NULL, a blob, an integer out of range) read as
    // defaults; the others come back as stored. A damaged file may hold a key
    // twice, and then either row may win.
    if (seen[row.key] > 1) continue;
    if (row.type == SQLITE_TEXT && text != row.text) Broken("a stored string reads back changed");
    if (row.type == SQLITE_INTEGER && row.integer == static_cast<int>(row.integer) && i != row.integer)
      Broken("a stored integer reads back changed");
    if (row.type == SQLITE_FLOAT && !PlayerPrefs::HasKey(row.key)) Broken("a stored float was dropped");
  }

  if (kept) {
    PlayerPrefs::SetInt("fuzz.written", 7);
    PlayerPrefs::SetString("fuzz.text", "kept");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    if (!PlayerPrefs::IsOpen()) Broken("a store it wrote to was not accepted again");
    if (PlayerPrefs::GetInt("fuzz.written", 0) != 7 || PlayerPrefs::GetString("fuzz.text") != "kept")
      Broken("a value written to an accepted store was lost after a reopen");
  }
  PlayerPrefs::Close();
  fuzz::FuzzEngine::Forget();
  return 0;
}
