/*
 * Sends account and save requests to the save server as signed forms and passes each answer to the
 * callback given with it. The public calls build their fields and go through postRequest, which
 * signs the body, files the callback under a new tag and sends. The answer carries the tag back,
 * and responseCallBackWithData uses it to find the callback. Most calls sign with m_account, while
 * one form of sync takes the account from its caller.
 */
#include "core/cloud/SaveServerClient.h"

#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServiceSettings.h"
#include "core/cloud/CloudSave.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/net/HttpClient.h"

#include <fmt/format.h>

using namespace engine;

namespace {
// Applied to connecting and to reading separately.
constexpr float kTimeoutSeconds = 4;
constexpr int kHttpOk = 200;

// The empty name stands for success, so an answer without an error text maps to kSaveServerOk. A
// name that is not listed becomes kSaveServerUnknownError.
constexpr std::pair<std::string_view, SaveServerCode> kCodesByName[] = {
    {"", kSaveServerOk},
    {"INVALID_TOKEN", kSaveServerInvalidToken},
    {"INVALID_PASSWORD", kSaveServerInvalidPassword},
    {"INVALID_PASSPORT", kSaveServerInvalidPassport},
    {"AUTH_BINDED", kSaveServerAuthBound},
    {"DATA_BINDED", kSaveServerDataBound},
    {"DAILY_LIMIT", kSaveServerDailyLimit},
    {"INVALID_SIG", kSaveServerInvalidSignature},
    {"DEVICE_LIMIT", kSaveServerDeviceLimit},
};

Record form(std::initializer_list<std::pair<std::string_view, std::string_view>> fields)
{
    Record record = Record::create();
    for (const auto& [key, value] : fields)
        record.setString(key, value);
    return record;
}

/// Only what would change the form's meaning: a typed serial number must not add fields of its own.
std::string escapeField(std::string_view value)
{
    // "a&b=c" becomes "a%26b%3Dc". "%" has to be in the list, or a typed "%26" would be read as
    // "&" by the receiver. Other letters, spaces included, pass unchanged.
    constexpr std::string_view kReserved = "&=+%";
    std::string escaped;
    for (const char letter : value)
        if (kReserved.find(letter) == kReserved.npos)
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", static_cast<int>(letter));
    return escaped;
}
} // namespace

SaveServerCode SaveServerClient::stringToErrorCode(std::string_view text)
{
    for (const auto& [name, code] : kCodesByName)
        if (name == text)
            return code;
    return kSaveServerUnknownError;
}

std::string SaveServerClient::dictionaryToParamFieldString(const Record& fields)
{
    std::vector<std::string> pairs;
    for (const std::string& key : fields.keys()) {
        // The host makes "val" ready for the wire.
        const std::string value = fields.getString(key);
        // Escaping "val" again would turn its "%" signs into "%25" and spoil the value. Keys are
        // written as they are, so they must not hold reserved letters.
        pairs.push_back(key + "=" + (key == "val" ? value : escapeField(value)));
    }
    return fmt::to_string(fmt::join(pairs, "&"));
}

std::string SaveServerClient::strToBase64(std::string_view text) { return encoding::toBase64(text); }

std::string SaveServerClient::base64ToStr(std::string_view text) { return encoding::fromBase64(text).value_or(""); }

int SaveServerClient::getDocumentVersion(std::string_view value) { return CloudSave(value).getDocumentVersion(); }

std::string SaveServerClient::passwordOf(std::string_view userId)
{
    // The same id and salt give the same password each time, so it can be worked out again instead
    // of being stored.
    return encoding::md5(std::string(userId) + serviceSettings::loginSalt());
}

void SaveServerClient::login(std::string_view appId, std::string_view type, std::string_view uuid,
                             std::string_view password, int checker, AnswerCallback callback)
{
    Record fields = form({{"app_id", appId}, {"type", type}, {"uuid", uuid}, {"password", password}});
    fields.setInt("checker", checker);
    postRequest("auth/login", fields, m_account, std::move(callback));
}

void SaveServerClient::bind(std::string_view type, std::string_view uuid, std::string_view password, bool unique,
                            AnswerCallback callback)
{
    Record fields = form({{"type", type}, {"uuid", uuid}, {"password", password}});
    fields.setBool("unique", unique);
    postRequest("auth/bind", fields, m_account, std::move(callback));
}

