/*
 * Moves each offer after the fixed leading ones to a random place on every enable.
 */
#include "game/ui/NoAdsListRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/ui/TicketWallet.h"

void NoAdsListRandomizer::OnEnable() {
  children.clear();
  // A copy is walked because SetSiblingIndex changes the order of the transform's own list.
  for (auto* c : transform()->children()) children.emplace_back(c);
  const int heads = TicketWallet::TicketMode() ? 2 : 1;
  const int count = transform()->childCount();
  for (size_t i = heads; i < children.size(); ++i)
    if (auto* c = children[i].get()) c->SetSiblingIndex(engine::Random::Range(heads, count));
}
