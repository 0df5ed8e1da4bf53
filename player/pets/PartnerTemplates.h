#pragma once
// The companions' object templates, built from primitive shapes:
//   "Partner/Partner01" .. "Partner/Partner04"  the pets: body box (off), agent, model with the
//       clips "wait" and "shoot", launch point; Partner03 also the beam (a laser line and a
//       trigger collider with a static bullet, hidden);
//   "Partner/UAV"  the drone, hovering, with the same kind of beam;
//   "Partner/Dog"  the dog with its launch point;
//   "Partner/Bullet_Partner02", "Partner/Bullet_Partner04", "Partner/Bullet_Dog"  their shots.
// Also the app-root part "PartnerMgr" (the worn pets' records).
void RegisterPartnerTemplates();
