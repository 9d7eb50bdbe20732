/*
 * Boots a headless engine on a scratch folder the first time DataDir is called and gives fuzz
 * targets files and folders inside it. FreshFolder goes through DataDir, so it boots the engine
 * too.
 */
#include "fuzz/FuzzEngine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {
std::string& Folder() {
  static std::string dir;
  return dir;
}

void RemoveFolder() {
  // The engine shuts down first, while its data folder still exists. The error code keeps a failed
  // removal from throwing during exit.
  engine::Application::Shutdown();
  std::error_code ec;
  if (!Folder().empty()) fs::remove_all(Folder(), ec);
}
}  // namespace

const std::string& FuzzEngine::DataDir() {
  if (!Folder().empty()) return Folder();
  // The process id gives parallel fuzz processes separate folders; leftovers under a reused id are
  // removed first.
  fs::path dir = fs::temp_directory_path() / ("fennoclide-fuzz-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  Folder() = dir.string();
  // Thousands of rejected inputs a second would flood the terminal.
  engine::Log::SetConsole(false);
  engine::AppConfig config;
  config.dataDir = Folder();
  config.headless = true;
  engine::Application::Init(config);
  // Folder's static string was built before this registration, so it is still alive when the
  // handler runs.
  std::atexit(RemoveFolder);
  return Folder();
}

std::string FuzzEngine::FreshFolder(const std::string& name) {
  fs::path dir = fs::path(DataDir()) / name;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir.string();
}

void FuzzEngine::Forget() { engine::Log::Clear(); }

void FuzzEngine::WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    // Without the file nothing is being tested: stop loudly rather than fuzz nothing.
    std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
    std::abort();
  }
}

}  // namespace fuzz
