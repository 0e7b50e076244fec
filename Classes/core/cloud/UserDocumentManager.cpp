// The sync, and the dialogs that it shares with the account's flows.

#include "core/cloud/UserDocumentManager.h"

#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "core/cloud/CloudSave.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {
std::string localized(std::string_view key) { return CGameConfig::getLocalizedString(key); }

/// `level` is " level 12" or empty.
std::string replaceMessage(UserDocumentManager::ReplaceMode mode, std::string_view owner, std::string_view level)
{
    // The level brings its own leading space, so an empty one leaves no gap: owner "Ann" with "
    // level 12" reads "Ann's level 12 save file". Without an owner both texts leave the level out.
    switch (mode) {
    case UserDocumentManager::ReplaceMode::Choice:
        if (owner.empty())
            return "A save file for this account already exists, would you like to replace the local file? "
                   "The game will close if you select \"load\".";
        return fmt::format("Do you want to load {}'s{} save file? Warning: progress in the current game will be lost. "
                           "The game will close if you select \"load\".",
                           owner, level);
    case UserDocumentManager::ReplaceMode::Notice:
        return fmt::format("We found a different{} save file, you need to restart the game.",
                           owner.empty() ? "" : level);
    }
    return {};
}
} // namespace

UserDocumentManager* UserDocumentManager::getInstance() { return &immortal<UserDocumentManager>(); }

void UserDocumentManager::setConfig(std::string_view appId, std::string_view loginType, int documentVersion,
                                    UserDocumentManagerDelegate* delegate)
{
    m_appId = appId;
    m_loginType = loginType;
    m_documentVersion = documentVersion;
    m_delegate = delegate;
    m_account.readFromLocal();
    m_configured = true;
}

// A refusal returns at once and never calls the callback. A started run goes through the login if
// one is needed, the query and the upload, each step carrying a copy of the run, and ends in
// syncFinished.
int UserDocumentManager::beginSyncWithServer(AnswerCallback callback, std::string_view userId, bool showDialogs,
                                             bool enableSync, bool checker, int /*unused*/)
{
    if (!m_configured)
        return kRefused;
    // Sticky: after one call with true, later calls with false pass the check below too.
    _hasCallBeginSync |= enableSync;
    if (!_hasCallBeginSync) {
        log::info("_hasCallBeginSync must ture first time call.");
        return kRefused;
    }
    if (m_syncing) {
        log::info("is sync game data...");
        return kRefused;
    }

    m_syncing = true;
    const Sync run{std::move(callback), showDialogs};
    const bool anonymous = userId.empty();
    // The stored token serves when the caller names no user, or the user whose id the account
    // already has. With "41" on the account, a sync for "42" logs in. Without a token, an unnamed
    // user logs in with empty type, id and password.
    if (!m_account.getToken().empty() && (anonymous || userId == m_account.uuidOfType(m_loginType)))
        queryServerCopy(run);
    else
        login(m_appId, anonymous ? "" : m_loginType, userId, anonymous ? "" : passwordOf(userId), checker,
              std::bind_front(&UserDocumentManager::onSyncLogin, this, run));
    return kStarted;
}

void UserDocumentManager::onSyncLogin(const Sync& run, int error, const Record& answer)
{
    if (error) {
        log::info("login failed..");
        return syncFinished(error, answer, run.callback);
    }
    // A refusal reaches the caller as error 0, so the callback must read the answer's code to tell
    // it from success.
    switch (codeOf(answer)) {
    // Adopted before the query, which relies on the account's token.
    case kSaveServerOk: adoptAccount(answer); return queryServerCopy(run);
    case kSaveServerInvalidToken:
        if (run.showDialogs)
            showInvalidateTokenTip({});
        else
            log::warning("Invalidate user token");
        break;
    case kSaveServerInvalidPassword: log::warning("Invalidate password ..."); break;
    case kSaveServerDailyLimit:
        if (run.showDialogs)
            showError(kDailyLimitText, Translation::None);
        else
            log::warning("{}", kDailyLimitText);
        break;
    default: break;
    }
    syncFinished(0, answer, run.callback);
}

void UserDocumentManager::queryServerCopy(const Sync& run)
{
    // The token alone names the account.
    query("", "", kDataKey, std::bind_front(&UserDocumentManager::onServerCopy, this, run));
}

// The fetched copy serves only the version check: at version 3, a stored 4 ends the run, while a
// stored 3 or 0 goes on to the upload. Version 0 on this side turns the check off. Which save is
// newer is settled later, by the counters in onUploaded.
void UserDocumentManager::onServerCopy(const Sync& run, int error, const Record& answer)
{
    if (error || codeOf(answer) != kSaveServerOk)
        return syncFinished(error, answer, run.callback);

    // What a later version of the game wrote is neither read nor overwritten.
    if (m_documentVersion != 0 && getDocumentVersion(answer.getString("val")) > m_documentVersion)
        return syncFinished(0, answer, run.callback);
    syncData(run.callback, run.showDialogs);
}

void UserDocumentManager::syncData(AnswerCallback callback, bool showDialogs, bool /*unused*/)
{
    if (m_documentVersion != 0)
        SNSFunction_setExtraInfo("document_version", std::to_string(m_documentVersion));
    const std::string value = getGameDataString();
    const int stored = getCnt();
    // A count of 0 is sent as 1, any other as it is. The number sent is bound to the answer's
    // handler, so the comparison there holds even if the host's counter moves meanwhile.
    const int counter = stored == 0 ? 1 : stored;
    sync(counter, kDataKey, value,
         std::bind_front(&UserDocumentManager::onUploaded, this, Sync{std::move(callback), showDialogs}, counter));
}

