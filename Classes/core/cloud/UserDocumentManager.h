#pragma once

#include "core/cloud/SaveServerClient.h"

#include <optional>

/// Reads a save text for the dialogs. Both answer -1 when the text has no such value.
class UserDocumentManagerDelegate {
public:
    virtual ~UserDocumentManagerDelegate() = default;

    virtual int parseGameLevelByGameData(std::string_view saveText) = 0;
    virtual int parseGameGoldNumber(std::string_view saveText) = 0;
};

/// The cloud save: keeps the player's save in step with the save server, where the higher counter wins, and looks after
/// the account. Every change of save that the player confirms ends with the host closing the game.
class UserDocumentManager : public SaveServerClient {
public:
    /// Hears the button, of which the first is 1, and the text field's text.
    using AlertCallback = std::function<void(int button, std::string_view text)>;

    enum class ReplaceMode { Choice = 1, Notice = 2 };

    static constexpr int kStarted = 0;
    static constexpr int kRefused = -1;

    static UserDocumentManager* getInstance();

    void setConfig(std::string_view appId, std::string_view loginType, int documentVersion,
                   UserDocumentManagerDelegate* delegate);
    bool isConfigured() const { return m_configured; }

    // The sync

    /// Refused while another is under way, and until some call has passed `enableSync`.
    int beginSyncWithServer(AnswerCallback callback, std::string_view userId, bool showDialogs, bool enableSync,
                            bool checker, int unused = -1);
    void syncData(AnswerCallback callback, bool showDialogs, bool unused = false);
    /// From the start of a sync to its end, which may wait for the player's answer to one of its alerts.
    bool isSyncing() const { return m_syncing; }

    // The account

    int bindSNSId(std::string_view snsUserId, std::string_view snsUserName, AnswerCallback callback);
    int restoreDocument(AnswerCallback callback);
    void showPassportMessageBox();
    int resetDocument(AnswerCallback callback);

    // Dialogs

    /// Shows the host's alert. Its callback replaces the previous alert's.
    void showMessageBox(std::string_view title, std::string_view message, std::string_view button1,
                        std::string_view button2, bool withTextField, AlertCallback callback);
    void onAlertAnswered(int button, std::string_view text);
    /// While a question of its own is open, or a request under way may end in one: another alert in the meantime
    /// would take that one's place.
    bool mayAskPlayer() const { return m_syncing || m_binding || m_restoring || m_awaitingAnswer; }
    /// The host closed the alert without an answer to hand on.
    void onAlertDismissed() { m_awaitingAnswer = false; }
    void showInvalidateTokenTip(AnswerCallback callback);
    void showReplaceLocalDocumentMessageBox(std::string_view value, ReplaceMode mode, AlertCallback callback);
    void showLoginDialog(const AnswerCallback& /*callback*/) {}

    // The host's copy of the save

    int getCnt() const;
    std::string getGameDataString() const;
    void saveGameData(std::string_view text) const;
    void loadGameData() const;

private:
    static constexpr std::string_view kDataKey = "game_data";
    static constexpr int kFirstButton = 1;
    static constexpr std::string_view kDailyLimitText =
        "You have already logged in 3 times in one day, you can't login again.";

    struct Sync {
        AnswerCallback callback;
        bool showDialogs;
    };

    struct Binding {
        std::string userId;
        std::string userName;
        AnswerCallback callback;
    };

    /// An alert with nothing to choose.
    enum class Translation { Localized, None };
    void showError(std::string_view message, Translation translation = Translation::Localized);

    /// The "val" of an answer, if it holds a save.
    static std::optional<std::string> saveIn(const Record& answer);

    void onSyncLogin(const Sync& run, int error, const Record& answer);
    void queryServerCopy(const Sync& run);
    void onServerCopy(const Sync& run, int error, const Record& answer);
    void onUploaded(const Sync& run, int counter, int error, const Record& answer);
    void takeServerSave(std::string_view value, int counter) const;
    void syncFinished(int error, const Record& answer, const AnswerCallback& callback);

    void onBindAnswer(const Binding& binding, int error, const Record& answer);
    void onBindLogin(const Binding& binding, int error, const Record& answer);
    void onOtherAccountSave(const Binding& binding, const Record& account, int error, const Record& answer);
    void bindFinished(const Binding& binding, int error, const Record& answer);
    void onRestoreAnswer(int error, const Record& answer);
    void onRestoredSave(const Record& account, int error, const Record& answer);

    /// Asks for the save of the account in a server's answer, without adopting that account.
    void readSaveOf(const Record& account, AnswerCallback callback);
    void adoptAccount(const Record& answer);
    void switchToAccount(const Record& account, std::string_view value, std::string_view logLine);

    UserDocumentManagerDelegate* m_delegate = nullptr;
    AlertCallback m_alertCallback;
    int m_documentVersion = 0;
    bool m_configured = false;
    bool m_syncing = false;
    bool m_binding = false;
    bool m_restoring = false;
    bool m_awaitingAnswer = false;
    bool _hasCallBeginSync = false;
};
