/*
 * Looks up objects and libraries by id and slices out their contents. The index maps hold
 * positions in the vectors, which stay valid when a vector grows; a pointer returned by Find does
 * not. AddObject and AddLibrary keep map and vector in step, so records pushed directly would not
 * be found by id.
 */
#include "engine/serial/Graph.h"

namespace engine::serial {

const Object* Graph::Find(int32_t id) const {
    auto it = objectIndex_.find(id);
    return it == objectIndex_.end() ? nullptr : &objects[it->second];
}

const LibraryRecord* Graph::FindLibrary(int32_t id) const {
    auto it = libraryIndex_.find(id);
    return it == libraryIndex_.end() ? nullptr : &libraries[it->second];
}

std::span<const Value> Graph::ValuesOf(const Object& object) const {
    if (object.kind == ObjectKind::String || (object.kind == ObjectKind::PrimitiveArray &&
                                              PrimitiveSize(object.element.primitive) != 0)) {
        return {};
    }
    return std::span<const Value>(values).subspan(object.first, object.count);
}

std::span<const uint8_t> Graph::BytesOf(const Object& object) const {
    // Zero means the elements have no fixed size (Char, Decimal); those were decoded into values,
    // and ValuesOf serves them.
    const size_t size = PrimitiveSize(object.element.primitive);
    if (object.kind != ObjectKind::PrimitiveArray || size == 0) return {};
    return data.subspan(object.first, size_t{object.count} * size);
}

bool Graph::AddObject(const Object& object) {
    if (!objectIndex_.try_emplace(object.id, static_cast<uint32_t>(objects.size())).second) {
        return false;
    }
    objects.push_back(object);
    return true;
}

bool Graph::AddLibrary(const LibraryRecord& library) {
    if (!libraryIndex_.try_emplace(library.id, static_cast<uint32_t>(libraries.size())).second) {
        return false;
    }
    libraries.push_back(library);
    return true;
}

}  // namespace engine::serial
