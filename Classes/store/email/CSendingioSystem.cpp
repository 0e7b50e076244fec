/*
 * Asks two servers about the player and acts on the answers. checkUserStatus and checkRewards
 * build an address and pass it to ask, which sends it and hands a good answer to onUserStatus or
 * onRewards. Both results land in m_save, where a confirmed status ends further status checks and
 * the reward count keeps a prize from being paid twice.
 */
#include "store/email/CSendingioSystem.h"

#include "core/CGameConfig.h"
#include "core/analytics/MD5.h"
#include "core/bridge/GameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServiceSettings.h"
#include "engine/base/Encoding.h"
#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/HttpClient.h"

#include <fmt/format.h>

#include <limits>

using namespace engine;
using encoding::escapeUrl;

namespace {
constexpr float kTimeoutSeconds = 15;
constexpr int kHttpOk = 200;

/// The game's server puts one byte before and after any answer longer than this.
constexpr size_t kLongestBareAnswer = 10;

/// Empty when the save has none that the services know.
std::string playerID()
{
    const std::string uuid = GameConfig::getUUID();
    return uuid == "0" ? std::string() : uuid;
}
} // namespace

CSendingioSystem* CSendingioSystem::getInstance() { return &immortal<CSendingioSystem>(); }

void CSendingioSystem::checkUserStatus()
{
    const std::string network = serviceSettings::rewardNetwork();
    if (isUserConfirmed() || network.empty())
        return;
    ask(fmt::format("{}/publisher_user/{}?publisher_id={}&app_id={}", network, escapeUrl(playerID()),
                    escapeUrl(getSIPublisherID()), escapeUrl(getSIAppID())),
        m_isCheckingStatus, &CSendingioSystem::onUserStatus);
}

void CSendingioSystem::checkRewards()
{
    const std::string server = serviceSettings::rewardServer();
    if (server.empty())
        return;
    const std::string player = playerID();
    const int now = CGameConfig::getCurrentTime();
    // The signature covers the raw player ID and the same time that the query carries; only the
    // query's copy of the ID is escaped. Reading the clock twice could make the two disagree.
    const std::string signature = MD5(fmt::format("{}-{}-{}", player, serviceSettings::rewardSalt(), now)).hexdigest();
    ask(fmt::format("{}/api/sendingRewardGet.php?userID={}&time={}&sig={}", server, escapeUrl(player), now, signature),
        m_isCheckingRewards, &CSendingioSystem::onRewards);
}

void CSendingioSystem::ask(std::string url, bool& isUnderWay, AnswerHandler handler)
{
    // Kept for the callback, to be compared with the player of that moment. With no ID, the
    // address built by the caller is dropped unsent.
    const std::string player = playerID();
    if (isUnderWay || player.empty())
        return;

    // Set before sending, so that an answer delivered at once still finds the flag to clear. The
    // callback holds a reference to this member, so the object must outlive the request.
    isUnderWay = true;
    httpClient().setConnectTimeout(kTimeoutSeconds);
    httpClient().setReadTimeout(kTimeoutSeconds);
    httpClient().send({.url = std::move(url)}, [this, &isUnderWay, handler, player](const HttpResponse& response) {
        // Cleared for every answer, failures included, so that a later check can try again.
        isUnderWay = false;
        // Another player's save may have arrived meanwhile.
        if (response.status == kHttpOk && player == playerID())
            (this->*handler)(response.body);
    });
}

void CSendingioSystem::onUserStatus(std::string_view body)
{
    const Record answer = json::parse(body, "the reward network's answer");
    // An answer without a text status leaves the stored one untouched.
    if (const Value& status = answer.get("status"); status.isString())
        m_save.set("status", status);
}

void CSendingioSystem::onRewards(std::string_view body)
{
    // A body of 12 bytes keeps the 10 in the middle; one of 10 or fewer passes whole.
    if (body.size() > kLongestBareAnswer)
        body = body.substr(1, body.size() - 2);
    const int64_t prize = Record(json::parse(body, "the reward server's answer")).getInt64("prizeValue");
    // Held to the counter's range, such a prize would pay some two billion chips for a broken answer.
    if (prize > std::numeric_limits<int>::max()) {
        log::warning("The reward server's prize of {} is beyond any real one", prize);
        return;
    }
    const int total = static_cast<int>(prize);
    // The server's figure is a running total, so just the difference is paid: with 300 paid, a
    // total of 500 earns 200, and 500 once more earns nothing. A negative stored count is taken as
    // 0, or it would raise the payment.
    const int paid = std::max(getRewardCount(), 0);
    if (total <= paid)
        return;

    const int earned = total - paid;
    SNSFunction_showAlert(fmt::format("You have earned {} {} by email.", earned, "Gleanor Slot Chips"),
                          "Congratulations!", "OK", "", false);
    // Record the claim first: the grant saves, and a restart in between would pay it twice.
    setRewardCount(total);
    GameConfig::addGameResource(getRewardType(), earned);
}

std::optional<std::string> CSendingioSystem::getSIStatus() const
{
    const Value& status = m_save.get("status");
    return status.isString() ? std::optional(status.asString()) : std::nullopt;
}

// A missing status compares unequal to the text, so it counts as unconfirmed.
bool CSendingioSystem::isUserConfirmed() const { return getSIStatus() == "confirmed"; }

int CSendingioSystem::getRewardCount() const { return m_save.getInt("rewardCount"); }

void CSendingioSystem::setRewardCount(int count) { m_save.setInt("rewardCount", count); }

std::string CSendingioSystem::getSIPublisherID() { return serviceSettings::rewardPublisherID(); }

std::string CSendingioSystem::getSIAppID() { return serviceSettings::rewardAppID(); }

std::string CSendingioSystem::getSignUpURL()
{
    const std::string network = serviceSettings::rewardNetwork();
    if (network.empty())
        return {};
    return fmt::format("{}/mobile-signup?publisherappid={}&idfa={}&publisher_user_id={}", network,
                       escapeUrl(serviceSettings::rewardAppNumber()), escapeUrl(SNSFunction_getIDFA()),
                       escapeUrl(playerID()));
}
