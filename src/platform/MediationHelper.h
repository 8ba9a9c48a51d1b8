// MediationHelper: an alternative ad-mediation adapter that is not wired: every operation does
// nothing and every state query answers false.
#pragma once

class MediationHelper {
public:
    static void InitMediationSdk() {}
    static void InitMediationSdkByFirst() {}
    static void InitRewardAd() {}
    static void InitInterAd() {}
    static void CheckAdState() {}
    static void PlayRewardAd() {}
    static void PlayInterAd() {}
    static void ShowRewardAd() {}
    static void ShowInterAd() {}
    static void ShowBannerAd() {}
    static void HideBannerAd() {}

    static bool isRewardReady() { return false; }
    static bool isInterReady() { return false; }
    static bool isRewardLoading() { return false; }
    static bool isInterLoading() { return false; }
    static bool InitState() { return false; }
};
