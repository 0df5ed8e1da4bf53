#pragma once
// Label words of the raid log, the protection and repair dialogs and the follow list.
namespace home_words {

inline constexpr int kClaim = 3250;
inline constexpr int kRaidBack = 3251;
inline constexpr int kAttackTag = 3252;
inline constexpr int kDefenceTag = 3253;
inline constexpr int kRaidLogTitle = 3254;
inline constexpr int kClose = 3255;
inline constexpr int kProtectTitle = 3256;
inline constexpr int kProtectText = 3257;
inline constexpr int kBuy = 3258;
inline constexpr int kRepairTitle = 3259;
inline constexpr int kRepairGold = 3260;
inline constexpr int kRepairDiamond = 3261;
inline constexpr int kRepairEnergy = 3262;
inline constexpr int kRepairVideo = 3263;
inline constexpr int kFollowTitle = 3264;
inline constexpr int kSearch = 3265;
inline constexpr int kNicknameHint = 3266;
inline constexpr int kFollow = 3267;
inline constexpr int kUnfollow = 3268;
inline constexpr int kRaid = 3269;

}  // namespace home_words
