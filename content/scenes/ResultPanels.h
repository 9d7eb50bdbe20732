#pragma once

class LossObjectHandler;
class RewardWinObjectHandler;
class WinObjectHandler;

namespace content::scenes {

// The win panel's claims: the walking meter with its claim, the needle
// gauge, the plain x2, the prize texts and the time and block records.
void FillWinPanel(WinObjectHandler* panel);
// The loss panel's double and skip.
void FillLossPanel(LossObjectHandler* panel);
// The reward level's triple, play again and records.
void FillRewardWinPanel(RewardWinObjectHandler* panel);

}  // namespace content::scenes
