/*
 * Loads small JSON assets from a temporary content folder and checks the filled fields, the
 * wording of thrown errors and the lines left in the log. The asset types pull their fields out of
 * a JsonReader inside FromJson, which Resources::Load runs on the way to caching the result by
 * path. Content root, cache and log are static state, so the fixture resets them before its tests,
 * and a file rewritten after a successful load is seen only once the cache is cleared. The closing
 * test covers name ordering alone and touches no files.
 */
#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/engine/persistence/TempDir.h"

namespace {
using engine::ContentError;
using engine::JsonReader;
using engine::Log;
using engine::LogLevel;
using engine::Resources;

// A plain element, not an asset: ArenaData::FromJson builds it from an object in "runners", with
// the color required and the speed falling back to 1.
struct Runner {
  glm::vec3 color;
  float speed;
};

// Mixes required fields, optional ones and nested arrays. The member initialisers differ on
// purpose-relevant fields from the fallbacks in FromJson (speed 0 against 1.5, scale 0 against 2),
// so the defaults check can tell that FromJson supplied the value.
struct ArenaData : engine::DataAsset {
  std::string title;
  int count = 0;
  float speed = 0;
  double scale = 0;
  bool night = false;
  std::vector<Runner> runners;
  glm::vec2 size{0};
  glm::vec4 tint{0};
  // glm takes w first here by default, so this is the identity rotation. FromJson hands it back as
  // the fallback when "facing" is absent.
  glm::quat facing{1, 0, 0, 0};
  std::vector<int> tags;
  std::vector<glm::vec3> spawns;

  // Reads run from top to bottom and a failing one throws, so the fields after it keep their
  // initial values and the error is about the first bad field read.
  void FromJson(const JsonReader& r) override {
    title = r.Get<std::string>("title");
    count = r.Get<int>("count");
    // The type check has passed by now; this adds a rule of the asset's own. Failing through
    // Child("count") puts the field name in the message, so -1 gives "field 'count': must not be
    // negative".
    if (count < 0) r.Child("count").Fail("must not be negative");
    speed = r.GetOr("speed", 1.5f);
    scale = r.GetOr("scale", 2.0);
    night = r.GetOr("night", false);
    // A missing "runners" gives an empty loop, not an error. The element reader knows its index,
    // so a bad color in the third entry is reported as 'runners[2].color'.
    for (const auto& x : r.Array("runners")) runners.push_back({x.Get<glm::vec3>("color"), x.GetOr("speed", 1.0f)});
    size = r.GetOr("size", glm::vec2(1, 1));
    tint = r.GetOr("tint", glm::vec4(1));
    facing = r.GetOr("facing", facing);
    tags = r.GetOr("tags", std::vector<int>{});
    spawns = r.GetOr("spawns", std::vector<glm::vec3>{});
  }
};

// One required integer, for the tests that are about paths, caching and folders and not about
// field types.
struct ShopItem : engine::DataAsset {
  int price = 0;
  void FromJson(const JsonReader& r) override { price = r.Get<int>("price"); }
};

// Holds another asset by path, as castle data holds its stages.
struct Bundle : engine::DataAsset {
  std::shared_ptr<ShopItem> item;
  // Starts a second load while this asset is still being read. "self" asks for the asset's own
  // path, which needs path to be set before FromJson is called, and so makes a cycle for the
  // loader to detect.
  void FromJson(const JsonReader& r) override {
    auto target = r.Get<std::string>("item");
    if (target == "self")
      Resources::Load<Bundle>(path);
    else
      item = Resources::Load<ShopItem>(target);
  }
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Many tests provoke errors on purpose. Console output is off, but the lines are still
    // recorded for Log::Lines and Log::Contains.
    Log::SetConsole(false);
    Log::Clear();
    // The folder is not created here. WriteResource makes it on the first write, so a test that
    // writes nothing runs against a root that does not exist.
    root = dir.path() / "content";
    Resources::SetContentRoot(root.string());
    Resources::ClearCache();
  }
  // The cache outlives the fixture object, so assets from this test's folder are dropped before
  // the folder is removed.
  void TearDown() override { Resources::ClearCache(); }

  // Writes content/resources/<path>; returns the name errors use for it.
  std::string WriteResource(const std::string& path, std::string_view text) {
    dir.Write("content/resources/" + path, text);
    // Built from the same root that SetUp gave to SetContentRoot, so it can be compared directly
    // with the start of an error message.
    return (root / "resources" / path).generic_string();
  }

  persistence_test::TempDir dir;
  std::filesystem::path root;
};

