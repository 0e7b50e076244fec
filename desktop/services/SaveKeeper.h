#pragma once

#include "core/Record.h"
#include "desktop/Host.h"

namespace desktop {

/// Moves the save between the game and the profile, counts its versions, and wraps it for the save server.
class SaveKeeper {
public:
    explicit SaveKeeper(Host& host);

    const std::string& stored() const { return m_profile.get(Profile::kSaveKey); }

    /// Makes a text the stored save. Nothing is fetched over it until it has been delivered.
    void replace(std::string_view text);

    /// Loads the stored save into the game. Nothing is fetched before the first delivery either.
    void deliver();

    /// Stores the game's document.
    void fetch();

    /// Does what the game has asked for during the frame.
    void endFrame();

private:
    void takeFromGame(std::string_view value);
    std::string wrapForUpload() const;
    Record extraInfo() const;
    void setExtraInfo(std::string_view key, std::string_view value);

    Profile& m_profile;
    bool m_isRequested = false;
    bool m_isDelivered = false;
};

} // namespace desktop
