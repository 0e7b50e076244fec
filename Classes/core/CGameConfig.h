#pragma once

#include "core/Delegates.h"
#include "core/GameTypes.h"
#include "core/Record.h"
#include "core/TopBar.h"
#include "engine/base/Geometry.h"

class CMainMenu;
class CGameSettingDelegate;

namespace engine {
class Label;
class Node;
class SceneOwner;
enum class TextAlign;
enum class VerticalAlign;
} // namespace engine

/// The facade through which screens and rules reach the screen's measures, sound, the clock, texts, tables, the top
/// bar and the host.
class CGameConfig {
public:
    static CGameConfig* config();

    // The screen

    static void setReferenceScreenSize(engine::Size size);
    static void setGameScreenSize(engine::Size size);
    static engine::Size gameScreenSize();
    static engine::Vec2 gameScreenCenterPos() { return gameScreenSize().center(); }

    /// The factor for lengths that the code sets; 1 at every design size.
    static float getReferenceMultiple();
    static float autoLength(float length) { return length * getReferenceMultiple(); }
    static engine::Size autoSize(engine::Size size) { return size * getReferenceMultiple(); }
    static engine::Vec2 autoPosition(engine::Vec2 position) { return position * getReferenceMultiple(); }
    static engine::Vec2 autoPosition(float x, float y) { return autoPosition({x, y}); }
    static engine::Rect autoRect(engine::Rect rect) { return {autoPosition(rect.origin), autoSize(rect.size)}; }

    /// The screen's width and height over the reference's.
    static engine::Vec2 getAutoScreenReference();
    static engine::Vec2 atuoScreenReferencePosition(engine::Vec2 position);
    static engine::Size atuoScreenReferenceSize(engine::Size size);

    /// Less than 768 points high.
    static bool isSmallDevice();
    static bool isIphone5();
    static bool isIpadHD();
    static bool isHD();

    /// The tree of a scene file, bound to `owner`.
    static engine::Node* createNode(std::string_view file, engine::SceneOwner* owner);
    static engine::Node* createNode(std::string_view smallFile, std::string_view largeFile, engine::SceneOwner* owner);
    static engine::Label* getSystemLabelTTF(std::string_view text, float fontSize);
    static engine::Label* getSystemLabelTTF(std::string_view text, float fontSize, engine::Size dimensions,
                                            engine::TextAlign align, engine::VerticalAlign vertical);

    // Sound; names are those of files in "sounds".

    /// The screens that have music of their own.
    enum MusicKind { kLobbyMusic, kFarmMusic, kTownMusic };
    static std::string getBackMusicFile(int kind);

    static void playMusicWithName(std::string_view file, bool loop = true);

    /// With `remote`, a downloaded file of that name is preferred.
    /// The id stops that sound alone, whatever plays after it.
    static unsigned playSoundWithName(std::string_view file, bool loop = false, bool remote = false);
    static void stopSoundWithId(unsigned sound);
    static void playMusicWithRemoteName(std::string_view path);
    static void playSoundWithRemoteName(std::string_view path);
    static void playButtonSound() { playSoundWithName("click.mp3"); }
    static void playSoundWithRoomID(int roomId);
    static void pauseMusic();
    static void resumeMusic();
    static void stopMusic();
    static void stopSound();
    static void stopCurrentSound();
    static void preloadAllEffectFile();

    /// Shuffles which reel stops with which sound.
    static void resetColumnStopSoundIndex();
    static void playStopSoundWithColumnIndex(int column);

    // Time and texts

    /// The game's clock, in seconds since 1970. The host is asked at most once a second.
    static int getCurrentTime();

    /// The developers' clock buttons; they move nothing.
    static void addCurrentTime(int /*seconds*/) {}

    static std::string getLocalizedString(std::string_view key);

    // Design tables. One that cannot be read is logged and comes out empty.

    /// The rows of "data/<table>.cnf", or of its ".csv" twin under the developers' switch. A download wins.
    static std::vector<Record> parserArrayWithCSVFile(std::string_view table);

    /// The same rows under the text of their key column: `table.getRecord(fid)`.
    static Record parserDictionaryWithCSVFile(std::string_view table, std::string_view keyColumn);

