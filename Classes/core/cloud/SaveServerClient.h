#pragma once

#include "core/cloud/DocumentInfo.h"

#include <functional>
#include <map>

namespace engine {
struct HttpResponse;
}

/// What the "ret" of a save server's answer means.
enum SaveServerCode {
    kSaveServerUnknownError = -1,
    kSaveServerOk = 0,
    kSaveServerInvalidToken = 1,
    kSaveServerInvalidPassword = 2,
    kSaveServerInvalidPassport = 3,
    kSaveServerAuthBound = 5,
    kSaveServerDataBound = 6,
    kSaveServerDailyLimit = 7,
    kSaveServerInvalidSignature = 8,
    kSaveServerDeviceLimit = 9,
};

/// The save server's protocol: signed form requests, answered in JSON.
class SaveServerClient {
public:
    /// The error is `kNoAnswer` when nothing usable came. A refusal is an answer: error 0, with its "ret".
    using AnswerCallback = std::function<void(int error, const Record& answer)>;

    static constexpr int kNoAnswer = 1;

    static SaveServerCode stringToErrorCode(std::string_view text);
    static SaveServerCode codeOf(const Record& answer) { return stringToErrorCode(answer.getString("ret")); }
    static void dictToDocumentInfo(const Record& answer, DocumentInfo& record) { record.merge(answer); }
    static std::string dictionaryToParamFieldString(const Record& fields);
    static std::string strToBase64(std::string_view text);
    static std::string base64ToStr(std::string_view text);

    /// Of a save value as the server stores it; 0 when it has none.
    static int getDocumentVersion(std::string_view value);

    void login(std::string_view appId, std::string_view type, std::string_view uuid, std::string_view password,
               int checker, AnswerCallback callback);
    void bind(std::string_view type, std::string_view uuid, std::string_view password, bool unique,
              AnswerCallback callback);
    void restore(std::string_view appId, std::string_view passport, AnswerCallback callback);
    void query(std::string_view type, std::string_view uuid, std::string_view key, AnswerCallback callback);
    void query(std::string_view uuid, std::string_view key, AnswerCallback callback);
    void queryBatch(std::string_view type, std::string_view uuids, std::string_view key, AnswerCallback callback);
    void queryBatch(std::string_view uuids, std::string_view key, AnswerCallback callback);
    void sync(int cas, std::string_view key, std::string_view val, const DocumentInfo& record, AnswerCallback callback);
    void sync(int cas, std::string_view key, std::string_view val, AnswerCallback callback);

    /// Sends the fields with the record's token, signed with its secret. The callback is called in a later frame.
    void postRequest(std::string_view path, Record fields, const DocumentInfo& record, AnswerCallback callback);

protected:
    static std::string passwordOf(std::string_view userId);

    std::string m_appId;
    std::string m_loginType;
    DocumentInfo m_account;

private:
    std::string signedBody(Record fields, const DocumentInfo& record) const;
    void responseCallBackWithData(const engine::HttpResponse& response);

    std::map<std::string, AnswerCallback> m_pendingByTag;
    int m_lastTag = 0;
};
