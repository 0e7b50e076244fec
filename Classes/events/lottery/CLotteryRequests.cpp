#include "events/lottery/CLotteryRequests.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/Record.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServerProxy.h"
#include "engine/base/NotificationCenter.h"
#include "events/lottery/CLotterySystem.h"

#include <algorithm>

using namespace engine;
using namespace lottery_answers;

CLotteryRequests* CLotteryRequests::config()
{
    static CLotteryRequests* requests = new CLotteryRequests();
    return requests;
}

CLotteryRequests::CLotteryRequests()
{
    NotificationCenter& centre = notifications();
    centre.addObserver(this, "kGetLotteryInfoSucceed", &CLotteryRequests::onAwardLevelsAnswer);
    centre.addObserver(this, "kGetLotteryInfoFailed", [this] { onAwardLevelsAnswer({}); });
    centre.addObserver(this, "kDoLotterySucceed", &CLotteryRequests::onDrawAnswer);
    centre.addObserver(this, "kDoLotteryFailed", [this] {
        if (end(kDraw))
            tell([](Listener& listener) { listener.onDrawn(std::nullopt); });
    });
    centre.addObserver(this, "kGetLotteryAwardListSucceed", &CLotteryRequests::onAwardsAnswer);
    centre.addObserver(this, "kGetLotteryAwardListFailed", [this] { onAwardsAnswer({}); });
    centre.addObserver(this, "kRemoveLotteryAwardSucceed", &CLotteryRequests::onRemovalAnswer);
    centre.addObserver(this, "kRemoveLotteryAwardFailed", [this] { onRemovalAnswer({}); });
    centre.addObserver(this, "kDownloadFileSucceed", &CLotteryRequests::onPictureAnswer);
    centre.addObserver(this, "kDownloadFileFailed", [this] { onPictureAnswer({}); });
}

