/*
 * Runs the same six inputs through three JSON loaders (settings, content assets and platform
 * state) and expects the same verdict from each. The test writes the bytes where a loader looks
 * for them, runs it, and compares the text it gives back with the expected error, file path first.
 * Two loaders throw and one logs, so each lambda turns its own kind of failure into a string.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "platform/StateFile.h"

namespace {
namespace fs = std::filesystem;

struct Item : engine::DataAsset {
  int a = 0;
  void FromJson(const engine::JsonReader& r) override { a = r.Get<int>("a"); }
};

// One of the game's JSON loaders: loads the file at `path` (written by the
// test) and gives the error it reported, empty when it took the file.
struct Loader {
  const char* name;
  std::function<std::string(const std::string& dir)> pathIn;
  std::function<std::string()> load;
};

// The stream is a temporary, so it is flushed and closed when the statement ends, before a loader
// opens the file. Binary mode keeps the bytes exactly as given.
void WriteBytes(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(JsonLoadersTest, EveryLoaderRefusesBytesBesideTheDocumentNamingTheFile) {
  engine::testing::World world;
  const std::string dir = world.dataDir();
  engine::Resources::SetContentRoot(dir + "/content");
  const Loader loaders[] = {
      {"settings", [](const std::string& d) { return d + "/settings.json"; },
       [&] {
         try {
           engine::Settings::LoadFile(dir + "/settings.json");
           return engine::Settings::GetInt("a", 0) == 1 ? std::string() : std::string("a not read");
         } catch (const engine::ContentError& e) {
           return std::string(e.what());
         }
       }},
      {"content asset", [](const std::string& d) { return d + "/content/resources/Shop/item.json"; },
       [] {
         // Each input goes to the same asset path, so an item cached in an earlier round would
         // hide the new bytes.
         engine::Resources::ClearCache();
         try {
           auto item = engine::Resources::Load<Item>("Shop/item");
           return item && item->a == 1 ? std::string() : std::string("a not read");
         } catch (const engine::ContentError& e) {
           return std::string(e.what());
         }
       }},
      {"stand-in state", [](const std::string& d) { return d + "/platform-loader-test.json"; },
       [] {
         // This loader is expected to log rather than throw, so a line left from an earlier input
         // must not be taken for this one's.
         engine::Log::Clear();
         const auto state = platform::StateFile::Load("platform-loader-test.json");
         if (state.value("a", 0) == 1) return std::string();
         return engine::Log::Lines().empty() ? std::string("nothing logged") : engine::Log::Lines().back().text;
       }},
  };
  // Inputs with a NUL pass their length, because a string built from the bare literal would end
  // there: 8 bytes of document, the NUL at column 9 and 7 more bytes make 16.
  const struct {
    const char* name;
    std::string bytes;
    const char* error;  // after "<file>: "; nullptr: the file is taken
  } inputs[] = {
      {"one document", "{\"a\": 1}\n", nullptr},
      {"NUL and garbage after it", std::string("{\"a\": 1}\0garbage", 16), "invalid JSON at line 1, column 9: a NUL byte"},
      {"NUL inside", std::string("{\"a\":\0 1}", 9), "invalid JSON at line 1, column 6: a NUL byte"},
      {"a second document", "{\"a\": 1}\n{\"a\": 2}", "invalid JSON at line 2, column 1: more after the end of the document"},
      {"text after it", "{\"a\": 1} ok", "invalid JSON at line 1, column 10: more after the end of the document"},
      {"bigger than any of them", "", "is 33554432 bytes, more than the"},
  };
  for (const auto& loader : loaders) {
    for (const auto& in : inputs) {
      SCOPED_TRACE(std::string(loader.name) + ", " + in.name);
      const std::string path = loader.pathIn(dir);
      WriteBytes(path, in.bytes);
      // Empty bytes mark the oversized case: 32u << 20 is the 33554432 in its expected text.
      if (in.bytes.empty()) fs::resize_file(path, 32u << 20);  // sparse: no disk is used
      const std::string error = loader.load();
      if (!in.error) {
        EXPECT_EQ(error, "");
        continue;
      }
      // rfind from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(error.rfind(path + ": " + in.error, 0), 0u) << error;
    }
  }
}

}  // namespace
