#pragma once
// The kinds of run, with the chapter id each is started with.
#include <cstdint>

enum class ChapterType : int32_t {
    Normal = 0,             // the world map's chapters 1 to 6, normal or hell mode
    Activity_Dartfall = 1,  // chapter 1001
    PVP = 2,                // the ranked arena, chapter 2001
    Teach = 3,              // the tutorial, chapter 101
    Home = 4,               // a raid on a home (or the editor's test run), chapter 3001
    HomeEditor = 5,         // the home editor and the home preview: no run is started
};
