#pragma once

#include "events/lottery/CLotterySystem.h"
#include "events/lottery/LotteryAnswers.h"

#include <vector>

/// The prize lottery's requests to its server, one of each kind at a time, and what their answers mean for the player
/// whether or not the screen that asked is still open. The host's busy indicator is up while a request other than a
/// picture's download waits, and comes down with its answer, whatever that answer holds. A won draw spends its ticket
/// and an exchanged award pays, each once, on the answer itself; the open screens are told afterwards. A request that
/// has had no answer for `kLostSeconds` no longer holds up the busy indicator, nor another of its kind, and its answer
/// still counts if it comes; but a draw, or the removal of an award, stays the only one of its kind until answered.
/// A removal's failure names no award: it is taken for the oldest removal unanswered, whose exchange stays to be paid
/// by that award's own confirmation, should it come after all.
class CLotteryRequests {
public:
    enum Request { kLevels, kDraw, kAwards, kRemoval, kPicture, kRequestCount };

    static constexpr int kLostSeconds = 30;

    /// What the open screens hear. A failed or unreadable answer gives nothing.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onAwardLevels(const std::optional<std::vector<lottery_answers::AwardLevel>>& /*levels*/) {}
        /// After the ticket was spent; nothing when the draw failed.
        virtual void onDrawn(std::optional<int> /*level*/) {}
        /// A draw whose answer gave no level from 1 to 10: no ticket was spent.
        virtual void onDrawRefused() {}
        virtual void onAwards(const std::optional<std::vector<lottery_answers::Award>>& /*awards*/) {}
        /// After an exchanged award has paid: `paid` is its type then, and otherwise `Unknown`.
        virtual void onRemoved(std::optional<int64_t> /*awardId*/, lottery_answers::AwardType /*paid*/) {}
        virtual void onPictureStored(const std::string& /*fileName*/) {}
        virtual void onPictureFailed() {}
    };

    /// Lives for the process.
    static CLotteryRequests* config();

    void addListener(Listener* listener);
    void removeListener(Listener* listener);

    /// Whether a request of that kind waits for its answer, and is not yet given up.
    bool isWaiting(Request request) const;
    bool isBusy() const;

    /// Each sends nothing while a request of its kind waits, or a draw or a removal of the same award is unanswered.
    /// The others then answer false; the award levels and the list are still answered to every listener. This one
    /// gives the number of the levels answer that the caller waits for: the answer to the request already out, or to
    /// the one sent now, since answers of a kind come in the order of their requests.
    int requestAwardLevels();
    /// While the levels are told: the number of that answer, 0 for one that nobody asked for.
    int getLevelsAnswer() const { return m_levelsAnswer; }
    bool requestDraw(std::string_view userId, std::string_view facebookUid);
    bool requestAwards(std::string_view userId);
    /// With `exchange`, a chips or gems award pays when the server confirms that it is gone. Until then it is pending
    /// in the save.
    bool requestRemoval(std::string_view userId, const lottery_answers::Award& award, bool exchange);
    bool requestPicture(std::string_view url, std::string_view fileName);

    /// Settles the exchanges pending from an earlier run, or whose answer said nothing of them: the next awards list of
    /// their user tells which went through. An award that is gone from it pays, one still listed stays to be
    /// exchanged again. Asks for that list, without the busy indicator, when none is on its way.
    void settleExchanges();

private:
    CLotteryRequests();

    void begin(Request request, bool quiet = false);
    /// False when no request of that kind was asked for.
    bool end(Request request);
    template <class Event>
    void tell(Event event);

    void onAwardLevelsAnswer(const engine::Value& answer);
    void onDrawAnswer(const engine::Value& answer);
    void onAwardsAnswer(const engine::Value& answer);
    void onRemovalAnswer(const engine::Value& answer);
    void onPictureAnswer(const engine::Value& answer);

    /// The type paid: `Unknown` for an award that is neither chips nor gems.
    static lottery_answers::AwardType pay(const lottery_answers::Award& award);
    static lottery_answers::Award pendingAward(const CLotterySystem::PendingExchange& exchange);
    bool isRemovalUnderWay(int64_t awardId) const;
    /// A removal that an answer naming no award was taken for is no longer under way once no other that this answer may
    /// have been for is left unanswered. Its own confirmation may still come, and pay.
    void releaseAnsweredRemovals();
    void askForAwards(std::string_view userId, bool quiet);
    /// Pays or forgets each pending exchange of that user not under way, by whether the list still holds its award.
    void settleExchanges(std::string_view userId, const std::vector<lottery_answers::Award>& awards);

    struct Removal {
        lottery_answers::Award award;
        bool exchange = false;
        /// Counts the removals asked for in this run.
        int64_t number = 0;
        /// Set when an answer that named no award was taken for this request: the number of the newest removal asked
        /// for by then. It may have been the answer to any of those still unanswered.
        std::optional<int64_t> answeredUpTo;
    };

    /// The oldest removal unanswered and numbered at most `upTo`, or the end.
    std::vector<Removal>::iterator firstUnanswered(int64_t upTo);
    /// Ends the request that the award's own confirmation answers, and pays what it is owed: the type paid.
    lottery_answers::AwardType settleConfirmation(int64_t awardId, std::vector<Removal>::iterator own);

    std::vector<Listener*> m_listeners;
    int m_unanswered[kRequestCount] = {};
    int64_t m_sentAt[kRequestCount] = {};
    /// Asked for by no one on screen: no busy indicator.
    bool m_quiet[kRequestCount] = {};
    std::string m_awardsUser;
    int m_levelsAsked = 0;
    int m_levelsAnswered = 0;
    int m_levelsAnswer = 0;
    /// Oldest first.
    std::vector<Removal> m_removals;
    int64_t m_removalsAsked = 0;
    /// Removals released by `releaseAnsweredRemovals` whose own confirmation has not come.
    std::vector<int64_t> m_releasedRemovals;
    /// The awards whose removal an answer has confirmed.
    std::vector<int64_t> m_confirmedRemovals;
    /// The awards whose removal was under way when the awards list on its way was asked for: that list cannot tell
    /// whether those removals went through.
    std::vector<int64_t> m_removalsBeforeList;
};
