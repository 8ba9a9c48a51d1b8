/*
 * Looks up libraries by id and hands out views of an object's values or raw bytes, depending on
 * how the object's kind uses its first index.
 */
#include "engine/serial/Graph.h"

namespace engine::serial {

const LibraryRecord* Graph::FindLibrary(int32_t id) const {
    const uint32_t index = libraryIndex_.Find(id);
    return index == IdIndex::kNone ? nullptr : &libraries[index];
}

std::span<const Value> Graph::ValuesOf(const Object& object) const {
    // For a fixed-size primitive array, first is a byte offset into data, so using it to index
    // values would give unrelated slots.
    if (object.kind == ObjectKind::String || (object.kind == ObjectKind::PrimitiveArray &&
                                              PrimitiveSize(object.element.primitive) != 0)) {
        return {};
    }
    return std::span<const Value>(values).subspan(object.first, object.count);
}

std::span<const uint8_t> Graph::BytesOf(const Object& object) const {
    const size_t size = PrimitiveSize(object.element.primitive);
    if (object.kind != ObjectKind::PrimitiveArray || size == 0) return {};
    return data.subspan(object.first, size_t{object.count} * size);
}

bool Graph::AddLibrary(const LibraryRecord& library) {
    // The index takes the size before the push, which is the new record's position; a repeated id
    // leaves the first library in place.
    if (!libraryIndex_.Insert(library.id, static_cast<uint32_t>(libraries.size()))) return false;
    libraries.push_back(library);
    return true;
}

void Graph::Reserve(size_t objectCount, size_t valueCount) {
    objects.reserve(objectCount);
    values.reserve(valueCount);
    objectIndex_.Reserve(objectCount);
}

}  // namespace engine::serial
