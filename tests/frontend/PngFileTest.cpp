/*
 * Round-trips a small picture through a real PNG file, then feeds the writer and the reader bad
 * paths and bad data. The failure test expects each error text to contain the path involved. Both
 * tests work in one temp folder and delete it at their end.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/frontend/PngFile.h"

namespace {

using engine::frontend::PngFile;

// The process id keeps test processes running side by side out of each other's files. An existing
// folder is not an error.
std::filesystem::path TempDir() {
  auto d = std::filesystem::temp_directory_path() / ("fen-png-" + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d;
}

TEST(PngFile, WritesWhatReadsBackRowsTopFirst) {
  const auto dir = TempDir();
  // Four different pixels, one with alpha 128, so swapped rows, columns or channels or a lost
  // alpha would change the bytes.
  PngFile::Image img{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 128}};
  std::string error;
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(PngFile::Write(path, img, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  PngFile::Image back;
  ASSERT_TRUE(PngFile::Read(path, back, error)) << error;
  EXPECT_EQ(back.width, 2);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, img.rgba);
  std::filesystem::remove_all(dir);
}

TEST(PngFile, FailuresNameTheFile) {
  const auto dir = TempDir();
  const PngFile::Image good{1, 1, {1, 2, 3, 4}};
  struct Case {
    std::string path;
    PngFile::Image image;
  };
  // The second image claims 2 x 2 pixels, which needs 16 bytes, but holds only 4.
  const Case cases[] = {
      {(dir / "no-such-folder" / "shot.png").string(), good},
      {(dir / "short.png").string(), PngFile::Image{2, 2, {1, 2, 3, 4}}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PngFile::Write(c.path, c.image, error));
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(c.path));
  }
  std::string error;
  PngFile::Image out;
  const std::string notPng = (dir / "text.png").string();
  { std::FILE* f = std::fopen(notPng.c_str(), "w"); std::fputs("not a picture", f); std::fclose(f); }
  EXPECT_FALSE(PngFile::Read(notPng, out, error));
  EXPECT_NE(error.find(notPng), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
