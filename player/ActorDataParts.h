#pragma once
// The actor-data parts of the app root: the talents (TalentCtrl), the chain-lightning lines
// (LightingMgr), and a skill record with an orbiting-magic holder for every hero actor built
// under the app root before this part runs that has none yet. Called from RegisterPlayerParts,
// after the parts that build the actors.
void RegisterActorDataParts();
