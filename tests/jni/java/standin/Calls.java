package standin;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Function;

/** Where every method of the stand-in host ends: the call is noted, and `host` answers it. */
public class Calls {
    public record Call(String name, String signature, List<Object> arguments) {}

    public static final List<Call> log = new ArrayList<>();
    public static Function<Call, Object> host = call -> null;
    public static boolean hasHelpers = true;

    public static void note(Object... arguments) { answer(arguments); }
    public static String text(Object... arguments) { return (String) answer(arguments); }
    public static byte[] bytes(Object... arguments) { return (byte[]) answer(arguments); }
    public static int number(Object... arguments) { return answer(arguments) instanceof Integer value ? value : 0; }
    public static boolean flag(Object... arguments) { return Boolean.TRUE.equals(answer(arguments)); }

    private static Object answer(Object[] arguments) {
        var method = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE)
                         .walk(frames -> frames.skip(2).findFirst().orElseThrow());
        var call = new Call(method.getMethodName(), method.getDescriptor(), Arrays.asList(arguments));
        log.add(call);
        return host.apply(call);
    }
}
