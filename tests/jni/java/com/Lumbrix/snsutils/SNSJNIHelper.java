package com.Lumbrix.snsutils;

public class SNSJNIHelper {
    public static native String getHashOfString(String a);
    public static native String getHashOfStringCommon(String a);
}
