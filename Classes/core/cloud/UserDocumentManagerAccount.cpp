// The account: binding an identity to it, its serial number, and changing to another.

#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "core/cloud/UserDocumentManager.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {
constexpr int kNothingEntered = -1;

constexpr std::string_view kNoConnectionText = "Failed to connect to server, please check your connection.";
constexpr std::string_view kRestoreFailedText = "Failed to retrieve data, please try again.";

std::string localized(std::string_view key) { return CGameConfig::getLocalizedString(key); }

/// The name travels with the save, so that another device can say whose save it has found.
void rememberUserName(std::string_view name)
{
    if (name.empty())
        return;
    // Encoded so that a name with any characters is plain ASCII in the extra info, then saved at
    // once so that the next upload can carry it.
    SNSFunction_setExtraInfo("sns_user_name", SaveServerClient::strToBase64(name));
    SNSFunction_saveGameData();
    log::info("{} saved to extra info ...", name);
}

DocumentInfo accountIn(const Record& answer)
{
    // Starts from an empty record, so a server's answer can be examined or used for a request
    // while m_account stays as it is.
    DocumentInfo account;
    SaveServerClient::dictToDocumentInfo(answer, account);
    return account;
}
} // namespace

int UserDocumentManager::bindSNSId(std::string_view snsUserId, std::string_view snsUserName, AnswerCallback callback)
{
    if (!m_configured)
        return kRefused;
    // An identity that is already on the account needs no request, but its display name is still
    // recorded. The caller gets kRefused and no callback.
    if (!snsUserId.empty() && snsUserId == m_account.uuidOfType(m_loginType)) {
        rememberUserName(snsUserName);
        log::info("Document has been bound.");
        return kRefused;
    }
    if (m_binding)
        return kRefused;

    m_binding = true;
    // The ids are copied into strings because the answers come in later frames, when the caller's
    // text may be gone. The binding is handed along from step to step, and m_binding stays set
    // until bindFinished.
    const Binding binding{std::string(snsUserId), std::string(snsUserName), std::move(callback)};
    bind(m_loginType, snsUserId, passwordOf(snsUserId), true,
         std::bind_front(&UserDocumentManager::onBindAnswer, this, binding));
    return kStarted;
}

void UserDocumentManager::onBindAnswer(const Binding& binding, int error, const Record& answer)
{
    if (error)
        return bindFinished(binding, error, answer);
    // Only kSaveServerAuthBound keeps the binding going. The other codes end it with error 0, so
    // the caller has to read the code in the answer.
    switch (codeOf(answer)) {
    case kSaveServerOk:
        adoptAccount(answer);
        rememberUserName(binding.userName);
        log::info("bind success ...");
        break;
    case kSaveServerAuthBound:
        // The identity has an account already. Log in to it, to offer its save.
        return login(m_appId, m_loginType, binding.userId, passwordOf(binding.userId), 0,
                     std::bind_front(&UserDocumentManager::onBindLogin, this, binding));
    case kSaveServerInvalidToken: showInvalidateTokenTip({}); break;
    case kSaveServerInvalidPassword: log::warning("Invalid Password."); break;
    case kSaveServerDataBound: log::warning("Current document is bound, binding failed."); break;
    default: break;
    }
    bindFinished(binding, 0, answer);
}

void UserDocumentManager::onBindLogin(const Binding& binding, int error, const Record& answer)
{
    if (error)
        return bindFinished(binding, error, answer);
    switch (codeOf(answer)) {
    case kSaveServerOk:
        // A login to the same document leaves nothing to choose, so the binding just ends. For
        // another document the save is read first, and the login's answer is bound along, as that
        // account is adopted only if the player picks Load.
        if (accountIn(answer).getDocumentId() != m_account.getDocumentId())
            return readSaveOf(answer, std::bind_front(&UserDocumentManager::onOtherAccountSave, this, binding, answer));
        break;
    case kSaveServerInvalidToken: showInvalidateTokenTip({}); break;
    case kSaveServerInvalidPassword: log::warning("Invalidate password ..."); break;
    case kSaveServerDailyLimit: showError(kDailyLimitText); break;
    default: break;
    }
    bindFinished(binding, 0, answer);
}

void UserDocumentManager::onOtherAccountSave(const Binding& binding, const Record& account, int error,
                                             const Record& answer)
{
    if (error)
        log::warning("synchronizate data failed ..");
    const std::optional<std::string> value = saveIn(answer);
    // Without a usable save and a numeric counter there is nothing to offer: the binding ends, and
    // the local save and account stay as they were.
    if (error || codeOf(answer) != kSaveServerOk || !answer.get("cas").isNumber() || !value)
        return bindFinished(binding, error, answer);

    showReplaceLocalDocumentMessageBox(*value, ReplaceMode::Choice, [=, this](int button, std::string_view) {
        // The caller hears the button in place of an error, 1 for Load, and hears it before the
        // switch, which closes the game.
        bindFinished(binding, button, account);
        if (button == kFirstButton)
            switchToAccount(account, *value, "save data .. and exit..");
    });
}

void UserDocumentManager::bindFinished(const Binding& binding, int error, const Record& answer)
{
    // Cleared before the callback, so that it may start a new binding.
    m_binding = false;
    if (binding.callback)
        binding.callback(error, answer);
}

