/*
 * Keeps accounts in memory and answers login, restore, bind, get and sync requests with JSON. A
 * request first meets a one-time interceptor, if its path has one; otherwise respond finds the
 * caller by token, checks the signature and then chooses by path. A refusal carries its name in
 * "ret", which is empty on success. The mutex is held during the whole of respond, so find, login
 * and bind rely on it and take no lock themselves.
 */
#include "tests/support/game/StandInSaveServer.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

namespace {
using Account = StandInSaveServer::Account;

// The signing key of requests without a token, which have no account's secret to sign with.
constexpr std::string_view kAppId = "Plowreel";

std::string refusal(std::string_view name) { return fmt::format(R"({{"ret": "{}"}})", name); }

std::string describe(const Account& account)
{
    const std::string auth =
        account.identity.empty() ? "" : fmt::format(R"({{"type": "Facebook", "uuid": "{}"}})", account.identity);
    return fmt::format(R"({{"ret": "", "uid": {}, "token": "{}", "secret": "{}", "passport": "{}", "auths": [{}]}})",
                       account.id, account.token(), account.secret(), account.passport(), auth);
}

std::string describeSave(const Account& account)
{
    return fmt::format(R"({{"ret": "", "cas": {}, "val": "{}"}})", account.counter, account.save);
}

/// A signature covers the decoded fields, as JSON and in the order in which they were sent.
std::string signatureOf(const StandInServer::Request& request, std::string_view key)
{
    std::vector<std::string> members;
    // The raw body gives the order of the fields, the parameter map their decoded values. The
    // signature leaves itself out: "a=1&b=2&sig=x" is signed as {"a":"1","b":"2"}.
    for (const std::string& pair : engine::split(request.body, "&"))
        if (const std::string name = pair.substr(0, pair.find('=')); name != "sig")
            members.push_back(fmt::format(R"("{}":"{}")", name, request.parameters.at(name)));
    return engine::encoding::hmacSha256(key, fmt::format("{{{}}}", fmt::join(members, ",")));
}
} // namespace

Account& StandInSaveServer::account(int id)
{
    const std::scoped_lock lock(m_mutex);
    // Id 1 sits at index 0. An id that was not handed out yet makes at() throw.
    return m_accounts.at(id - 1);
}

void StandInSaveServer::interceptOnce(std::string_view path, std::function<Answer()> answer)
{
    const std::scoped_lock lock(m_mutex);
    m_interceptors[fmt::format("/{}", path)] = std::move(answer);
}

StandInSaveServer::Answer StandInSaveServer::serve(const Request& request)
{
    std::unique_lock lock(m_mutex);
    // Extracting takes the entry out of the map, so the request after this one is served as usual.
    const auto interceptor = m_interceptors.extract(request.path);
    if (!interceptor)
        return {respond(request)};
    // The answer runs without the lock, so it may call account or interceptOnce itself, or block
    // without holding up other requests.
    lock.unlock();
    return interceptor.mapped()();
}

std::string StandInSaveServer::respond(const Request& request)
{
    // A copy, because looking up a missing field with [] adds it as an empty string.
    auto fields = request.parameters;
    Account* caller = find([&](const Account& account) { return account.token() == fields["token"]; });
    // An empty token passes here, since login and restore work without one.
    if (!caller && !fields["token"].empty())
        return refusal("INVALID_TOKEN");
    if (fields["sig"] != signatureOf(request, caller ? caller->secret() : kAppId))
        return refusal("INVALID_SIG");

    if (request.path == "/auth/login")
        return login(fields["uuid"], fields["password"]);
    if (request.path == "/auth/restore") {
        const Account* owner = find([&](const Account& account) { return account.passport() == fields["passport"]; });
        return owner ? describe(*owner) : refusal("INVALID_PASSPORT");
    }
    if (!caller)
        return refusal("INVALID_TOKEN");
    if (request.path == "/auth/bind")
        return bind(*caller, fields["uuid"], fields["password"]);
    if (request.path == "/data/get")
        return describeSave(*caller);
    // An equal counter overwrites too. With 5 stored, a sync at 5 or 6 is kept and one at 4 is
    // not. The reply is the save held afterwards, so a client that is behind receives the newer
    // one.
    if (request.path == "/data/sync") {
        // An empty value only reads.
        if (const int counter = engine::parseInt(fields["cas"]); !fields["val"].empty() && counter >= caller->counter) {
            caller->counter = counter;
            caller->save = fields["val"];
        }
        return describeSave(*caller);
    }
    return refusal("UNKNOWN_PATH");
}

std::string StandInSaveServer::login(const std::string& identity, const std::string& password)
{
    // An empty identity matches no account, so each anonymous login makes a new one.
    if (const Account* known = find([&](const Account& a) { return !identity.empty() && a.identity == identity; }))
        return known->password == password ? describe(*known) : refusal("INVALID_PASSWORD");
    // The id is the new size, which is what account(id) counts on. Adding at the end of a deque
    // leaves references to older accounts valid.
    m_accounts.push_back({static_cast<int>(m_accounts.size()) + 1, identity, password, 0, ""});
    return describe(m_accounts.back());
}

std::string StandInSaveServer::bind(Account& caller, const std::string& identity, const std::string& password)
{
    // The search includes the caller, so binding the same identity twice is refused here.
    if (find([&](const Account& account) { return account.identity == identity; }))
        return refusal("AUTH_BINDED");
    if (!caller.identity.empty())
        return refusal("DATA_BINDED");
    caller.identity = identity;
    caller.password = password;
    return describe(caller);
}

Account* StandInSaveServer::find(const std::function<bool(const Account&)>& matches)
{
    const auto found = std::ranges::find_if(m_accounts, matches);
    return found == m_accounts.end() ? nullptr : &*found;
}
