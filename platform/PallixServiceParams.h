#pragma once
#include <string>

namespace Pallix {

// The publisher SDK's start-up parameters; flags off and texts empty unless set.
struct PallixServiceParams {
    struct Android {
        bool LocalPushNotificationsEnabled = false;
    };
    struct IOS {
        bool AllowPushNotifications = false;
        bool ShouldResetBadge = false;
        bool PallixNotificationCenterSupported = false;
        bool AutomaticPaymentTracking = false;
    };

    std::string AppId;
    std::string AppSecret;
    bool Debug = false;
    bool TestDevice = false;
    bool CrashReportEnabled = false;
    bool LocationTrackingEnabled = false;
    Android AndroidExtraOptions;
    IOS IOSExtraOptions;

    static PallixServiceParams initWithAppId(std::string appId, std::string appSecret) {
        PallixServiceParams params;
        params.AppId = std::move(appId);
        params.AppSecret = std::move(appSecret);
        return params;
    }
};

// The parameters of the SDKs the publisher SDK starts: its tracker and the
// attribution service.
struct PallixExternalSDKParams {
    struct Sennlog {
        std::string AppId;
        bool ForwardMetrics = false;
        bool Debug = false;
    };
    struct AppsFlyer {
        std::string AppsFlyerDevKey;
        std::string AppleAppId;
        bool Debug = false;
    };

    Sennlog SennlogParams;
    AppsFlyer AppsFlyerParams;
};

}  // namespace Pallix
