#pragma once

#include "core/Record.h"

/// The player's account on the save server. It holds secrets, so it is never logged. Copies share the record, and a
/// value that has not been received yet is empty.
class DocumentInfo {
public:
    std::string getDocumentId() const { return m_values.getString("documentId"); }
    std::string getToken() const { return m_values.getString("token"); }
    std::string getSecret() const { return m_values.getString("secret"); }

    /// The serial number with which the player restores the account elsewhere.
    std::string getPassport() const { return m_values.getString("passport"); }

    /// The first identity of that login type that is bound to the account.
    std::string uuidOfType(std::string_view type) const;

    /// Takes over the account fields of a server's answer; one that is absent or of the wrong kind changes nothing.
    void merge(const Record& answer);

    void saveToLocal() const;
    void readFromLocal();
    void clearLocal();

private:
    Record m_values = Record::create();
};
