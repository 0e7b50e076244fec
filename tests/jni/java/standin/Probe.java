package standin;

/** Reaches into the library for what no flow of the game would do. See Probe.cpp. */
class Probe {
    static final String TEXT = "wheat \u0000 \u9EA6 \uD83C\uDF3E";
    static final byte[] BYTES = {1, 0, -1};
    static final int NUMBER = -42;

    static final int EMPTY = 0;
    static final int SAMPLE = 1;

    static native int methodCount();
    static native String methodName(int method);

    /** Calls it with the samples above, or with null texts, and says whether its last answer was EMPTY or a SAMPLE. */
    static native int call(int method, boolean nullTexts, int times);

    /** Makes an off-screen OpenGL ES context current. */
    static native boolean openContext(int width, int height);

    /** The red, green and blue of a pixel, added up. */
    static native int brightnessAt(int x, int y);
}
