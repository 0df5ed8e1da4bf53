/*
 * Gives names to the word ids that panels pass to helpers such as WordLabel and WordButton in
 * place of raw numbers. The ids form one unbroken run from 2800 to 2833, and kFirst and kLast mark
 * its two ends.
 */
#pragma once
// Label words of the hero, cosmetics, talent and settings screens and the tutorial skip.
namespace hero_words {
inline constexpr int kHeroes = 2800;
inline constexpr int kSelect = 2801;
inline constexpr int kSelected = 2802;
inline constexpr int kBuy = 2803;
inline constexpr int kComingSoon = 2804;
inline constexpr int kSkins = 2805;
inline constexpr int kBloodBars = 2806;
inline constexpr int kFootprints = 2807;
inline constexpr int kBack = 2808;
inline constexpr int kTapToClose = 2809;
inline constexpr int kGetPath = 2810;
inline constexpr int kTalents = 2811;
inline constexpr int kUpgrade = 2812;
inline constexpr int kSettings = 2813;
inline constexpr int kMusicOn = 2814;
inline constexpr int kMusicOff = 2815;
inline constexpr int kSoundOn = 2816;
inline constexpr int kSoundOff = 2817;
inline constexpr int kConnect = 2818;
inline constexpr int kLogout = 2819;
inline constexpr int kBind = 2820;
inline constexpr int kChange = 2821;
inline constexpr int kService = 2822;
inline constexpr int kPrivacy = 2823;
inline constexpr int kLanguage = 2824;
inline constexpr int kNickname = 2825;
inline constexpr int kEmail = 2826;
inline constexpr int kPassword = 2827;
inline constexpr int kClose = 2828;
inline constexpr int kChangeName = 2829;
inline constexpr int kOk = 2830;
inline constexpr int kSkipAsk = 2831;
inline constexpr int kSkip = 2832;
inline constexpr int kCancel = 2833;
// Both ends are included, so the run holds kLast - kFirst + 1 = 34 ids. A word added after kCancel
// is inside the range only once kLast names it.
inline constexpr int kFirst = kHeroes, kLast = kCancel;
}  // namespace hero_words
