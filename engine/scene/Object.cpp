#include "engine/scene/Object.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace detail {

std::uint32_t* g_lifeGenerations = nullptr;

namespace {
// Slot 0 is never handed out, so a zero handle reads as none without a check of its own.
std::uint32_t g_slotCount = 0;     // slots in use or free, slot 0 included
std::uint32_t g_slotCapacity = 0;  // slots the table has room for
std::uint32_t* g_freeSlots = nullptr;
std::uint32_t g_freeCount = 0;

template <class T>
T* Regrow(T* block, std::size_t count) {
    auto* grown = static_cast<T*>(std::realloc(block, count * sizeof(T)));
    if (!grown) {
        std::fputs("out of memory for object life slots\n", stderr);
        std::abort();
    }
    return grown;
}

std::uint32_t TakeSlot() {
    if (g_freeCount > 0) return g_freeSlots[--g_freeCount];
    if (g_slotCount == g_slotCapacity) {
        const std::uint32_t capacity = g_slotCapacity ? g_slotCapacity * 2 : 4096;
        g_lifeGenerations = Regrow(g_lifeGenerations, capacity);
        g_freeSlots = Regrow(g_freeSlots, capacity);
        std::memset(g_lifeGenerations + g_slotCapacity, 0, (capacity - g_slotCapacity) * sizeof(std::uint32_t));
        g_slotCapacity = capacity;
        if (g_slotCount == 0) g_slotCount = 1;  // slot 0 stays unused
    }
    return g_slotCount++;
}
}  // namespace

LifeSlot::LifeSlot() : slot_(TakeSlot()) {}

LifeSlot::~LifeSlot() {
    ++g_lifeGenerations[slot_];
    g_freeSlots[g_freeCount++] = slot_;  // room for every slot, so this never overflows
}

}  // namespace detail

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : instanceId_(g_nextInstanceId++) {
    if (g_nextInstanceId <= 0) g_nextInstanceId = 1;  // never hand out 0 or negatives on wrap
}

Object::~Object() = default;

void Object::Renew() {
    life_.Renew();
    instanceId_ = g_nextInstanceId++;
    if (g_nextInstanceId <= 0) g_nextInstanceId = 1;
}

}  // namespace eng
