/*
 * Loads sound clips from WAV files. LoadFile reads a whole file into memory, has WavReader::Parse
 * decode it and wraps the samples in an AudioClip, or logs the reason and gives null. LoadAll
 * walks a resource folder, turns each sound file into a resource path and loads it through
 * Resources rather than calling LoadFile itself, so that folder loads share the resource cache.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/audio/WavReader.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".wav";

// Runs during static initialisation and ties LoadFile to the extension, so that
// Resources::Load<AudioClip> can reach it.
const ResourceLoaderRegistrar<AudioClip> wavLoader(std::string(kExtension), &AudioClip::LoadFile);

std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The stream was opened at its end, so this first position is the file's size; -1 means it
    // could not be told.
    const std::streamsize size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::byte> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      samples_(std::move(samples)) {
    // sampleCount() and length() divide by these values, so neither may be zero.
    if (frequency_ <= 0 || channels_ <= 0) {
        throw std::invalid_argument(
            "AudioClip: the sample rate and channel count must be positive");
    }
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    const std::optional<std::vector<std::byte>> bytes = ReadBytes(file);
    if (!bytes) {
        Log::Error("AudioClip: cannot read " + file.string());
        return nullptr;
    }
    std::string error;
    std::optional<WavData> wav = WavReader::Parse(*bytes, error);
    if (!wav) {
        Log::Error("AudioClip: " + file.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), wav->frequency, wav->channels,
                                       std::move(wav->samples));
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(std::string_view folder) {
    if (!Resources::IsSafePath(folder)) {
        Log::Error("AudioClip: the folder '" + std::string(folder) +
                   "' is not a relative path inside the resources folder");
        return {};
    }
    const std::filesystem::path root = Application::resourcesPath();
    std::vector<std::string> paths;
    std::error_code ec;
    // A missing folder sets ec and leaves an end iterator, so the loop body does not run.
    for (std::filesystem::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // A separate error code lets one unreadable entry be skipped; an error in ec would end the
        // walk.
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || it->path().extension() != kExtension) continue;
        std::filesystem::path relative = it->path().lexically_relative(root);
        // With the root removed, Audios/UI/Click.wav becomes "Audios/UI/Click".
        paths.push_back(relative.replace_extension().generic_string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const std::string& path : paths) {
        if (auto clip = Resources::Load<AudioClip>(path)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace engine
