#pragma once

#include "core/Record.h"

/// A save as the server stores it. Its wrapping is the host's business, so the host is asked what is inside.
class CloudSave {
public:
    explicit CloudSave(std::string_view value);

    /// The text of the save document; empty when there is none.
    std::string getSaveText() const;

    /// Whether the game could start from it. Nothing else may replace the player's save.
    bool isUsable() const;

    int getDocumentVersion() const { return extraInfo().getInt("document_version"); }

    /// The player's name on the social network, else the player's id; empty when neither is known.
    std::string getOwner() const;

private:
    Record extraInfo() const { return m_contents.getRecord("extInfo"); }

    Record m_contents;
};
