#pragma once
// The pickup templates dropped by killed enemies: "Other/Coin", "Other/Equip", "Other/Material",
// "Other/HomeEle" (GoldJump of that type) and "Other/pill" (PillJump). Each is a root object
// with a spinning model child "coin" and, for goods, a picture child "icon".
void RegisterPickupTemplates();
