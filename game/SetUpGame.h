#pragma once
// The one place above the subsystems: registers every subsystem's panel classes and object
// templates, then the game's scenes (BuildMainScene). The app's start-up and the test harness's
// boot both call it before loading "Main". A new subsystem folder adds its registration here.
void SetUpGame();