void CLotteryRequests::addListener(Listener* listener)
{
    if (std::ranges::find(m_listeners, listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CLotteryRequests::removeListener(Listener* listener) { std::erase(m_listeners, listener); }

bool CLotteryRequests::isWaiting(Request request) const
{
    return m_unanswered[request] > 0 && CGameConfig::getCurrentTime() - m_sentAt[request] < kLostSeconds;
}

bool CLotteryRequests::isBusy() const
{
    for (const Request request : {kLevels, kDraw, kAwards, kRemoval})
        if (isWaiting(request) && !m_quiet[request])
            return true;
    return false;
}

template <class Event>
void CLotteryRequests::tell(Event event)
{
    // A listener may close its screen, and so leave the list, while it is told.
    for (Listener* listener : std::vector(m_listeners))
        if (std::ranges::find(m_listeners, listener) != m_listeners.end())
            event(*listener);
}

void CLotteryRequests::begin(Request request, bool quiet)
{
    ++m_unanswered[request];
    m_sentAt[request] = CGameConfig::getCurrentTime();
    m_quiet[request] = quiet;
    if (request != kPicture && !quiet)
        SNSFunction_showInGameLoadingView();
}

bool CLotteryRequests::end(Request request)
{
    if (m_unanswered[request] == 0)
        return false;
    --m_unanswered[request];
    m_quiet[request] = false;
    // Also after a request that was given up: the indicator must not outlast every answer.
    if (request != kPicture && !isBusy())
        SNSFunction_hideInGameLoadingView();
    return true;
}

int CLotteryRequests::requestAwardLevels()
{
    if (isWaiting(kLevels))
        return m_levelsAsked;
    begin(kLevels);
    ServerProxy_getLotteryInfo();
    return ++m_levelsAsked;
}

bool CLotteryRequests::requestDraw(std::string_view userId, std::string_view facebookUid)
{
    // Even one given up: each draw that the server makes is paid with the one ticket that its answer spends.
    if (m_unanswered[kDraw] > 0)
        return false;
    begin(kDraw);
    ServerProxy_doLottery(userId, facebookUid);
    return true;
}

bool CLotteryRequests::requestAwards(std::string_view userId)
{
    if (isWaiting(kAwards)) {
        // A list asked for in the background is now awaited on screen.
        if (m_quiet[kAwards]) {
            m_quiet[kAwards] = false;
            SNSFunction_showInGameLoadingView();
        }
        return false;
    }
    askForAwards(userId, /*quiet*/ false);
    return true;
}

void CLotteryRequests::askForAwards(std::string_view userId, bool quiet)
{
    // The answer to a list given up would be taken for this one: it keeps what that list could not tell either.
    if (m_unanswered[kAwards] == 0)
        m_removalsBeforeList.clear();
    for (const Removal& removal : m_removals)
        m_removalsBeforeList.push_back(removal.award.id);
    m_awardsUser = userId;
    begin(kAwards, quiet);
    ServerProxy_getLotteryAwardList(userId);
}

bool CLotteryRequests::requestRemoval(std::string_view userId, const Award& award, bool exchange)
{
    // Even after it was given up, an award's removal is the only one: two confirmations would pay it twice.
    if (isWaiting(kRemoval) || isRemovalUnderWay(award.id))
        return false;
    m_removals.push_back({.award = award, .exchange = exchange, .number = ++m_removalsAsked});
    std::erase(m_releasedRemovals, award.id);
    if (exchange && (award.type == AwardType::Chips || award.type == AwardType::Gems)) {
        CLotterySystem::config()->addPendingExchange({.awardId = award.id,
                                                      .gems = award.type == AwardType::Gems,
                                                      .amount = std::max<int64_t>(0, std::atoll(award.content.c_str())),
                                                      .userId = std::string(userId)});
        CGameData::saveGameData();
    }
    begin(kRemoval);
    ServerProxy_removeLotteryAward(userId, std::to_string(award.id));
    return true;
}

bool CLotteryRequests::requestPicture(std::string_view url, std::string_view fileName)
{
    if (isWaiting(kPicture))
        return false;
    begin(kPicture);
    ServerProxy_downloadFile(url, fileName);
    return true;
}

void CLotteryRequests::onAwardLevelsAnswer(const Value& answer)
{
    m_levelsAnswer = end(kLevels) ? ++m_levelsAnswered : 0;
    const std::optional<std::vector<AwardLevel>> levels = readAwardLevels(answer);
    tell([&](Listener& listener) { listener.onAwardLevels(levels); });
    m_levelsAnswer = 0;
}

void CLotteryRequests::onDrawAnswer(const Value& answer)
{
    // Only the answer to a draw that was asked for spends a ticket.
    if (!end(kDraw))
        return;
    // An answer that names no level is no draw: there is nothing to show or to refuse.
    if (!Record(answer).has("awardlevel"))
        return;
    const std::optional<int> level = readWonLevel(answer);
    if (!level) {
        tell([](Listener& listener) { listener.onDrawRefused(); });
        return;
    }
    // A save that arrived meanwhile may have taken the ticket: a draw that spends none wins nothing.
    if (!CLotterySystem::config()->changeTickets(-1)) {
        tell([](Listener& listener) { listener.onDrawRefused(); });
        return;
    }
    CGameData::saveGameData();
    tell([&](Listener& listener) { listener.onDrawn(level); });
}

void CLotteryRequests::onAwardsAnswer(const Value& answer)
{
    const bool asked = end(kAwards);
    const std::optional<std::vector<Award>> awards = readAwards(answer);
    if (asked && awards)
        settleExchanges(m_awardsUser, *awards);
    tell([&](Listener& listener) { listener.onAwards(awards); });
}

void CLotteryRequests::onRemovalAnswer(const Value& answer)
{
    const std::optional<int64_t> removed = readRemovedAwardId(answer);
    const auto own = std::ranges::find_if(
        m_removals, [&](const Removal& removal) { return removed && removal.award.id == *removed; });
    const bool released = removed && std::ranges::find(m_releasedRemovals, *removed) != m_releasedRemovals.end();
    AwardType paid = AwardType::Unknown;
    if (own != m_removals.end() || released) {
        paid = settleConfirmation(*removed, own);
    } else {
        // A confirmation that comes again answers no other request.
        if (removed && std::ranges::find(m_confirmedRemovals, *removed) != m_confirmedRemovals.end())
            return;
        // An answer that names no award asked for is taken for the oldest request unanswered, and pays nothing. That
        // award's exchange stays pending: the server may have removed it all the same, and its own confirmation, or
        // the next awards list, will tell.
        const auto oldest = firstUnanswered(m_removalsAsked);
        if (oldest == m_removals.end())
            return;
        oldest->answeredUpTo = m_removalsAsked;
        end(kRemoval);
    }
    releaseAnsweredRemovals();
    tell([&](Listener& listener) { listener.onRemoved(removed, paid); });
}

AwardType CLotteryRequests::settleConfirmation(int64_t awardId, std::vector<Removal>::iterator own)
{
    m_confirmedRemovals.push_back(awardId);
    std::erase(m_releasedRemovals, awardId);
    std::optional<Removal> request;
    if (own != m_removals.end()) {
        request = *own;
        m_removals.erase(own);
    }
    if (request && !request->answeredUpTo) {
        end(kRemoval);
    } else if (request) {
        // The answer that was taken for this request belonged to another, asked for before that answer came.
        if (const auto other = firstUnanswered(*request->answeredUpTo); other != m_removals.end()) {
            other->answeredUpTo = request->answeredUpTo;
            end(kRemoval);
        }
    }
    // The exchange asked for now, or one still pending from an earlier request for the award, pays once.
    CLotterySystem& lottery = *CLotterySystem::config();
    AwardType paid = AwardType::Unknown;
    if (request && request->exchange) {
        paid = pay(request->award);
    } else {
        for (const CLotterySystem::PendingExchange& exchange : lottery.getPendingExchanges())
            if (exchange.awardId == awardId)
                paid = pay(pendingAward(exchange));
    }
    if (lottery.removePendingExchange(awardId) || paid != AwardType::Unknown)
        CGameData::saveGameData();
    return paid;
}

std::vector<CLotteryRequests::Removal>::iterator CLotteryRequests::firstUnanswered(int64_t upTo)
{
    return std::ranges::find_if(
        m_removals, [&](const Removal& removal) { return !removal.answeredUpTo && removal.number <= upTo; });
}

void CLotteryRequests::releaseAnsweredRemovals()
{
    std::erase_if(m_removals, [&](const Removal& removal) {
        if (!removal.answeredUpTo || firstUnanswered(*removal.answeredUpTo) != m_removals.end())
            return false;
        m_releasedRemovals.push_back(removal.award.id);
        return true;
    });
}

void CLotteryRequests::onPictureAnswer(const Value& answer)
{
    end(kPicture);
    if (const std::optional<std::string> name = readDownloadedFileName(answer))
        tell([&](Listener& listener) { listener.onPictureStored(*name); });
    else
        tell([](Listener& listener) { listener.onPictureFailed(); });
}

AwardType CLotteryRequests::pay(const Award& award)
{
    const int64_t amount = std::max<int64_t>(0, std::atoll(award.content.c_str()));
    if (award.type == AwardType::Chips) {
        CGameData::data()->addCoinsAndCheckBet(amount);
        CGameConfig::updateCoins(true);
    } else if (award.type == AwardType::Gems) {
        CGameData::data()->addGems(amount);
        CGameConfig::updateGems(true);
    }
    return award.type == AwardType::Chips || award.type == AwardType::Gems ? award.type : AwardType::Unknown;
}

Award CLotteryRequests::pendingAward(const CLotterySystem::PendingExchange& exchange)
{
    return {.id = exchange.awardId,
            .type = exchange.gems ? AwardType::Gems : AwardType::Chips,
            .content = std::to_string(exchange.amount)};
}

bool CLotteryRequests::isRemovalUnderWay(int64_t awardId) const
{
    return std::ranges::any_of(m_removals, [&](const Removal& removal) { return removal.award.id == awardId; });
}

void CLotteryRequests::settleExchanges()
{
    if (isWaiting(kAwards))
        return;
    for (const CLotterySystem::PendingExchange& exchange : CLotterySystem::config()->getPendingExchanges()) {
        if (!isRemovalUnderWay(exchange.awardId)) {
            askForAwards(exchange.userId, /*quiet*/ true);
            return;
        }
    }
}

void CLotteryRequests::settleExchanges(std::string_view userId, const std::vector<Award>& awards)
{
    CLotterySystem& lottery = *CLotterySystem::config();
    bool settled = false;
    for (const CLotterySystem::PendingExchange& exchange : lottery.getPendingExchanges()) {
        if (exchange.userId != userId || isRemovalUnderWay(exchange.awardId) ||
            std::ranges::find(m_removalsBeforeList, exchange.awardId) != m_removalsBeforeList.end())
            continue;
        const bool stillListed =
            std::ranges::any_of(awards, [&](const Award& award) { return award.id == exchange.awardId; });
        if (!stillListed)
            pay(pendingAward(exchange));
        lottery.removePendingExchange(exchange.awardId);
        settled = true;
    }
    if (settled)
        CGameData::saveGameData();
}
