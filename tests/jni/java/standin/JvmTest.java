package standin;

import static com.Lumbrix.apphelperbase.SNSGameHelperBase.*;

import com.Lumbrix.apphelper.SNSGameHelper;
import com.Lumbrix.apphelperbase.SNSGameHelperBase;
import com.Lumbrix.apphelperbase.network.ServerProxyHelper;
import com.Lumbrix.engine.Engine;
import com.Lumbrix.snsutils.SNSJNIHelper;
import java.lang.invoke.MethodType;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;
import java.util.TreeSet;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import standin.Calls.Call;

/** Runs one of the tests below: JvmTest NAME RESOURCES WRITABLE_FOLDER. */
public class JvmTest {
    private static final int CHIPS = 1;
    private static String resources;
    private static String writable;

    public static void main(String[] arguments) throws Exception {
        resources = arguments[1];
        writable = Files.createDirectories(Path.of(arguments[2])).toString();
        System.loadLibrary("plowreel");
        System.loadLibrary("plowreel-probe");
        JvmTest.class.getDeclaredMethod(arguments[0]).invoke(null);
    }

    static void playsAndKeepsItsSave() {
        check(Probe.openContext(1136, 640), "there is no OpenGL ES context");
        startGame();
        Engine.draw();
        check(Probe.brightnessAt(568, 320) > 0, "the loading screen is black");

        runFrames(30);
        Engine.touchBegan(0, 5, 300);
        Engine.touchMoved(0, 40, 300);
        Engine.touchEnded(0, 40, 300);
        Engine.enterBackground();
        check(callsOf("submitLeaderboardScore").contains(List.of("chipsboard", "100000")), "no score on leaving");
        Engine.enterForeground();
        runFrames(30);

        String note = "\"note\":\"\u9EA6 \uD83C\uDF3E" + "x".repeat(130_000) + "\",";
        String save = "{" + note + getGameData().substring(1);
        Calls.log.clear();
        addGameResourceNative(CHIPS, 500);
        expect(100500, getGameResourceNative(CHIPS), "chips after the grant");
        check(!callsOf("saveGame").isEmpty(), "the grant did not ask for a save");

        check(setGameData(save), "the save was refused");
        runFrames(5);
        expect(100000, getGameResourceNative(CHIPS), "chips of the save that was put back");
        check(getGameData().contains(note), "a long text beyond the BMP did not survive");
    }

    static void reachesEveryHostMethod() {
        var unreached = new TreeSet<String>();
        methodsOf(SNSGameHelper.class, ServerProxyHelper.class)
            .filter(method -> !Modifier.isNative(method.getModifiers()) && !method.getName().equals("getHelper"))
            .forEach(method -> unreached.add(method.getName() + signatureOf(method)));

        for (int method = 0; method < Probe.methodCount(); ++method) {
            String name = Probe.methodName(method);
            if (name.equals("selectGender"))
                continue;
            for (boolean nulls : new boolean[] {false, true}) {
                Calls.log.clear();
                Calls.host = call -> nulls ? null : sampleOf(typeOf(call).returnType());
                int answer = Probe.call(method, nulls, 1);

                expect(1, Calls.log.size(), "calls of " + name);
                Call call = Calls.log.get(0);
                expect(nulls || call.signature().endsWith("V") ? Probe.EMPTY : Probe.SAMPLE, answer, name + " answer");
                expect(samplesFor(typeOf(call).parameterArray(), nulls), call.arguments().toArray(), name);
                unreached.remove(call.name() + call.signature());
            }
        }
        expect(new TreeSet<String>(), unreached, "methods that the library does not know");
    }

    static void survivesAFaultyHost() {
        expect(Probe.EMPTY, Probe.call(methodNamed("selectGender"), false, 1), "a missing method");

        Calls.host = call -> { throw new IllegalStateException("on purpose"); };
        for (int method = 0; method < Probe.methodCount(); ++method)
            expect(Probe.EMPTY, Probe.call(method, false, 2), "a throwing " + Probe.methodName(method));

        Calls.hasHelpers = false;
        Calls.host = call -> sampleOf(typeOf(call).returnType());
        Calls.log.clear();
        for (int method = 0; method < Probe.methodCount(); ++method)
            expect(Probe.EMPTY, Probe.call(method, false, 1), Probe.methodName(method) + " without its object");
        expect(List.of("downloadFile"), Calls.log.stream().map(Call::name).toList(), "calls that need no object");
    }

