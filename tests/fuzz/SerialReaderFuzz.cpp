// libFuzzer target for the MS-NRBF reader: any input must read as a graph or fail with an error,
// bind to the sample classes or fail with an error, and whatever binds must write a stream that
// reads back. Crashes, sanitizer reports and failed checks are findings.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "SampleGraphs.h"
#include "engine/serial/Binder.h"
#include "engine/serial/DecodeError.h"
#include "engine/serial/GraphReader.h"
#include "engine/serial/RegistryResolver.h"
#include "engine/serial/Serialization.h"

namespace {

namespace serial = engine::serial;

template <class T>
void BindAndRewrite(const serial::Graph& graph) {
    std::shared_ptr<T> object;
    try {
        object = std::static_pointer_cast<T>(serial::BindGraph(graph, serial::ClassOf<T>()));
    } catch (const serial::DecodeError&) {
        return;
    }
    if (!serial::Deserialize<T>(serial::Serialize(*object))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const serial::RegistryResolver resolver;
    auto graph = serial::ReadGraph(std::span<const uint8_t>(data, size), &resolver);
    if (!graph) return 0;
    BindAndRewrite<serial_sample::Kinds>(graph.value());
    BindAndRewrite<serial_sample::Config>(graph.value());
    BindAndRewrite<serial_sample::Save::Data>(graph.value());
    return 0;
}