// kStarted means only that the dialog was asked for. Cancel ends it without calling the callback;
// an empty entry reports -1 and sends nothing.
int UserDocumentManager::restoreDocument(AnswerCallback callback)
{
    if (!m_configured)
        return kRefused;
    const AnswerCallback tellCaller = [callback = std::move(callback)](int error, const Record& answer) {
        if (callback)
            callback(error, answer);
    };
    const auto onEntered = [this, tellCaller](int button, std::string_view passport) {
        if (button != kFirstButton)
            return;
        if (passport.empty())
            return tellCaller(kNothingEntered, {});
        // While the dialog was open, m_awaitingAnswer made mayAskPlayer true; from here to the
        // server's answer this flag does.
        m_restoring = true;
        restore(m_appId, passport, [this, tellCaller](int error, const Record& answer) {
            m_restoring = false;
            // Runs before the caller is told, so a refusal's alert has already been requested. On
            // success it has merely asked for the save: the callback does not wait for that save
            // to arrive.
            onRestoreAnswer(error, answer);
            tellCaller(error, answer);
        });
    };
    showMessageBox(localized("Please enter your Serial Number:"), "", localized("Get"), localized("Cancel"), true,
                   onEntered);
    return kStarted;
}

void UserDocumentManager::onRestoreAnswer(int error, const Record& answer)
{
    if (error)
        return showError(error == kNoAnswer || error == kNothingEntered ? kNoConnectionText : "Server error.");
    switch (codeOf(answer)) {
    // The account is not adopted yet. It is bound to the next step until its save has proved
    // usable and the player has answered the alert.
    case kSaveServerOk: return readSaveOf(answer, std::bind_front(&UserDocumentManager::onRestoredSave, this, answer));
    case kSaveServerInvalidToken: return showInvalidateTokenTip({});
    case kSaveServerInvalidPassport: return showError("Invalid Serial-Number.");
    case kSaveServerDailyLimit: return showError(kDailyLimitText);
    case kSaveServerDeviceLimit: return showError("You have logined 2 devices, can't login again.");
    default: return showError(kRestoreFailedText);
    }
}

void UserDocumentManager::onRestoredSave(const Record& account, int error, const Record& answer)
{
    // These messages are shown as they stand, untranslated.
    if (error)
        return showError(kNoConnectionText, Translation::None);
    if (codeOf(answer) == kSaveServerInvalidToken)
        return showInvalidateTokenTip({});
    if (codeOf(answer) != kSaveServerOk)
        return showError(kRestoreFailedText, Translation::None);

    log::info("success restore game document data ...");
    // An unusable save gets the same message as an empty one, and in both cases the account stays
    // unadopted.
    const std::optional<std::string> value = saveIn(answer);
    if (!value)
        return showError("Game data is empty.", Translation::None);
    showMessageBox(
        "You need to restart the game. Click OK to close the game.", "", "OK", "", false,
        [=, this](int, std::string_view) { switchToAccount(account, *value, "save data .. and load data ..."); });
}

void UserDocumentManager::readSaveOf(const Record& account, AnswerCallback callback)
{
    // The server takes an upload of nothing as a read.
    sync(1, kDataKey, "", accountIn(account), std::move(callback));
}

void UserDocumentManager::adoptAccount(const Record& answer)
{
    dictToDocumentInfo(answer, m_account);
    // Stored on the device at once, where setConfig reads it back at the next start.
    m_account.saveToLocal();
}

void UserDocumentManager::switchToAccount(const Record& account, std::string_view value, std::string_view logLine)
{
    // Account and save are both replaced before the exit, so that the next start finds the two
    // belonging together.
    adoptAccount(account);
    saveGameData(value);
    loadGameData();
    log::info("{}", logLine);
    SNSFunction_exitGame();
}

void UserDocumentManager::showPassportMessageBox()
{
    if (!m_configured)
        return;
    // Passing enableSync as true makes this an enabling call as well, so later syncs that pass
    // false get past that check.
    if (m_account.getToken().empty()) {
        // There is no serial number yet; a sync gets the device an account.
        beginSyncWithServer({}, "", true, true, false);
        return;
    }

    const std::string passport = m_account.getPassport();
    const std::string message =
        fmt::format("{}{} {}", localized("Here is your Serial Number:"), localized(passport),
                    localized("You will need it to access your save file so please remember it. "
                              "Click the button to have this number sent to your email."));
    // The number is copied into the lambda, since the player may answer after this method has
    // returned.
    const auto onAnswer = [passport](int button, std::string_view) {
        if (button == kFirstButton)
            SNSFunction_sendEmail("", SNSFunction_getSystemInfoString("kGameName") + " Serial-Number",
                                  "Here is your Serial Number:" + passport +
                                      " You will need it to access your save file so please remember it. ");
    };
    showMessageBox(localized("Serial-Number"), message, localized("Send Email"), localized("Cancel"), false, onAnswer);
}

int UserDocumentManager::resetDocument(AnswerCallback callback)
{
    if (!m_configured)
        return kRefused;
    // Sent as the account being reset. Only an accepted reset replaces it, and does so before the
    // callback runs, so the caller finds the new one in place. The local save is not touched here,
    // and the callback hears failures too.
    postRequest("auth/reset", {}, m_account, [this, callback = std::move(callback)](int error, const Record& answer) {
        if (!error && codeOf(answer) == kSaveServerOk)
            adoptAccount(answer);
        if (callback)
            callback(error, answer);
    });
    return kStarted;
}