// Vectors appear both as arrays and as x, y, z objects, and "comment" is a key FromJson never
// reads. The exact float comparisons hold because values such as 0.125 and 0.25 have exact binary
// forms.
TEST_F(ResourcesTest, LoadFillsEveryValueType) {
  WriteResource("ArenaData/3.json", R"({
    "title": "Dunes", "count": 4, "speed": 2, "night": true, "scale": 0.125,
    "runners": [{"color": [1, 0.5, 0]}, {"color": {"x": 0, "y": 1, "z": 0.25}, "speed": 3}],
    "size": [8, 12], "tint": {"x": 1, "y": 0, "z": 0, "w": 0.5},
    "tags": [3, 1, 2], "spawns": [[0, 0, 1], {"x": 2, "y": 0, "z": 0}],
    "facing": [0, 90, 0], "comment": null
  })");
  // The load path is relative to the resources folder and leaves off ".json"; name is its last
  // part.
  auto arena = Resources::Load<ArenaData>("ArenaData/3");
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->name, "3");
  EXPECT_EQ(arena->path, "ArenaData/3");
  EXPECT_EQ(arena->title, "Dunes");
  EXPECT_EQ(arena->count, 4);
  EXPECT_EQ(arena->speed, 2.0f);
  EXPECT_EQ(arena->scale, 0.125);
  EXPECT_TRUE(arena->night);
  ASSERT_EQ(arena->runners.size(), 2u);
  EXPECT_EQ(arena->runners[0].color, glm::vec3(1, 0.5f, 0));
  EXPECT_EQ(arena->runners[0].speed, 1.0f);
  EXPECT_EQ(arena->runners[1].color, glm::vec3(0, 1, 0.25f));
  EXPECT_EQ(arena->runners[1].speed, 3.0f);
  EXPECT_EQ(arena->size, glm::vec2(8, 12));
  EXPECT_EQ(arena->tint, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(arena->tags, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(arena->spawns, (std::vector<glm::vec3>{{0, 0, 1}, {2, 0, 0}}));
  const glm::vec3 turned = arena->facing * glm::vec3(0, 0, 1);  // yaw 90: forward turns to +x
  EXPECT_NEAR(glm::distance(turned, glm::vec3(1, 0, 0)), 0.0f, 1e-5f);

  WriteResource("ArenaData/defaults.json", R"({"title": "", "count": 0})");
  auto plain = Resources::Load<ArenaData>("ArenaData/defaults");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->speed, 1.5f);
  EXPECT_EQ(plain->scale, 2.0);
  EXPECT_TRUE(plain->runners.empty());
  EXPECT_EQ(plain->size, glm::vec2(1, 1));
  // Neither the unread key in the first file nor the optional fields left out of the second may
  // log anything.
  EXPECT_TRUE(Log::Lines().empty());
}

// Angles are degrees in x, y, z order. The one-axis cases fix the direction of turn, and the
// two-axis cases change if the order does. For [90, 90, 0], pitch takes (0, 1, 0) to (0, 0, 1) and
// yaw takes that to (1, 0, 0); with yaw first the vector would stay on its axis and end at (0, 0,
// 1).
TEST_F(ResourcesTest, EulerAnglesApplyRollThenPitchThenYaw) {
  // rotation = Y * X * Z: a vector is rolled about z first, then pitched about x, then turned about y.
  const struct {
    const char* euler;
    glm::vec3 in, out;
  } cases[] = {
      {"[90, 0, 0]", {0, 1, 0}, {0, 0, 1}},
      {"[0, 0, 90]", {1, 0, 0}, {0, 1, 0}},
      {"[90, 90, 0]", {0, 1, 0}, {1, 0, 0}},   // pitch before yaw
      {"[0, 90, 90]", {1, 0, 0}, {0, 1, 0}},   // roll before yaw
      {"[90, 0, 90]", {1, 0, 0}, {0, 0, 1}},   // roll before pitch
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.euler);
    JsonReader r(nlohmann::json::parse(c.euler), "inline.json");
    // As reads the reader's own root value, here the bare array, where Get would look up a named
    // field.
    glm::vec3 got = r.As<glm::quat>() * c.in;
    EXPECT_NEAR(glm::distance(got, c.out), 0.0f, 1e-5f) << got.x << " " << got.y << " " << got.z;
  }
}

