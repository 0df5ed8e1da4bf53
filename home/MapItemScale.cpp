/*
 * Copies this object's local scale to `item`, when one is set, before resetting its own to one.
 */
#include "home/MapItemScale.h"

void MapItemScale::Start() {
    if (item) item->transform().set_localScale(transform().localScale());
    transform().set_localScale(eng::Vector3(1.f, 1.f, 1.f));
}
