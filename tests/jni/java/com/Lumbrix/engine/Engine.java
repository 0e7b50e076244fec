package com.Lumbrix.engine;

/** Sizes and touches are in pixels of the frame, counted from its top left. */
public class Engine {
    public static native boolean start(String resources, String writable, int width, int height);
    public static native void resize(int width, int height);
    public static native int frame(double seconds);
    public static native void draw();
    public static native void touchBegan(int id, float x, float y);
    public static native void touchMoved(int id, float x, float y);
    public static native void touchEnded(int id, float x, float y);
    public static native void touchCancelled(int id);
    public static native void insertText(String text);
    public static native void deleteBackward();
    public static native void enterBackground();
    public static native void enterForeground();
}
