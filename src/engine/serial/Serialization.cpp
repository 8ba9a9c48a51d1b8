#include "engine/serial/Serialization.h"

#include "engine/serial/Binder.h"
#include "engine/serial/DecodeError.h"
#include "engine/serial/DirectReader.h"
#include "engine/serial/GraphReader.h"
#include "engine/serial/RegistryResolver.h"
#include "engine/serial/Writer.h"

namespace engine::serial {

Result<std::shared_ptr<void>> DeserializeAs(std::span<const uint8_t> bytes,
                                            const ClassInfo& rootType) {
    // The direct reader takes the streams the reference serialiser writes in one pass; anything
    // else is read through the graph, which also words the errors.
    if (std::shared_ptr<void> object = ReadDirect(bytes, rootType)) return object;
    const RegistryResolver resolver;
    auto graph = ReadGraph(bytes, &resolver);
    if (!graph) return graph.error();
    try {
        return BindGraph(graph.value(), rootType);
    } catch (const DecodeError& error) {
        return Error{error.offset(), error.what()};
    }
}

std::vector<uint8_t> SerializeAs(const ClassInfo& rootType, const void* root) {
    return WriteGraph(rootType, root);
}

}  // namespace engine::serial
