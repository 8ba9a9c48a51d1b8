#include "engine/audio/SilentAudioBackend.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

VoiceId SilentAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float, bool loop) {
    const double now = Time::realtimeSinceStartup();
    // Forget the voices that have ended, so the table holds only the ones still sounding.
    std::erase_if(voices_, [now](const auto& voice) { return voice.second <= now; });
    // An empty clip ends as it starts, looping or not.
    const double end = loop && clip->sampleCount() > 0
                           ? std::numeric_limits<double>::infinity()
                           : now + static_cast<double>(clip->sampleCount()) / clip->frequency();
    voices_.emplace(++last_, end);
    return last_;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && Time::realtimeSinceStartup() < it->second;
}

}  // namespace engine
