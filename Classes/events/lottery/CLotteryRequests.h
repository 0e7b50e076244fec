#pragma once

#include "events/lottery/LotteryAnswers.h"

#include <vector>

/// The prize lottery's requests to its server, one of each kind at a time, and what their answers mean for the player
/// whether or not the screen that asked is still open. The host's busy indicator is up while a request other than a
/// picture's download waits, and comes down with its answer, whatever that answer holds. A won draw spends its ticket
/// and an exchanged award pays, each once, on the answer itself; the open screens are told afterwards.
class CLotteryRequests {
public:
    enum Request { kLevels, kDraw, kAwards, kRemoval, kPicture, kRequestCount };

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

    bool isWaiting(Request request) const { return m_waiting[request]; }
    bool isBusy() const;

    /// Each answers false, and sends nothing, while a request of its kind waits. The award levels and the list are
    /// still answered to every listener then.
    bool requestAwardLevels();
    bool requestDraw(std::string_view userId, std::string_view facebookUid);
    bool requestAwards(std::string_view userId);
    /// With `exchange`, a chips or gems award pays when the server confirms that it is gone.
    bool requestRemoval(std::string_view userId, const lottery_answers::Award& award, bool exchange);
    bool requestPicture(std::string_view url, std::string_view fileName);

private:
    CLotteryRequests();

    void begin(Request request);
    void end(Request request);
    template <class Event>
    void tell(Event event);

    void onAwardLevelsAnswer(const engine::Value& answer);
    void onDrawAnswer(const engine::Value& answer);
    void onAwardsAnswer(const engine::Value& answer);
    void onRemovalAnswer(const engine::Value& answer);
    void onPictureAnswer(const engine::Value& answer);

    std::vector<Listener*> m_listeners;
    bool m_waiting[kRequestCount] = {};
    lottery_answers::Award m_removing;
    bool m_exchanging = false;
};
