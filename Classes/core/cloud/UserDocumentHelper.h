#pragma once

#include "core/cloud/UserDocumentManager.h"

/// Tells the cloud save's dialogs how far the player of a save has come.
class UserDocumentHelper : public UserDocumentManagerDelegate {
public:
    static UserDocumentHelper* getInstance();

    int parseGameLevelByGameData(std::string_view saveText) override;
    int parseGameGoldNumber(std::string_view saveText) override;
};
