#pragma once

#include "core/Record.h"

#include <optional>

/// Chips for signing up with the e-mail reward network. The network says whether the player has confirmed, and the
/// game's server keeps a running total of the prizes; "nsendingio" keeps the status and how much has been paid.
class CSendingioSystem {
public:
    static CSendingioSystem* getInstance();

    void updateSavedDict(Record save) { setSavedDict(std::move(save)); }
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    // Each sends one request, unless its last one is still unanswered or no address is set.
    void checkUserStatus();
    void checkRewards();

    std::optional<std::string> getSIStatus() const;
    bool isUserConfirmed() const;

    /// The host's code for chips.
    static constexpr int getRewardType() { return 1; }
    int getRewardCount() const;
    void setRewardCount(int count);

    static std::string getSIPublisherID();
    static std::string getSIAppID();

    /// The address of the sign-up page; empty when no network is set.
    static std::string getSignUpURL();

private:
    using AnswerHandler = void (CSendingioSystem::*)(std::string_view body);

    void ask(std::string url, bool& isUnderWay, AnswerHandler handler);
    void onUserStatus(std::string_view body);
    void onRewards(std::string_view body);

    Record m_save;
    bool m_isCheckingRewards = false;
    bool m_isCheckingStatus = false;
};
