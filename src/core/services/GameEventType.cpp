/*
 * Turns an event code into text through a switch generated from the header's shared code list.
 */
#include "core/services/GameEventType.h"

std::string GameEventTypeName(GameEventType type) {
    switch (type) {
#define QV_GAME_EVENT_NAME(name, value) \
    case GameEventType::name:           \
        return #name;
        QV_GAME_EVENT_TYPES(QV_GAME_EVENT_NAME)
#undef QV_GAME_EVENT_NAME
    }
    return std::to_string(static_cast<int32_t>(type));
}
