/*
 * Keeps the level's prize and pays it out as flying coin images. A start copies the prize into
 * unpaid_ and the stored pending amount, Animate sends the shares, and OnSingleCoinArrived moves
 * each share from unpaid_ to the balance. PayRest settles what is left when the screen is disabled
 * or nothing can fly, and SettlePending does so from storage on a later Awake.
 */
#include "game/results/CoinAnimation.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/results/EndCanvas.h"
#include "game/results/StandingObject.h"
#include "game/results/UIEnd.h"
#include "game/ui/UICoinImage.h"

void CoinAnimation::SetLevelCash(int value) {
  // Doubled in 64 bits and clamped: a huge event prize must not wrap negative.
  const long long v = Kvh::Core::GameManager::IsInGameEvent() ? 2LL * value : value;
  levelCash_ = static_cast<int>(std::clamp<long long>(v, 0, INT_MAX));
}

void CoinAnimation::MultiplyLevelCash(int factor) {
  // A negative factor counts as 0. The product is formed in 64 bits, so 2,000,000,000 * 3 ends at
  // INT_MAX instead of overflowing.
  const long long v = static_cast<long long>(levelCash_) * std::max(factor, 0);
  levelCash_ = static_cast<int>(std::clamp<long long>(v, 0, INT_MAX));
}

void CoinAnimation::SettlePending() {
  const int pending = engine::PlayerPrefs::GetInt(kPendingKey, 0);
  if (pending <= 0) return;
  MoneyManager::AddCash(pending);
  engine::PlayerPrefs::SetInt(kPendingKey, 0);
}

void CoinAnimation::Awake() { SettlePending(); }

void CoinAnimation::OnDisable() {
  // The images stop with the screen: what they still carry is paid now,
  // and they go, so nothing arrives twice.
  PayRest();
  for (auto* image : GetComponentsInChildren<UICoinImage>(true)) engine::Destroy(image->gameObject());
}

// Whole-number share of one image; the remainder goes to the last one. 100 coins over 30 images
// give 3 each and 3 + 10 = 13 for the last: 29 * 3 + 13 = 100. A prize of 20 gives 0 each and 20
// for the last.
int CoinAnimation::GetCoinPerImage() { return animatedCoinAmount > 0 ? LevelCash() / animatedCoinAmount : 0; }

int CoinAnimation::GetLastCoinImage(int coinPerImage) {
  return animatedCoinAmount > 0 ? coinPerImage + LevelCash() % animatedCoinAmount : coinPerImage + LevelCash();
}

void CoinAnimation::PlayAnimation() {
  auto* parent = standingsParent.get();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    if (!child->gameObject()->activeInHierarchy()) continue;
    auto* row = child->gameObject()->GetComponent<StandingObject>();
    if (row && row->IsPlayer()) {
      PlayAnimationWithParam(row->GetCashText(), false);
      return;
    }
  }
  engine::Log::Warning("CoinAnimation: no player row under '" + parent->gameObject()->name() + "'");
}

void CoinAnimation::PlayAnimationWithParam(engine::Text* text, bool bonus) {
  if (playing_) return;
  fromBonus = bonus;
  playing_ = true;
  // The prize is copied here, so arrivals are checked against this amount and the stored one
  // follows it from the first coin on.
  unpaid_ = LevelCash();
  engine::PlayerPrefs::SetInt(kPendingKey, unpaid_);
  if (!isActiveAndEnabled() || !text) {
    // Nothing can fly: the prize is paid at once and the panel moves on.
    PayRest();
    if (!fromBonus)
      if (auto* end = uiEnd.get()) end->UpdateCash();
    return;
  }
  StartRoutine(WaitForAnimationFinish());
  StartRoutine(Animate(engine::Ref<engine::Text>(text)));
}

engine::Routine CoinAnimation::Animate(engine::Ref<engine::Text> origin) {
  const int per = GetCoinPerImage();
  const int last = GetLastCoinImage(per);
  const engine::Template image = engine::Template::Find(coinImage);
  for (int i = 0; i < animatedCoinAmount; ++i) {
    auto* from = origin.get();
    auto* to = target.get();
    // Coins not sent when an end point vanishes stay in unpaid_, to be paid when the screen is
    // disabled.
    if (!from || !to || !image) break;
    auto* g = engine::Instantiate(image, transform());
    g->transform()->SetPosition(from->transform()->position());
    g->transform()->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    engine::Ref<CoinAnimation> self(this);
    if (auto* coin = g->GetComponent<UICoinImage>())
      coin->Send(to->position(), i == animatedCoinAmount - 1 ? last : per, [self](int share) {
        if (auto* me = self.get()) me->OnSingleCoinArrived(share);
      });
    engine::Transform* t = from->transform();
    // Skipped while a punch runs, since localScale would then be read in mid-motion.
    if (!engine::Tween::IsTweening(t)) engine::Tween::PunchScale(t, t->localScale() * -0.2f, 0.1f, 10, 1.f);
    co_await engine::Wait(timePerCoin);
  }
}

void CoinAnimation::OnSingleCoinArrived(int coin) {
  // Capped by what is still owed, so an image arriving after PayRest adds nothing.
  const int pay = std::min(coin, unpaid_);
  if (pay > 0) {
    unpaid_ -= pay;
    engine::PlayerPrefs::SetInt(kPendingKey, unpaid_);
    MoneyManager::AddCash(pay);
  }
  if (unpaid_ == 0) playing_ = false;
  if (auto* canvas = EndCanvas::instance.get()) canvas->SetCashText();
  if (auto* t = target.get())
    if (!engine::Tween::IsTweening(t)) engine::Tween::PunchScale(t, t->localScale() * 0.5f, 0.1f, 10, 1.f);
}

engine::Routine CoinAnimation::WaitForAnimationFinish() {
  // With the default values this waits 0.02 * 20 + 0.02 * 30 = 1 second: the sending time plus a
  // margin for the last images to land.
  co_await engine::Wait(timePerCoin * 20.f + timePerCoin * static_cast<float>(std::max(animatedCoinAmount, 0)));
  // Without images nothing would ever carry the prize.
  if (animatedCoinAmount <= 0) PayRest();
  if (!fromBonus)
    if (auto* end = uiEnd.get()) end->UpdateCash();
}

void CoinAnimation::PayRest() {
  if (unpaid_ > 0) {
    MoneyManager::AddCash(unpaid_);
    unpaid_ = 0;
    engine::PlayerPrefs::SetInt(kPendingKey, 0);
    if (auto* canvas = EndCanvas::instance.get()) canvas->SetCashText();
  }
  // Cleared even when nothing was owed, so that a new animation can start.
  playing_ = false;
}
