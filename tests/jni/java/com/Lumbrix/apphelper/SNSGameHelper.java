package com.Lumbrix.apphelper;

import static standin.Calls.*;

/** The host's side of the contract. It lacks selectGender() on purpose. */
public class SNSGameHelper extends com.Lumbrix.apphelperbase.SNSGameHelperBase {
    public static SNSGameHelper getHelper() { return hasHelpers ? new SNSGameHelper() : null; }

    public void saveGame() { note(); }
    public void saveGame(String a) { note(a); }
    public void loadGameData() { note(); }
    public String getGameDataString() { return text(); }
    public int getUserDataCnt() { return number(); }
    public void setCnt(int a) { note(a); }
    public String parseSaveStringFromData(String a) { return text(a); }
    public String httpParametersEncode(String a, String b) { return text(a, b); }
    public void onBeginSyncWithServer() { note(); }
    public String writeToDocumentsFile(String a, String b) { return text(a, b); }
    public int getConfigInt(String a) { return number(a); }
    public void setConfigInt(String a, int b) { note(a, b); }
    public String getConfigString(String a) { return text(a); }
    public String getConfigString(String a, boolean b) { return text(a, b); }
    public String getClientVersion() { return text(); }
    public int getPlatformType() { return number(); }
    public boolean isUseHDResource() { return flag(); }
    public String getLanguageCode() { return text(); }
    public String getLocalizedString(String a) { return text(a); }
    public String getCurrentUserID() { return text(); }
    public String getIDFA() { return text(); }
    public String createUUID() { return text(); }
    public boolean isNetworkConnected() { return flag(); }
    public String getAppDownloadLink() { return text(); }
    public int getCurrentTime() { return number(); }
    public void addCurrentTime(int a) { note(a); }
    public int getTodayDate() { return number(); }
    public int getTimeForValue(String a) { return number(a); }
    public String readRemoteDuskmereLevelFile() { return text(); }
    public void displayBriefMemory() { note(); }
    public void onBackPressed() { note(); }
    public void selectCountry() { note(); }
    public void setNSDefaultInt(String a, int b) { note(a, b); }
    public int getNSDefaultInt(String a) { return number(a); }
    public void setNSDefaultString(String a, String b) { note(a, b); }
    public String getNSDefaultString(String a) { return text(a); }
    public int getExtraInfoInt(String a) { return number(a); }
    public void setExtraInfoInt(String a, int b) { note(a, b); }
    public void setExtraInfoString(String a, String b) { note(a, b); }
    public String getExtraInfoString(String a) { return text(a); }
    public void buyIAPItem(String a) { note(a); }
    public int getIAPItemCount(String a) { return number(a); }
    public String getIAPItemLocalPrice(String a) { return text(a); }
    public String getIAPItemPrice(String a) { return text(a); }
    public int getIAPBaseQuantity(String a) { return number(a); }
    public void setIAPBonusPercent() { note(); }
    public String readIAPIitemlist(String a) { return text(a); }
    public int getTotalPayment() { return number(); }
    public void setTotalPayment(int a) { note(a); }
    public String getIapActivityData() { return text(); }
    public String getValidCouponList() { return text(); }
    public void useCoupon(String a) { note(a); }
    public void getNewBigWheelReward(int a, int b, String c) { note(a, b, c); }
    public void postVipInfo(String a, String b, String c, String d) { note(a, b, c, d); }
    public boolean isAdVisible() { return flag(); }
    public boolean isFreeCoinsVisible() { return flag(); }
    public void showRandomPopupOffer() { note(); }
    public void showPopupOffer() { note(); }
    public void showSpin5PopupOffer() { note(); }
    public boolean showPopupOfferOfType(String a) { return flag(a); }
    public boolean checkDailyBonus() { return flag(); }
    public void showOfferWall(int a) { note(a); }
    public void getOfferWallScore(int a) { note(a); }
    public void showTinyMobi() { note(); }
    public void showLimeiOffer() { note(); }
    public boolean showFlurryOffer() { return flag(); }
    public void showNGageIncentedInterstitialIfCan(String a) { note(a); }
    public void supersonicShowOfferwall() { note(); }
    public void supersonicShowRewardedVideo() { note(); }
    public void supersonicCheckOfferWallRewards() { note(); }
    public void openURL(String a) { note(a); }
    public boolean isFacebookLogin() { return flag(); }
    public String getFacebookUserName() { return text(); }
    public String getFacebookUID() { return text(); }
    public void connectFacebook() { note(); }
    public void facebookLogout() { note(); }
    public void facebookInviteOrFeed() { note(); }
    public void showInviteFriends() { note(); }
    public void showFacebookAllFriends() { note(); }
    public void getRankingDataWithFIDs(String a) { note(a); }
    public void getFacebookMessageData() { note(); }
    public void deleteOneFacebookMsg(String a) { note(a); }
    public void sendGiftToFriends() { note(); }
    public void getCanSendGiftFriends() { note(); }
    public void facebookPublishCustomFeed(String a) { note(a); }
    public void facebookPublishFeed() { note(); }
    public String getFBImagePath(String a) { return text(a); }
    public void bindEmail() { note(); }
    public void setIsBindEmailTipShowed(boolean a) { note(a); }
    public boolean isBindEmailTipShowed() { return flag(); }
    public void showBindEmailTip() { note(); }
    public String getBindedEmail() { return text(); }
    public void umEvent(String a) { note(a); }
    public void umEvent(String a, String b) { note(a, b); }
    public void umEvent(String a, String b, int c) { note(a, b, c); }
    public void umBeginEvent(String a) { note(a); }
    public void umBeginEvent(String a, String b) { note(a, b); }
    public void umEndEvent(String a) { note(a); }
    public void umEndEvent(String a, String b) { note(a, b); }
    public void umAttrEvent(String a, String b) { note(a, b); }
    public void umAttrEvent(String a, String b, int c) { note(a, b, c); }
    public void appsflyerEvent(String a, String b) { note(a, b); }
    public void appsflyserEvent(String a) { note(a); }
    public void completeAction(String a) { note(a); }
    public void submitLeaderboardScore(String a, String b) { note(a, b); }
    public void submitAchievement(String a, int b) { note(a, b); }
    public void showGameCenter() { note(); }
    public String getRemoteFilePath(String a) { return text(a); }
    public boolean isRemoteFileExists(String a) { return flag(a); }
    public boolean isRemoteFileExists2(String a) { return flag(a); }
    public boolean downloadRemoteFile(String a) { return flag(a); }
    public String getRemoteFolderPath() { return text(); }
    public String getRemoteSubFolderFilePath(String a, String b) { return text(a, b); }
    public String readCSVFile(String a) { return text(a); }
    public String parseCSVToJSON(String a, boolean b) { return text(a, b); }
    public byte[] encryptDESData(byte[] a, byte[] b, byte[] c) { return bytes(a, b, c); }
    public byte[] decryptDES(byte[] a, byte[] b, byte[] c) { return bytes(a, b, c); }
    public byte[] compressZipData(byte[] a) { return bytes(a); }
    public byte[] decompressZipData(byte[] a) { return bytes(a); }
    public void showAlert(String a, String b, String c, String d, boolean e) { note(a, b, c, d, e); }
    public void showInGameLoadingView() { note(); }
    public void hideInGameLoadingView() { note(); }
    public int getNewNoticeCount() { return number(); }
    public void showNoticePopup() { note(); }
    public void showRatingHint() { note(); }
    public void writeEmailToSupport() { note(); }
    public void sendEmail(String a, String b, String c) { note(a, b, c); }
    public void sendTicketRequest(int a) { note(a); }
    public void exitGame() { note(); }
    public void gameResourceLoaded() { note(); }
}
