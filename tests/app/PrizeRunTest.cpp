// The prizes a played run reports are the player's: the executable plays
// three levels on a fresh data folder, and the balance the next start finds
// is the new player's coins plus every prize its level lines printed, plus
// the coins other screens (gift, chests) paid and minus what was spent, as
// the run's design events say.
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

struct Earnings {
  std::vector<int> levelPrizes;  // "Earn" "EndLevel", in order
  int otherEarned = 0;
  int spent = 0;
};

// The coin events of a journal: field 1 the kind, 2 the source, 3 the amount.
Earnings EarningsIn(const std::string& journal) {
  Earnings out;
  std::ifstream in(journal);
  for (std::string line; std::getline(in, line);) {
    const auto e = nlohmann::json::parse(line, nullptr, false);
    if (e.is_discarded() || e.value("call", "") != "design-event") continue;
    const auto& a = e["args"];
    const std::string kind = a.value("custom1", ""), source = a.value("custom2", "");
    const std::string amount = a.value("custom3", "");
    if (amount.empty() || amount.find_first_not_of("0123456789") != std::string::npos) continue;
    const int n = std::stoi(amount);
    if (kind == "Earn" && source == "EndLevel") out.levelPrizes.push_back(n);
    else if (kind == "Earn") out.otherEarned += n;
    else if (kind == "Spend") out.spent += n;
  }
  return out;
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
  persistence_test::TempDir scratch;
  const std::string journal = (scratch.path() / "journal.jsonl").string();
  std::vector<std::string> lines;
  {
    app_test::GameProcess game(FEN_APP_BINARY, {"--headless", "--levels", "3", "--seed", "3", "--data-dir",
                                                data.path().string(), "--journal", journal});
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!game.AtEnd() && std::chrono::steady_clock::now() < limit)
      if (auto line = game.ReadLine(1000); line && line->rfind("level ", 0) == 0) lines.push_back(*line);
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  ASSERT_EQ(lines.size(), 3u);
  int sum = 0;
  std::vector<int> printed;
  for (const auto& line : lines) {
    const int coins = CoinsOf(line);
    ASSERT_GE(coins, 0) << line;
    printed.push_back(coins);
    sum += coins;
  }
  // Each level's prize was paid once, as printed.
  const Earnings earned = EarningsIn(journal);
  EXPECT_EQ(earned.levelPrizes, printed);
  EXPECT_EQ(BalanceAsTheGameFindsIt(data.path().string()),
            MoneyManager::kDefaultCash + sum + earned.otherEarned - earned.spent);
}

}  // namespace
