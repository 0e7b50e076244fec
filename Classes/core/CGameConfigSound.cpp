// Music and effects by name.

#include "core/AudioPlayer.h"
#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "events/collection/CFarmActivitySystem.h"

#include <fmt/format.h>

namespace {
// Turns sound names into paths under the sounds folder and passes them to the audio player, with
// winter music while the matching farm event runs. Effects may come from a download instead, and
// the methods with a remote name take a finished path. The reel stop sounds go through a table of
// indices that is shared by all callers and can be shuffled between spins.
constexpr int kWinterEventType = 2;
constexpr int kReels = 5;

constexpr std::string_view Slots_Column_Stop_Sound[kReels] = {"stop1.mp3", "stop1.mp3", "stop3.mp3", "stop4.mp3",
                                                              "stop5.mp3"};
// Maps a column to an entry of the sound table, and must stay an arrangement of 0 to 4, as the
// values are used unchecked.
int Slots_Column_Stop_Sound_Index[kReels] = {0, 1, 2, 3, 4};

std::string soundPath(std::string_view file) { return fmt::format("sounds/{}", file); }
} // namespace

std::string CGameConfig::getBackMusicFile(int kind)
{
    const bool isWinter = CFarmActivitySystem::config()->getActivityType() == kWinterEventType;
    switch (kind) {
    case kLobbyMusic: return isWinter ? "hall_chris.mp3" : "hall.mp3";
    case kFarmMusic: return isWinter ? "farm_chris.mp3" : "farm.mp3";
    case kTownMusic: return isWinter ? "farm_chris.mp3" : "farmville.mp3";
    // An unknown kind gives empty text, which the caller has to test before playing it.
    default: return {};
    }
}

void CGameConfig::playMusicWithName(std::string_view file, bool loop)
{
    AudioPlayer::playMusicWithFile(soundPath(file), loop);
}

unsigned CGameConfig::playSoundWithName(std::string_view file, bool loop, bool remote)
{
    const std::string download = remote ? getAndCheckDownloadFilePath(file) : std::string();
    // A remote sound that has not been downloaded falls back to the packaged file of the same
    // name.
    return AudioPlayer::playEffectWithFile(download.empty() ? soundPath(file) : download, loop);
}

void CGameConfig::stopSoundWithId(unsigned sound) { AudioPlayer::stopEffect(sound); }

// The path is used as it stands, without the sounds folder in front, and the music always loops.
void CGameConfig::playMusicWithRemoteName(std::string_view path) { AudioPlayer::playMusicWithFile(path, true); }
void CGameConfig::playSoundWithRemoteName(std::string_view path) { AudioPlayer::playEffectWithFile(path); }
void CGameConfig::playSoundWithRoomID(int roomId) { playSoundWithName(fmt::format("room_sound_{}.mp3", roomId)); }

void CGameConfig::pauseMusic() { AudioPlayer::pauseMusic(); }
void CGameConfig::resumeMusic() { AudioPlayer::resumeMusic(); }
void CGameConfig::stopMusic() { AudioPlayer::stopMusic(); }
void CGameConfig::stopSound() { AudioPlayer::stopAllEffect(); }
void CGameConfig::stopCurrentSound() { AudioPlayer::stopCurrentEffect(); }

void CGameConfig::preloadAllEffectFile()
{
    for (std::string_view file : {"charge.mp3", "carte.mp3", "wheel_game1.mp3"})
        AudioPlayer::loadEffectWithFile(soundPath(file));
}

void CGameConfig::resetColumnStopSoundIndex()
{
    // Swapping keeps every index in the table exactly once: from 0, 1, 2, 3, 4 a first draw of 3
    // gives 3, 1, 2, 0, 4. Later calls shuffle on from the last order.
    for (int& index : Slots_Column_Stop_Sound_Index)
        std::swap(index, Slots_Column_Stop_Sound_Index[GameUtils::getRandValue(0, kReels - 1)]);
}

void CGameConfig::playStopSoundWithColumnIndex(int column)
{
    // A column outside the reels is silent. With the indices at 3, 1, 2, 0, 4, column 0 plays
    // stop4.mp3.
    if (column >= 0 && column < kReels)
        playSoundWithName(Slots_Column_Stop_Sound[Slots_Column_Stop_Sound_Index[column]]);
}