TEST_F(ResourcesTest, MalformedAssetsNameTheFileAndTheField) {
  // The range cases are valid JSON that the target type cannot hold: 3000000000 exceeds the 32-bit
  // int maximum of 2147483647, and 1e300 fits a double but not a float, which ends near 3.4e38.
  const struct {
    const char* json;
    const char* expected;  // what follows "<file>: "
  } cases[] = {
      {R"({"title": "a", "count": 1,)", "invalid JSON"},
      {R"([1, 2])", "expected an object, found an array"},
      {R"({"count": 1})", "field 'title': required field is missing"},
      {R"({"title": null, "count": 1})", "field 'title': required field is missing"},
      {R"({"title": "a", "count": "3"})", "field 'count': expected an integer, found a string"},
      {R"({"title": "a", "count": 2.5})", "field 'count': expected an integer, found 2.5"},
      {R"({"title": "a", "count": 3000000000})", "field 'count': integer out of range"},
      {R"({"title": "a", "count": -1})", "field 'count': must not be negative"},
      {R"({"title": "a", "count": 1, "speed": "fast"})", "field 'speed': expected a number, found a string"},
      {R"({"title": "a", "count": 1, "speed": 1e300})", "field 'speed': number out of range for a float"},
      {R"({"title": "a", "count": 1, "night": 1})", "field 'night': expected a boolean, found a number"},
      {R"({"title": "a", "count": 1, "runners": {}})", "field 'runners': expected an array, found an object"},
      {R"({"title": "a", "count": 1, "runners": [{"color": [1, 2, 3]}, {"color": [1, 2, 3]}, {"color": "red"}]})",
       "field 'runners[2].color': expected an array of 3 numbers or an object with x, y, z, found a string"},
      {R"({"title": "a", "count": 1, "runners": [{"color": [1, 2]}]})",
       "field 'runners[0].color': expected an array of 3 numbers, found 2 elements"},
      {R"({"title": "a", "count": 1, "runners": [{"color": [1, "2", 3]}]})",
       "field 'runners[0].color[1]': expected a number, found a string"},
      {R"({"title": "a", "count": 1, "runners": [{"color": {"x": 1, "y": 2}}]})",
       "field 'runners[0].color.z': required field is missing"},
      {R"({"title": "a", "count": 1, "runners": [{"speed": 2}]})", "field 'runners[0].color': required field is missing"},
      {R"({"title": "a", "count": 1, "tags": [1, "two"]})", "field 'tags[1]': expected an integer, found a string"},
      {R"({"title": "a", "count": 1, "facing": [0, 90]})", "field 'facing': expected an array of 3 numbers, found 2 elements"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Each case rewrites the same file, so the load has to go back to disk and the log has to hold
    // lines from this case alone.
    Resources::ClearCache();
    Log::Clear();
    const std::string file = WriteResource("ArenaData/3.json", c.json);
    const std::string expected = file + ": " + c.expected;
    try {
      Resources::Load<ArenaData>("ArenaData/3");
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      // Only the start is compared, which leaves room for further detail after texts such as
      // "invalid JSON".
      EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
    }
    // The error is logged once as well as thrown. ASSERT ends the test here because Lines()[0]
    // below needs an entry.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(Log::Lines()[0].text.substr(0, expected.size()), expected);
  }

  // A failed load is not cached: once the file is fixed it loads.
  WriteResource("ArenaData/3.json", R"({"title": "fixed", "count": 1})");
  // There is no ClearCache before this load: the last failing case used the same path, so a
  // remembered failure would show up here.
  auto fixed = Resources::Load<ArenaData>("ArenaData/3");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->title, "fixed");
}

// The inner error passes through the outer load unchanged, so it names Shop/bad.json and the
// enclosing load does not log it a second time.
TEST_F(ResourcesTest, ErrorsInANestedLoadNameTheInnerFileOnce) {
  const std::string inner = WriteResource("Shop/bad.json", R"({"price": "free"})");
  WriteResource("Bundles/a.json", R"({"item": "Shop/bad"})");
  WriteResource("Bundles/loop.json", R"({"item": "self"})");
  try {
    Resources::Load<Bundle>("Bundles/a");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()), inner + ": field 'price': expected an integer, found a string");
  }
  EXPECT_EQ(Log::Lines().size(), 1u);

  // FromJson asks for "Bundles/loop" while the first load of it is still running. That must end in
  // an error and not in endless recursion.
  EXPECT_THROW(Resources::Load<Bundle>("Bundles/loop"), ContentError);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Bundles/loop.json: refers back to itself"));
}

