/*
 * Holds the settings in one dictionary in memory, loaded as JSON by `open` and written back whole
 * by `flush`. `set` touches just the memory and marks a change, so nothing reaches the disk until
 * a flush.
 */
#include "engine/resources/Settings.h"

#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"

namespace engine {

Settings& Settings::instance() { return immortal<Settings>(); }

void Settings::open(std::filesystem::path file)
{
    m_file = std::move(file);
    // A file that cannot be read, as on a first run, counts as an empty object. What was set
    // before `open` is replaced.
    m_values = json::parse(readFile(m_file).value_or("{}"), m_file.string());
    // The other methods use `m_values` without a test, so it must not stay null after a failed
    // parse.
    if (!m_values)
        m_values = makeRef<Dictionary>();
    m_changed = false;
}

Value Settings::get(std::string_view key, const Value& fallback) const
{
    return m_values->has(key) ? m_values->get(key) : fallback;
}

void Settings::set(std::string_view key, Value value)
{
    m_values->set(key, std::move(value));
    m_changed = true;
}

void Settings::flush()
{
    if (!m_changed || m_file.empty())
        return;
    // After a failed write the mark stays, so the next flush tries again.
    m_changed = !writeFile(m_file, json::print(m_values));
    if (m_changed)
        log::error("cannot write {}", m_file.string());
}

} // namespace engine
