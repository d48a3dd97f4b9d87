#pragma once
#include <string>

#include "engine/core/Event.h"

namespace game {

/// The interface of a provider of full-screen (interstitial) adverts, for networks plugged in later; the
/// game has none. Each event passes the provider; its raising operation raises it.
class ScreenAdProvider {
public:
    using Handler = void(ScreenAdProvider&);
    virtual ~ScreenAdProvider() = default;

    virtual void CacheNowInterstitials() = 0;
    virtual void Init() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool HasCachedInterstials() const = 0;
    virtual std::string id() const = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isScreenAdProviderSupported() const = 0;

    engine::Event<Handler> onDidCacheInterstitial;
    engine::Event<Handler> onDidClickInterstitial;
    engine::Event<Handler> onDidDismissInterstitial;
    engine::Event<Handler> onDidFailToLoadInterstitial;
    engine::Event<Handler> onDidFailToShowInterstitial;
    engine::Event<Handler> onDidShowInterstitial;

    void OnDidCacheInterstitial(ScreenAdProvider& p) { onDidCacheInterstitial.Raise(p); }
    void OnDidClickInterstitial(ScreenAdProvider& p) { onDidClickInterstitial.Raise(p); }
    void OnDidDismissInterstitial(ScreenAdProvider& p) { onDidDismissInterstitial.Raise(p); }
    void OnDidFailToLoadInterstitial(ScreenAdProvider& p) { onDidFailToLoadInterstitial.Raise(p); }
    void OnDidFailToShowInterstitial(ScreenAdProvider& p) { onDidFailToShowInterstitial.Raise(p); }
    void OnDidShowInterstitial(ScreenAdProvider& p) { onDidShowInterstitial.Raise(p); }
};

}  // namespace game