void SaveServerClient::restore(std::string_view appId, std::string_view passport, AnswerCallback callback)
{
    postRequest("auth/restore", form({{"app_id", appId}, {"passport", passport}}), m_account, std::move(callback));
}

void SaveServerClient::query(std::string_view type, std::string_view uuid, std::string_view key,
                             AnswerCallback callback)
{
    postRequest("data/get", form({{"type", type}, {"uuid", uuid}, {"key", key}}), m_account, std::move(callback));
}

void SaveServerClient::query(std::string_view uuid, std::string_view key, AnswerCallback callback)
{
    // Uses the stored login type, so that type has to be set before this shorter form is of use.
    query(m_loginType, uuid, key, std::move(callback));
}

void SaveServerClient::queryBatch(std::string_view type, std::string_view uuids, std::string_view key,
                                  AnswerCallback callback)
{
    postRequest("data/batch", form({{"type", type}, {"uuids", uuids}, {"key", key}}), m_account, std::move(callback));
}

void SaveServerClient::queryBatch(std::string_view uuids, std::string_view key, AnswerCallback callback)
{
    queryBatch(m_loginType, uuids, key, std::move(callback));
}

// The token and secret come from the given record, not from m_account, so a save can be synced for
// another account.
void SaveServerClient::sync(int cas, std::string_view key, std::string_view val, const DocumentInfo& record,
                            AnswerCallback callback)
{
    postRequest("data/sync", form({{"cas", std::to_string(cas)}, {"key", key}, {"val", val}}), record,
                std::move(callback));
}

void SaveServerClient::sync(int cas, std::string_view key, std::string_view val, AnswerCallback callback)
{
    sync(cas, key, val, m_account, std::move(callback));
}

std::string SaveServerClient::signedBody(Record fields, const DocumentInfo& record) const
{
    // The token has to be added before signing, so that the signature covers it. An account
    // without one sends no "token" field at all.
    if (const std::string token = record.getToken(); !token.empty())
        fields.setString("token", token);
    const std::string secret = record.getSecret();
    // Until a secret has been received, the app id takes its place. The signature is made over the
    // fields as JSON, before any escaping, and is itself appended afterwards, so it is not part of
    // what is signed.
    const std::string signature =
        SNSFunction_httpParametersEncode(secret.empty() ? m_appId : secret, json::print(fields.dictionary()));
    return dictionaryToParamFieldString(fields) + (signature.empty() ? "" : "&sig=" + escapeField(signature));
}

void SaveServerClient::postRequest(std::string_view path, Record fields, const DocumentInfo& record,
                                   AnswerCallback callback)
{
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.body = signedBody(fields ? std::move(fields) : Record::create(), record);
    request.tag = std::to_string(++m_lastTag);

    // Without an address the request goes nowhere, and fails like any other.
    if (const std::string server = serviceSettings::saveServer(); !server.empty())
        request.url = server + std::string(path);

    // Filed before sending, so that the callback can be found however soon the response comes.
    m_pendingByTag[request.tag] = std::move(callback);
    httpClient().setConnectTimeout(kTimeoutSeconds);
    httpClient().setReadTimeout(kTimeoutSeconds);
    // The lambda holds this, so the client has to live until the response has been delivered.
    httpClient().send(std::move(request), [this](const HttpResponse& response) { responseCallBackWithData(response); });
}

void SaveServerClient::responseCallBackWithData(const HttpResponse& response)
{
    // Taking the entry out first means that a callback runs at most once and may start new
    // requests, which change the map, while it runs. An unknown tag or an empty callback ends
    // here.
    const auto pending = m_pendingByTag.extract(response.tag);
    if (!pending || !pending.mapped())
        return;
    const Record answer = response.status == kHttpOk ? json::parse(response.body) : nullptr;
    // Code 0 says only that a non-empty answer with status 200 came in; an error named inside the
    // answer is left to the callback. Any other status, unreadable text or an empty object gives
    // kNoAnswer with an empty record, so the callback never gets a null one.
    if (answer.size() > 0)
        pending.mapped()(0, answer);
    else
        pending.mapped()(kNoAnswer, Record::create());
}