    /** Many calls inside one native: a local reference that was kept would hold its text through a collection. */
    static void leaksNoReference() {
        final int times = 200;
        var texts = new ArrayList<WeakReference<Object>>();
        var survivors = new ArrayList<Long>();
        Calls.host = call -> {
            Calls.log.clear();
            if (texts.size() == 2 * (times - 1)) {
                System.gc();
                survivors.add(texts.stream().filter(text -> text.get() != null).count());
            }
            String answer = new String(Probe.TEXT);
            texts.add(new WeakReference<>(call.arguments().get(0)));
            texts.add(new WeakReference<>(answer));
            return answer;
        };
        Probe.call(methodNamed("getLocalizedString"), false, times);
        expect(List.of(0L), survivors, "texts of earlier calls that are still held");
    }

    static void exportsEveryNative() throws Exception {
        startGame();
        runFrames(3);
        var natives = methodsOf(SNSGameHelperBase.class, ServerProxyHelper.class, SNSJNIHelper.class, Engine.class)
                          .filter(method -> Modifier.isNative(method.getModifiers()) && !method.getName().equals("draw"))
                          .sorted((a, b) -> a.getName().compareTo(b.getName()))
                          .toList();
        for (boolean nulls : new boolean[] {true, false}) {
            for (Method method : natives) {
                method.invoke(null, samplesFor(method.getParameterTypes(), nulls));
                Engine.frame(1.0 / 60);
            }
        }
        expect(Probe.TEXT + "pepper", SNSJNIHelper.getHashOfStringCommon(Probe.TEXT), "a text there and back");
        expect("\uFFFDpepper", SNSJNIHelper.getHashOfStringCommon("\uD83C"), "half a surrogate pair");
        expect("900150983cd24fb0d6963f7d28e17f72", SNSJNIHelper.getHashOfString("abc"), "an unsalted hash");
        expect(null, getStatExportDataNative(), "the statistics before any spin");
    }

    private static void startGame() {
        Calls.host = call -> switch (call.name()) {
            case "parseCSVToJSON" -> Tables.toJson((String) call.arguments().get(0), (Boolean) call.arguments().get(1));
            case "getCurrentTime" -> 1804680000;
            case "getConfigString" -> "kCommonHashSalt".equals(call.arguments().get(0)) ? "pepper" : null;
            default -> null;
        };
        check(Engine.start(resources, writable, 1136, 640), "the game did not start");
        expect(1, callsOf("gameResourceLoaded").size(), "reports that the resources are loaded");
        runFrames(1);
    }

    private static void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            expect(1, Engine.frame(1.0 / 60), "updates in a frame");
    }

    private static List<List<Object>> callsOf(String name) {
        return Calls.log.stream().filter(call -> call.name().equals(name)).map(Call::arguments).toList();
    }

    private static int methodNamed(String name) {
        return IntStream.range(0, Probe.methodCount()).filter(i -> Probe.methodName(i).equals(name)).sum();
    }

    private static Stream<Method> methodsOf(Class<?>... classes) {
        return Arrays.stream(classes).flatMap(owner -> Arrays.stream(owner.getDeclaredMethods()));
    }

    private static String signatureOf(Method method) {
        return MethodType.methodType(method.getReturnType(), method.getParameterTypes()).toMethodDescriptorString();
    }

    private static MethodType typeOf(Call call) { return MethodType.fromMethodDescriptorString(call.signature(), null); }

    private static Object[] samplesFor(Class<?>[] types, boolean nullTexts) {
        return Arrays.stream(types).map(type -> nullTexts && type == String.class ? null : sampleOf(type)).toArray();
    }

    private static Object sampleOf(Class<?> type) {
        return switch (type.getSimpleName()) {
            case "String" -> Probe.TEXT;
            case "byte[]" -> Probe.BYTES;
            case "boolean" -> true;
            default -> Probe.NUMBER;
        };
    }

    private static void expect(Object wanted, Object found, String what) {
        check(Objects.deepEquals(wanted, found),
              what + ": wanted and found " + Arrays.deepToString(new Object[] {wanted, found}));
    }

    private static void check(boolean holds, String complaint) {
        if (!holds)
            throw new AssertionError(complaint);
    }
}