    /// Empty when the host has not downloaded such a file.
    static std::string getAndCheckDownloadFilePath(std::string_view name);

    // The top bar. Without one, nothing happens and positions are (0, 0).

    static void setMainMenu(TopBar* bar);
    static TopBar* getTopBar();
    static CMainMenu* getMainMenu();
    static void updateCoins(bool animate);
    static void updateFarmCoins(bool animate);
    static void updateGems(bool animate);
    static void updateExp(bool animate);
    static void updateMessageNum();
    static void enableMainMenuButtonState(bool enable);
    static void checkForAddGameGuide();
    static void checkLevelLocked();
    static engine::Vec2 getCoinsWorldPos();
    static engine::Vec2 getFarmCoinsWorldPos();
    static engine::Vec2 getGemsWorldPos();
    static engine::Vec2 getExpWorldPos();

    // The current screen and world

    static void setGameInfoDelegate(CGameInfoDelegate* delegate) { config()->infoDelegate = delegate; }
    static CGameInfoDelegate* getGameInfoDelegate() { return config()->infoDelegate; }
    static void onGameInfoUpdate();
    static void setWorldType(int type) { config()->worldType = type; }
    static int getWorldType() { return config()->worldType; }

    static void showIapLayerWithType(int shopType, CIapLayerDelegate* delegate);
    static void showSettingLayerWithDelegate(CGameSettingDelegate* delegate);
    static void showFreeCoinsLayer();

    // Prices and purchases

    /// Gems that skip a wait.
    static int getMachineRestGemsWithTime(int seconds);

    /// Gems that make up for missing farm coins.
    static int getCostGemsWithFarmCoins(int64_t coins);

    /// In cents. Both first raise the saved total to the host's.
    static int syncTotalPayment();
    static int getTotalPayment() { return syncTotalPayment(); }
    static void addTestPayTotal(int /*cents*/) {}
    static void onGameIapSuccess();

    // The host

    /// Looks for rewards that came while the player was away.
    static void onGameBecomeActivity();

    static int getNewNoticeCount();
    static void showNoticePopup();
    static void showTestNotice();
    static bool canToFaceBook();
    static void connectFacebookAndInvite();
    static void showInviteFriends();
    static bool canShowFreeCoins();
    static void showFreeGemsOfferOfType(int type);
    static void showPromotionsAD();
    static std::string getUID();
    static std::string getVersion();
    static std::string getRemoteConfigCSVFile(std::string_view name);

    static std::string getDownloadFilePath(std::string_view name);
    static std::string getDownloadFolderPath();
    static bool isDownloadFileExists(std::string_view name);
    static void startDownloadWithFile(std::string_view name);
    static bool isDownloadingWithFile(std::string_view /*name*/) { return false; }
    static bool isDownloadOverWithFile(std::string_view /*name*/) { return true; }
    static std::string getHDRemoteFileName(std::string_view name) { return std::string(name) + "_hd"; }

    /// A reminder on the device. Our hosts schedule none.
    static void addNotificationWithBody(std::string_view /*body*/, std::string_view /*action*/,
                                        std::string_view /*sound*/, int64_t /*delaySeconds*/)
    {
    }

    // Switches

    static void setCanDebugAddIap(bool on) { config()->debugAddIap = on; }
    static bool canDebugAddIap() { return config()->debugAddIap; }
    static void setCanDebugPayoutInfo(bool on) { config()->debugPayoutInfo = on; }
    static bool canDebugPayoutInfo() { return config()->debugPayoutInfo; }
    static void setCanDebugUseCsv(bool on);
    static bool canDebugUseCsv() { return config()->debugUseCsv; }

    /// Whether the tutorial is switched off on this device.
    static bool getIsCloseGameGuide();
    static void setIsCloseGameGuide(bool closed);

private:
    engine::Weak<CGameInfoDelegate> infoDelegate;
    engine::Weak<TopBar> m_topBar;
    bool debugAddIap = false;
    bool debugPayoutInfo = false;
    bool debugUseCsv = false;
    int worldType = kWorldHome;
};
