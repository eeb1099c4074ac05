#pragma once
// The fixed settings of the shell. There is no configuration file: these values ship with the
// app and are read where the shell needs them (advert ids at start-up, the level server and
// the walkthrough links on each entry of the level list, the promotion links in their buttons).
#include <string>

namespace mk::settings {

// Base address of the level server; it ends with "/" and the loader appends "/level" + N.
// The local address is where scripts/run.sh serves the published levels.
inline const std::string kGameMainurl = "http://127.0.0.1:8765/";

// Walkthrough videos: one link per level, the level number at the end.
inline const std::string kWalkthroughBase = "https://videos.murkhold.example/walkthrough/level";
inline std::string walkthroughLink(int level) { return kWalkthroughBase + std::to_string(level); }

// The store pages of the two promoted games (the two buttons on page 14 of the level list).
inline const std::string kPromotionLink1 = "https://apps.murkhold.example/store/tidewatch";
inline const std::string kPromotionLink2 = "https://apps.murkhold.example/store/emberhall";

// Advertising ids of the publisher's account.
inline const std::string kAndroidAppId = "ca-app-pub-0000000000000000~0000000000";
inline const std::string kAndroidBannerAdId = "ca-app-pub-0000000000000000/1000000001";
inline const std::string kAndroidRewardAdId = "ca-app-pub-0000000000000000/1000000002";
inline const std::string kAndroidInterstitialAdId = "ca-app-pub-0000000000000000/1000000003";

}  // namespace mk::settings
