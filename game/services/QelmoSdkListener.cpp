/*
 * Passes advert events on through one static event, reading the reward id from the facade at the
 * moment of raising.
 */
#include "game/services/QelmoSdkListener.h"

namespace game {

engine::Event<void(QelmoSdk::AdEventType, int, const std::string&)> QelmoSdkListener::OnAdEvent;

void QelmoSdkListener::ExeOnEvent(QelmoSdk::AdEventType type) {
    OnAdEvent.Raise(type, QelmoSdk::Instance().RewardCurID, std::string());
}

}  // namespace game
