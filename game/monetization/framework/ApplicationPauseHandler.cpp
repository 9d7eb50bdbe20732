/*
 * Forwards both pause and resume, so the flag that silences the audio listener also brings it back
 * on return.
 */
#include "game/monetization/framework/ApplicationPauseHandler.h"

#include "engine/audio/AudioListener.h"
#include "platform/Platform.h"

namespace MorvestaFramework::Monetization::Ads {

void ApplicationPauseHandler::OnApplicationPause(bool paused) {
  platform::Ads().OnApplicationPause(paused);
  engine::AudioListener::SetPause(paused);
}

}  // namespace MorvestaFramework::Monetization::Ads
