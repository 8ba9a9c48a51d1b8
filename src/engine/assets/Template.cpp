/*
 * Turns JSON text into a Template and registers LoadFile as the ".json" loader, so
 * Resources::Load<Template> leads here. LoadFile reads the whole file and passes it to Parse,
 * which rejects bad JSON and leaves the content to TemplateParser.
 */
#include "engine/assets/Template.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateParser.h"
#include "engine/log/Log.h"

namespace engine {

static const ResourceLoaderRegistrar<Template> templateLoader(".json", &Template::LoadFile);

std::shared_ptr<Template> Template::Parse(std::string_view jsonText, std::string name) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("Template '" + name + "': not valid JSON: " + e.what());
        return nullptr;
    }
    if (!root.is_object()) {
        Log::Error("Template '" + name + "': the root must be a JSON object");
        return nullptr;
    }
    // The parser keeps pointers into `root` while it works, so `root` has to outlive this call.
    // The root check above ensures the result has at least the root object.
    std::vector<TemplateObject> objects = TemplateParser(name).Parse(root);
    return std::make_shared<Template>(std::move(name), std::move(objects));
}

std::shared_ptr<Template> Template::LoadFile(const std::filesystem::path& file) {
    std::string name = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty buffer sets the stream's fail bit, so an empty file is also reported here
    // as unreadable.
    if (!(in && text << in.rdbuf())) {
        Log::Error("Template '" + name + "': cannot read " + file.string());
        return nullptr;
    }
    return Parse(text.str(), std::move(name));
}

}  // namespace engine
