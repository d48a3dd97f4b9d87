/*
 * Forwards advert requests to the static functions of `admobdemo`, noting the time of each
 * full-screen request and the reward id before passing it on. It also counts calls in the
 * key-value store to pace interstitials.
 */
#include "game/services/QelmoSdk.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/KeyValueStore.h"
#include "game/services/admobdemo.h"

namespace game {

QelmoSdk& QelmoSdk::Instance() { return engine::Services::Get<QelmoSdk>(); }

double QelmoSdk::GetCurrentTimeInMills() {
    using namespace std::chrono;
    // Wall-clock time with fractions of a millisecond; it can jump when the device's clock is
    // changed.
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

void QelmoSdk::ShowBanner() { admobdemo::showbanner(); }
void QelmoSdk::CloseBanner() { admobdemo::removebanner(); }

void QelmoSdk::ShowAd(const std::string&) {
    BACK_HOME_AD_TIME = GetCurrentTimeInMills();
    admobdemo::showInterstitial();
}

bool QelmoSdk::HasRewardAd() const { return admobdemo::HasRewardVideo(); }

void QelmoSdk::ShowRewardAd(int rewardId) {
    // Stored before the request, because `QelmoSdkListener` reads the id from here whenever an
    // event is raised.
    RewardCurID = rewardId;
    BACK_HOME_AD_TIME = GetCurrentTimeInMills();
    admobdemo::showRewardVideo();
}

void QelmoSdk::CheckSwitchAd() {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    store.SetInt("ClickTaskNum", store.GetInt("ClickTaskNum", 0) + 1);
    // A stored 4 becomes 5, asks for an advert and restarts at 0, whether or not an advert was
    // ready to show.
    if (store.GetInt("ClickTaskNum", 0) >= 5) {
        ShowAd("");
        store.SetInt("ClickTaskNum", 0);
    }
}

void QelmoSdk::Rate() { engine::Log::Info("QelmoSdk: the store page would open here (no store on this platform)"); }

}  // namespace game
