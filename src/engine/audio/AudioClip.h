// Audio clips: named, immutable 16-bit PCM sounds. Clips load from ".wav" resources
// (Resources::Load<AudioClip>("Audios/BtnClick")), one by path or every clip of a folder; a clip
// is named after its file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // `samples` holds `channels` interleaved samples per frame.
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Frames per channel.
    int64_t sampleCount() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    // Seconds.
    float length() const {
        return static_cast<float>(static_cast<double>(sampleCount()) / frequency_);
    }
    const std::vector<int16_t>& samples() const { return samples_; }

    // The clip in a WAV file, named after the file's stem; null, with the reason logged as an
    // error, when the file cannot be read or is not a WAV file this engine plays.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    // Every clip under a resource folder and its sub-folders, in path order, each loaded (and
    // cached) as Resources::Load<AudioClip> would. A missing folder gives none.
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(std::string_view folder);

private:
    std::string name_;
    int frequency_;
    int channels_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
