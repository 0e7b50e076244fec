#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

/// A typed view of a dictionary that keeps its numbers as text: a part of the save, or a row of a design table.
/// Copies share the dictionary. A missing key reads as the fallback, and a value of the wrong kind as 0 or empty.
///
/// A view of nothing is false, reads as empty and ignores writes, so a chain of look-ups needs no checks between.
class Record {
public:
    Record() = default;
    Record(engine::Dictionary* dictionary) : m_dictionary(dictionary) {}
    Record(engine::Ref<engine::Dictionary> dictionary) : m_dictionary(std::move(dictionary)) {}
    explicit Record(const engine::Value& value) : m_dictionary(value.asDictionary()) {}

    /// A view of a new, empty dictionary.
    static Record create() { return engine::makeRef<engine::Dictionary>(); }

    explicit operator bool() const { return m_dictionary != nullptr; }
    engine::Dictionary* dictionary() const { return m_dictionary; }

    /// A key: a text, or a number such as an FID, which is written in decimal.
    class Key {
    public:
        Key(std::string_view text) : m_text(text) {}
        Key(const char* text) : m_text(text) {}
        Key(const std::string& text) : m_text(text) {}
        Key(int number);
        Key(const Key&) = delete;

        operator std::string_view() const { return m_text; }

    private:
        char m_digits[12];
        std::string_view m_text;
    };

    bool has(const Key& key) const { return !get(key).isNull(); }
    int size() const { return m_dictionary ? m_dictionary->size() : 0; }
    std::vector<std::string> keys() const;

    const engine::Value& get(const Key& key) const;
    int getInt(const Key& key, int fallback = 0) const;
    int64_t getInt64(const Key& key, int64_t fallback = 0) const;
    float getFloat(const Key& key, float fallback = 0) const;
    bool getBool(const Key& key, bool fallback = false) const;
    std::string getString(const Key& key, std::string_view fallback = {}) const;

    /// The numbers of a "#"-separated list.
    std::vector<int> getIntList(const Key& key) const;

    void setInt(const Key& key, int64_t number);
    void setBool(const Key& key, bool flag) { setInt(key, flag ? 1 : 0); }
    void setString(const Key& key, std::string_view text) { set(key, text); }
    void setIntList(const Key& key, const std::vector<int>& numbers);
    void setRecord(const Key& key, const Record& record) { set(key, record.m_dictionary); }
    void set(const Key& key, engine::Value value);

    /// Adds to a number, which stops at the ends of 64 bits.
    void addInt(const Key& key, int64_t amount);

    /// Sets the key only when it is missing.
    void setDefault(const Key& key, int64_t number);

    void remove(const Key& key);
    void clear();

    /// What lies under the key, if it is of that kind.
    Record getRecord(const Key& key) const { return Record(get(key)); }
    engine::Array* getArray(const Key& key) const { return get(key).asArray(); }

    /// The same, but an empty one is put there first when the key is missing or holds another kind.
    Record ensureRecord(const Key& key);
    engine::Array* ensureArray(const Key& key);

private:
    engine::Ref<engine::Dictionary> m_dictionary;
};
