package com.Lumbrix.apphelperbase.network;

import static standin.Calls.*;

public class ServerProxyHelper {
    public static ServerProxyHelper getHelper() { return hasHelpers ? new ServerProxyHelper() : null; }

    public void getLotteryInfo() { note(); }
    public void doLottery(String a, String b) { note(a, b); }
    public void getLotteryAwardList(String a) { note(a); }
    public void removeLotteryAward(String a, String b) { note(a, b); }
    public static void downloadFile(String a, String b) { note(a, b); }
    public boolean isDownloadFileExist(String a) { return flag(a); }

    public static native void getLotteryInfoSucceedNative(String a);
    public static native void getLotteryInfoFailedNative(String a);
    public static native void doLotterySucceedNative(String a);
    public static native void doLotteryFailedNative(String a);
    public static native void getLotteryAwardListSucceedNative(String a);
    public static native void getLotteryAwardListFailedNative(String a);
    public static native void removeLotteryAwardSucceedNative(String a);
    public static native void removeLotteryAwardFailedNative(String a);
    public static native void downloadFileSucceedNative(String a);
    public static native void downloadFileFailedNative(String a);
}
