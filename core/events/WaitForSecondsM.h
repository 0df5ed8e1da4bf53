#pragma once
// Shared waits of game (scaled) time. Many routines may await the same object at once; each
// counts its own pause from the moment it began waiting.
#include "engine/time/Routine.h"

class WaitForSecondsM {
public:
    static inline const eng::WaitForSeconds seconds_1_0_0{1.0f};
    static inline const eng::WaitForSeconds seconds_2_0_0{2.0f};
    static inline const eng::WaitForSeconds seconds_0_1_0{0.1f};
    static inline const eng::WaitForSeconds seconds_0_2_0{0.2f};
    static inline const eng::WaitForSeconds seconds_0_3_0{0.3f};
    static inline const eng::WaitForSeconds seconds_0_4_0{0.4f};
    static inline const eng::WaitForSeconds seconds_0_5_0{0.5f};
    static inline const eng::WaitForSeconds seconds_0_6_0{0.6f};
    static inline const eng::WaitForSeconds seconds_0_7_0{0.7f};
    static inline const eng::WaitForSeconds seconds_0_8_0{0.8f};
    static inline const eng::WaitForSeconds seconds_0_9_0{0.9f};
};