TEST_F(ResourcesTest, OnePathIsOneSharedInstance) {
  WriteResource("Shop/sword.json", R"({"price": 30})");
  auto a = Resources::Load<ShopItem>("Shop/sword");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Resources::Load<ShopItem>("Shop/sword"), a);
  // Paths are normalised before the cache lookup, so the doubled slash and the "." part drop out
  // and this is "Shop/sword" again.
  EXPECT_EQ(Resources::Load<ShopItem>("Shop//./sword"), a);
  EXPECT_EQ(Resources::Load<engine::DataAsset>("Shop/sword"), a);  // a base type sees the same instance

  // The cache holds it even when the file changes on disk.
  WriteResource("Shop/sword.json", R"({"price": 99})");
  EXPECT_EQ(Resources::Load<ShopItem>("Shop/sword")->price, 30);

  // Asking for a cached path as an unrelated type gives null and a log line, not an exception.
  EXPECT_EQ(Resources::Load<ArenaData>("Shop/sword"), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "'Shop/sword' is already loaded as"));

  Resources::ClearCache();
  auto b = Resources::Load<ShopItem>("Shop/sword");
  ASSERT_NE(b, nullptr);
  // The variable a still owns the old instance after the cache let go of it, so the new one cannot
  // reuse its address and the comparison means something.
  EXPECT_NE(b, a);
  EXPECT_EQ(b->price, 99);
}

// Absence is an ordinary answer here, given as null, empty, nullopt or false with a silent log,
// unlike a broken file, which throws.
TEST_F(ResourcesTest, MissingFilesGiveNothingWithoutAnError) {
  EXPECT_EQ(Resources::Load<ShopItem>("Shop/none"), nullptr);
  EXPECT_TRUE(Resources::LoadAll<ShopItem>("NoFolder").empty());
  EXPECT_EQ(Resources::LoadText("GraphCaches/3.bytes"), std::nullopt);
  EXPECT_FALSE(Resources::Exists("Shop/none"));
  EXPECT_TRUE(Resources::List("NoFolder").empty());
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderInNaturalOrder) {
  // Written out of order so that creation order cannot produce the expected result. "a" is not a
  // number, so it gets price 0 to keep the JSON valid.
  for (const char* name : {"10", "a", "2", "1"})
    WriteResource(std::string("Shop/") + name + ".json", std::string(R"({"price": )") + (name[0] == 'a' ? "0" : name) + "}");
  WriteResource("Shop/readme.txt", "not an asset");
  WriteResource("Shop/nested/5.json", R"({"price": 5})");

  // Loaded ahead of the folder so that LoadAll has to pick this one up from the cache.
  auto two = Resources::Load<ShopItem>("Shop/2");
  auto all = Resources::LoadAll<ShopItem>("Shop");
  std::vector<std::string> names;
  for (auto& item : all) names.push_back(item->name);
  // A plain string comparison would put "10" before "2". The text file and the nested asset are
  // left out.
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "10", "a"}));
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1], two);  // the same shared instance as Load
  EXPECT_EQ(all[2]->price, 10);
  EXPECT_EQ(all[2]->path, "Shop/10");

  // List returns file names with their extensions and keeps the text file, but does not descend
  // into or show the nested folder.
  EXPECT_EQ(Resources::List("Shop"), (std::vector<std::string>{"1.json", "2.json", "10.json", "a.json", "readme.txt"}));
}

TEST_F(ResourcesTest, TextFilesAreReadAsGiven) {
  // The explicit length is needed because the second byte is zero and would otherwise end the
  // string after one byte.
  const std::string bytes("\x01\x00graph", 7);
  WriteResource("GraphCaches/3.bytes", bytes);
  EXPECT_EQ(Resources::LoadText("GraphCaches/3.bytes"), bytes);
  EXPECT_TRUE(Resources::Exists("GraphCaches/3.bytes"));
  WriteResource("Shop/sword.json", R"({"price": 30})");
  // Exists accepts an asset path without ".json" as well as a full file name.
  EXPECT_TRUE(Resources::Exists("Shop/sword"));
}

// Digit runs compare as numbers, so "img2x" comes before "img12x" because 2 < 12. "01" and "1" are
// equal in value yet still need a fixed order, or the sorted result could vary. Upper case comes
// before lower case, as "B" before "a" shows.
TEST(NaturalOrder, NumbersCompareByValue) {
  std::vector<std::string> names{"b10", "10", "a", "B", "2", "b2", "1", "01", "img12x", "img2x", "img2"};
  std::sort(names.begin(), names.end(), Resources::NaturalLess);
  EXPECT_EQ(names, (std::vector<std::string>{"01", "1", "2", "10", "B", "a", "b2", "b10", "img2", "img2x", "img12x"}));
}

}  // namespace
