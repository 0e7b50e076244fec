/*
 * Passes typed reads and writes on to the engine's settings store and keeps no values of its own.
 * Each getter hands its fallback to the store and converts what comes back to the type it
 * promises. The setters only change the store; flush is a separate step that the caller takes
 * after its last write.
 */
#include "core/GameRecordManger.h"

#include "engine/base/Immortal.h"
#include "engine/resources/Settings.h"

using namespace engine;

GameRecordManger* GameRecordManger::sharedRecordManger() { return &immortal<GameRecordManger>(); }

bool GameRecordManger::getBoolForKey(std::string_view key, bool fallback) const
{
    return settings().get(key, fallback).asBool();
}

int GameRecordManger::getIntegerForKey(std::string_view key, int fallback) const
{
    return settings().get(key, fallback).asInt();
}

float GameRecordManger::getFloatForKey(std::string_view key, float fallback) const
{
    // Takes the same path as a double, matching the float setter, which stores a double.
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double GameRecordManger::getDoubleForKey(std::string_view key, double fallback) const
{
    return settings().get(key, fallback).asDouble();
}

std::string GameRecordManger::getStringForKey(std::string_view key, std::string_view fallback) const
{
    return settings().get(key, fallback).toString();
}

void GameRecordManger::setBoolForKey(std::string_view key, bool value) { settings().set(key, value); }
void GameRecordManger::setIntegerForKey(std::string_view key, int value) { settings().set(key, value); }
void GameRecordManger::setDoubleForKey(std::string_view key, double value) { settings().set(key, value); }
void GameRecordManger::setStringForKey(std::string_view key, std::string_view value) { settings().set(key, value); }
void GameRecordManger::flush() { settings().flush(); }
