/*
 * Gives callers one shared object with a getter and a setter for each common type, all working on
 * the same keys. Floats are stored as doubles and longs as text, so a key should be read in the
 * form in which it was written.
 */
#pragma once

#include <string>
#include <string_view>

/// Typed access to the settings that belong to the device rather than to the save. A writer flushes.
class GameRecordManger {
public:
    static GameRecordManger* sharedRecordManger();

    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    float getFloatForKey(std::string_view key, float fallback = 0) const;
    double getDoubleForKey(std::string_view key, double fallback = 0) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value) { setDoubleForKey(key, value); }
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);
    // Text keeps every digit of a long wider than an int. Read it back with getStringForKey and
    // parse it.
    void setLongForKey(std::string_view key, long value) { setStringForKey(key, std::to_string(value)); }

    void flush();
};
