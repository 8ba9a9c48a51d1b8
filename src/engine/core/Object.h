// The base of every engine object (game objects and components): a name, an instance id and a
// slot in the live-object table that weak handles (Ref) resolve through.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Component;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const TypeInfo& GetType() const = 0;

    int64_t GetInstanceID() const { return instanceId_; }
    uint32_t slotIndex() const { return slot_; }

    // Marks the object for destruction at the end of the frame (after `delay` seconds of scaled
    // time when given). Destroying twice, or destroying an empty handle, does nothing.
    static void Destroy(Object* object, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& ref, float delay = 0.0f) {
        Destroy(static_cast<Object*>(ref.get()), delay);
    }
    // True once Destroy has been called; the object still lives until the end of the frame.
    bool isDestroying() const { return destroying_; }

private:
    friend class World;
    int64_t instanceId_;
    uint32_t slot_;
    bool destroying_ = false;
    // Its destruction callbacks have run; it is deleted at the end of this frame.
    bool dead_ = false;
};

}  // namespace engine
