/*
 * Gives each engine object an id and a slot in the live-object table for as long as it exists.
 * Released slots are reused, last freed first, while ids are not. The generation, raised on
 * release, keeps a handle to the old occupant from resolving to the new one.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {
namespace {
int64_t nextInstanceId = 1;
}

std::vector<ObjectSlots::Slot>& ObjectSlots::slots() {
    static std::vector<Slot> table(1);  // slot 0 is never used, so a zero handle stays empty
    return table;
}

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

uint32_t ObjectSlots::Acquire(Object* object) {
    std::vector<Slot>& s = slots();
    std::vector<uint32_t>& free = FreeSlots();
    if (!free.empty()) {
        const uint32_t index = free.back();
        free.pop_back();
        // The generation stays as Release left it. If slot 3 was freed at generation 1 it now has
        // 2, so an old handle (3, 1) resolves to null.
        s[index].object = object;
        return index;
    }
    s.push_back(Slot{object, 1});
    return static_cast<uint32_t>(s.size() - 1);
}

void ObjectSlots::Release(uint32_t index) {
    Slot& slot = slots()[index];
    slot.object = nullptr;
    // Generation 0 marks an empty handle, so skip it when wrapping.
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(index);
}

Object::Object() : instanceId_(nextInstanceId++), slot_(ObjectSlots::Acquire(this)) {}

Object::~Object() {
    ObjectSlots::Release(slot_);
}

void Object::Destroy(Object* object, float delay) {
    if (!object || object->destroying_) return;
    World::Current().ScheduleDestroy(object, delay);
}

}  // namespace engine