void UserDocumentManager::onUploaded(const Sync& run, int counter, int error, const Record& answer)
{
    if (error) {
        log::info("synchronizate data failed ...");
        return syncFinished(error, {}, run.callback);
    }
    if (codeOf(answer) != kSaveServerOk)
        return syncFinished(0, answer, run.callback);

    const int serverCounter = answer.getInt("cas");
    // Strictly greater, and only if "cas" is a JSON number: after sending 7, an answer of 9 puts
    // the server ahead, while 7 keeps the local save.
    const bool serverIsAhead = answer.get("cas").isNumber() && serverCounter > counter;
    const std::optional<std::string> value = serverIsAhead ? saveIn(answer) : std::nullopt;
    if (value && run.showDialogs) {
        // The run stays open until the player answers, so m_syncing refuses other syncs meanwhile.
        // The lambda copies what it needs, because run and value may be gone by then.
        showReplaceLocalDocumentMessageBox(*value, ReplaceMode::Notice, [=, this](int, std::string_view) {
            takeServerSave(*value, serverCounter);
            SNSFunction_exitGame();
            syncFinished(0, {}, run.callback);
        });
        return;
    }
    // Without dialogs the save is swapped in with no notice and no exit.
    if (value)
        takeServerSave(*value, serverCounter);
    syncFinished(0, {}, run.callback);
}

std::optional<std::string> UserDocumentManager::saveIn(const Record& answer)
{
    // Callers write the result over the local save, so an empty value, or one that CloudSave finds
    // unusable, must yield nothing here.
    const std::string& value = answer.get("val").asString();
    if (value.empty() || !CloudSave(value).isUsable())
        return std::nullopt;
    return value;
}

void UserDocumentManager::takeServerSave(std::string_view value, int counter) const
{
    saveGameData(value);
    loadGameData();
    // Taking over the server's count makes the next sync send that number, so the same save does
    // not count as ahead again.
    SNSFunction_setCnt(counter);
    log::info("save data .. and reload ...");
}

void UserDocumentManager::syncFinished(int error, const Record& answer, const AnswerCallback& callback)
{
    // Cleared before the callback, which may then start another sync without being refused. A run
    // that ended without coming here would leave later syncs refused.
    m_syncing = false;
    if (callback)
        callback(error, answer);
}

void UserDocumentManager::showMessageBox(std::string_view title, std::string_view message, std::string_view button1,
                                         std::string_view button2, bool withTextField, AlertCallback callback)
{
    m_alertCallback = std::move(callback);
    m_awaitingAnswer = true;
    SNSFunction_showAlert(message, title, button1, button2, withTextField);
}

void UserDocumentManager::onAlertAnswered(int button, std::string_view text)
{
    // Cleared first, because a callback that shows another alert sets the flag again, and clearing
    // it afterwards would lose that.
    m_awaitingAnswer = false;
    // Called through a copy: it may show the next alert, which replaces it.
    if (const AlertCallback callback = m_alertCallback)
        callback(button, text);
}

void UserDocumentManager::showError(std::string_view message, Translation translation)
{
    if (translation == Translation::None)
        showMessageBox("Error", message, "OK", "", false, {});
    else
        showMessageBox(localized("Error"), localized(message), localized("OK"), "", false, {});
}

void UserDocumentManager::showInvalidateTokenTip(AnswerCallback callback)
{
    // With an id of the configured login type on the account, a new sync runs for that id; without
    // one the player is asked for the serial number. On NO nothing runs, not even the callback.
    const auto onAnswer = [this, callback = std::move(callback)](int button, std::string_view) {
        if (button != kFirstButton)
            return;
        if (const std::string userId = m_account.uuidOfType(m_loginType); !userId.empty())
            beginSyncWithServer(callback, userId, true, true, false);
        else
            restoreDocument(callback);
    };
    showMessageBox(
        "", localized("Invalid user token. You must login again to activate the token. Do you want to login now?"),
        localized("YES"), localized("NO"), false, onAnswer);
}

void UserDocumentManager::showReplaceLocalDocumentMessageBox(std::string_view value, ReplaceMode mode,
                                                             AlertCallback callback)
{
    const CloudSave save(value);
    const std::string saveText = save.getSaveText();
    // Stays -1 without a delegate or a save text, and the message then names no level. A level of
    // 0 is still shown.
    const int level = m_delegate && !saveText.empty() ? m_delegate->parseGameLevelByGameData(saveText) : -1;
    const std::string message = replaceMessage(mode, save.getOwner(), level < 0 ? "" : fmt::format(" level {}", level));
    if (mode == ReplaceMode::Choice)
        showMessageBox(localized("Load Progress?"), message, localized("Load"), localized("Cancel"), false,
                       std::move(callback));
    else
        showMessageBox(localized("Load Progress!"), message, localized("OK"), "", false, std::move(callback));
}

int UserDocumentManager::getCnt() const { return SNSFunction_getCnt(); }

std::string UserDocumentManager::getGameDataString() const { return SNSFunction_getGameDataString(); }

void UserDocumentManager::saveGameData(std::string_view text) const { SNSFunction_saveGameData(text); }

void UserDocumentManager::loadGameData() const { SNSFunction_loadGameData(); }
