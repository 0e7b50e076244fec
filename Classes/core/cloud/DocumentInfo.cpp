/*
 * Keeps the account fields in one record, updates them from server answers and stores them as JSON
 * under a single key in the host's key-value store.
 */
#include "core/cloud/DocumentInfo.h"

#include "core/bridge/SNSFunction.h"
#include "engine/base/Json.h"

namespace {
constexpr std::string_view kStoreKey = "document_info_json";
}

std::string DocumentInfo::uuidOfType(std::string_view type) const
{
    if (const engine::Array* auths = m_values.getArray("auths"))
        for (const engine::Value& element : *auths)
            if (const Record auth(element); auth.getString("type") == type)
                return auth.getString("uuid");
    return {};
}

void DocumentInfo::merge(const Record& answer)
{
    // The server's "uid" is kept under another name, "documentId", and read as 64 bits.
    if (answer.get("uid").isNumber())
        m_values.setInt("documentId", answer.getInt64("uid"));
    for (const char* key : {"token", "secret", "passport"})
        if (answer.get(key).isString())
            m_values.set(key, answer.get(key));
    if (engine::Array* auths = answer.getArray("auths"))
        m_values.set("auths", auths);
}

void DocumentInfo::saveToLocal() const
{
    SNSFunction_setNSDefaultString(kStoreKey, engine::json::print(m_values.dictionary()));
}

void DocumentInfo::readFromLocal()
{
    const Record stored = engine::json::parse(SNSFunction_getNSDefaultString(kStoreKey));
    // Unreadable or missing text gives a fresh record, so later merges have something to write to.
    m_values = stored ? stored : Record::create();
}

void DocumentInfo::clearLocal()
{
    // Empties the record in place, so copies that share it lose their values too.
    m_values.clear();
    SNSFunction_setNSDefaultString(kStoreKey, "");
}
