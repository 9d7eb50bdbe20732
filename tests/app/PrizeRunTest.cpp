// The prizes a played run reports are the player's: the executable plays
// three levels on a fresh data folder, and the balance the next start finds
// is the new player's coins plus every prize its level lines printed.
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/core/MoneyManager.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/persistence/TempDir.h"

namespace {

// The coins a level line printed; -1 when it shows none.
int CoinsOf(const std::string& line) {
  const std::string key = "  coins ";
  const size_t at = line.find(key);
  if (at == std::string::npos) return -1;
  return std::stoi(line.substr(at + key.size()));
}

int BalanceAsTheGameFindsIt(const std::string& dir) {
  engine::Log::SetConsole(false);
  engine::AppConfig config;
  config.dataDir = dir;
  engine::Application::Init(config);
  const int cash = MoneyManager::GetCash();
  engine::Application::Shutdown();
  return cash;
}

TEST(PrizeRun, SavedBalanceIsTheSumOfThePrintedPrizes) {
  persistence_test::TempDir data;
  std::vector<std::string> lines;
  {
    app_test::GameProcess game(FEN_APP_BINARY,
                               {"--headless", "--levels", "3", "--seed", "3", "--data-dir", data.path().string()});
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!game.AtEnd() && std::chrono::steady_clock::now() < limit)
      if (auto line = game.ReadLine(1000); line && line->rfind("level ", 0) == 0) lines.push_back(*line);
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  ASSERT_EQ(lines.size(), 3u);
  int sum = 0;
  for (const auto& line : lines) {
    const int coins = CoinsOf(line);
    ASSERT_GE(coins, 0) << line;
    sum += coins;
  }
  EXPECT_EQ(BalanceAsTheGameFindsIt(data.path().string()), MoneyManager::kDefaultCash + sum);
}

}  // namespace
