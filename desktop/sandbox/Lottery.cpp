/*
 * Draws weighted prizes and keeps them as a list of awards in the profile, stored as JSON text.
 * Each change loads the whole record, alters it and stores it again before the game hears of
 * success, so no copy is held in memory between calls. Requests are answered through deferred
 * calls, after the handler has returned.
 */
#include "desktop/sandbox/Lottery.h"

#include "core/GameTypes.h"
#include "core/bridge/Natives.h"
#include "core/bridge/ServerProxyHelper.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"

using namespace engine;

namespace desktop::sandbox {

namespace {

constexpr std::string_view kAwardsKey = "lottery/awards";
constexpr std::string_view kListKey = "detailedinfo";
constexpr std::string_view kNotReal = "A sandbox prize: it is not real.";
constexpr std::string_view kClaimAddress = "https://example.com/";
constexpr int kSecondsToClaim = 30 * kSecondsPerDay;

enum PrizeType { kDescribed = 1, kChips = 4, kGems = 5 };

struct Prize {
    int level;
    int percent;
    PrizeType type;
    std::string_view name;
    std::string_view content;
};

// The percentages add up to 100, which drawPrize relies on; a change to one share needs a matching
// change elsewhere.
constexpr Prize kPrizes[] = {
    {1, 1, kDescribed, "Tractor (not real)", kNotReal},
    {2, 2, kDescribed, "Hamper (not real)", kNotReal},
    {3, 3, kGems, "50 Gems", "50"},
    {4, 4, kChips, "500,000 Chips", "500000"},
    {5, 6, kGems, "15 Gems", "15"},
    {6, 9, kChips, "150,000 Chips", "150000"},
    {7, 12, kGems, "5 Gems", "5"},
    {8, 16, kChips, "50,000 Chips", "50000"},
    {9, 21, kGems, "2 Gems", "2"},
    {10, 26, kChips, "20,000 Chips", "20000"},
};

// Takes each share off the roll until nothing is left. A roll of 8 becomes 7, 5, 2 and then -2, so
// it wins level 4, whose share covers the rolls 7 to 10.
const Prize& drawPrize(Random& random)
{
    int roll = random.between(1, 100);
    for (const Prize& prize : kPrizes) {
        roll -= prize.percent;
        if (roll <= 0)
            return prize;
    }
    // Reached only if the roll exceeds the sum of the shares.
    return *std::rbegin(kPrizes);
}

Record describe(const Prize& prize)
{
    Record entry = Record::create();
    entry.set("level", prize.level);
    entry.setString("name", prize.name);
    return entry;
}

void sendPrizes()
{
    Record answer = Record::create();
    for (const Prize& prize : kPrizes)
        answer.ensureArray("awardBaseInfo")->add(describe(prize).dictionary());
    natives::getLotteryInfoSucceedNative(json::print(answer.dictionary()));
}

} // namespace

Lottery::Lottery(Host& host) : m_host(host)
{
    HostMethods& methods = host.methods;
    methods.on(ServerProxyHelper_getLotteryInfo, [] { Host::later(sendPrizes); });
    methods.on(ServerProxyHelper_doLottery, [this](std::string_view userId, std::string_view facebookUid) {
        // Like the real one, it draws only for a player with an account who has logged in.
        if (userId.empty() || facebookUid.empty())
            return Host::later([] { natives::doLotteryFailedNative({}); });
        Host::later([this] { draw(); });
    });
    methods.on(ServerProxyHelper_getLotteryAwardList, [this] { Host::later([this] { sendAwards(); }); });
    methods.on(ServerProxyHelper_removeLotteryAward, [this](std::string_view /*userId*/, std::string_view awardId) {
        Host::later([this, id = std::string(awardId)] { remove(id); });
    });
}

void Lottery::draw()
{
    const Prize& prize = drawPrize(m_host.random);
    Record awards = loadAwards();
    // The counter is stored with the list and does not go down when an award is removed, so an id
    // is not used again: after award 3 is removed, the next one is 4.
    awards.addInt("lastId", 1);

    Record award = describe(prize);
    award.set("id", awards.getInt64("lastId"));
    award.set("type", static_cast<int>(prize.type));
    award.setString("content", prize.content);
    award.set("gettime", clock::nowSeconds());
    award.set("receivetimelimit", clock::nowSeconds() + kSecondsToClaim);
    award.setString("urlLink", kClaimAddress);
    // The list is there even for a first award, because loadAwards ensures it.
    awards.getArray(kListKey)->add(award.dictionary());
    storeAwards(awards);

    // Doubled braces are literal ones in the format, so level 4 gives {"awardlevel":4}.
    natives::doLotterySucceedNative(fmt::format(R"({{"awardlevel":{}}})", prize.level));
}

void Lottery::sendAwards() const { natives::getLotteryAwardListSucceedNative(json::print(loadAwards().dictionary())); }

void Lottery::remove(const std::string& awardId)
{
    const Record awards = loadAwards();
    Array* list = awards.getArray(kListKey);
    for (int i = 0; i < list->size(); ++i) {
        // Ids are compared as text, so an id that is no number simply matches nothing and ends in
        // the failure answer.
        if (const int64_t id = Record(list->get(i)).getInt64("id"); std::to_string(id) == awardId) {
            // The list is part of awards, so storing awards saves the removal. Returning at once
            // also avoids walking on over shifted indices.
            list->remove(i);
            storeAwards(awards);
            return natives::removeLotteryAwardSucceedNative(fmt::format(R"({{"awardid":"{}"}})", id));
        }
    }
    natives::removeLotteryAwardFailedNative({});
}

Record Lottery::loadAwards() const
{
    Record awards = json::parse(m_host.profile->get(kAwardsKey));
    // Text that yields no record, as before the first draw, starts an empty one.
    if (!awards)
        awards = Record::create();
    awards.ensureArray(kListKey);
    return awards;
}

void Lottery::storeAwards(const Record& awards) { m_host.profile->set(kAwardsKey, json::print(awards.dictionary())); }

} // namespace desktop::sandbox
