// libFuzzer target for the MS-NRBF reader: any input must read as a graph or fail with an error,
// bind to the sample classes or fail with an error, and whatever binds must write a stream that
// reads back. What the one-pass reader binds, the graph must bind to the same objects. Crashes,
// sanitizer reports and failed checks are findings.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "SampleGraphs.h"
#include "engine/serial/Binder.h"
#include "engine/serial/DecodeError.h"
#include "engine/serial/DirectReader.h"
#include "engine/serial/GraphReader.h"
#include "engine/serial/RegistryResolver.h"
#include "engine/serial/Serialization.h"

namespace {

namespace serial = engine::serial;

// `graph` is null when the stream does not read as a graph.
template <class T>
void BindAndRewrite(std::span<const uint8_t> bytes, const serial::Graph* graph) {
    const auto direct =
        std::static_pointer_cast<T>(serial::ReadDirect(bytes, serial::ClassOf<T>()));
    std::shared_ptr<T> object;
    try {
        if (graph) {
            object = std::static_pointer_cast<T>(serial::BindGraph(*graph, serial::ClassOf<T>()));
        }
    } catch (const serial::DecodeError&) {
        object = nullptr;
    }
    if (direct && (!object || serial::Serialize(*direct) != serial::Serialize(*object))) {
        std::abort();
    }
    if (object && !serial::Deserialize<T>(serial::Serialize(*object))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const serial::RegistryResolver resolver;
    auto graph = serial::ReadGraph(bytes, &resolver);
    const serial::Graph* read = graph ? &graph.value() : nullptr;
    BindAndRewrite<serial_sample::Kinds>(bytes, read);
    BindAndRewrite<serial_sample::Config>(bytes, read);
    BindAndRewrite<serial_sample::Save::Data>(bytes, read);
    return 0;
}
