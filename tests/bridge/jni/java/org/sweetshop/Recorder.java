package org.sweetshop;

import java.util.Arrays;

/** Keeps one line for each call of the bridge class: its name, its signature and its arguments. */
final class Recorder {
  static String text = "糖 🍰";
  private static boolean throwing = false;
  private static final StringBuilder calls = new StringBuilder();

  static void record(Object... arguments) {
    StackWalker.StackFrame caller = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE)
        .walk(frames -> frames.skip(1).findFirst()).get();
    calls.append(caller.getMethodName()).append(caller.getDescriptor().replace("Ljava/lang/String;", "S"));
    calls.append(arguments.length == 0 ? "" : " " + Arrays.toString(arguments)).append('\n');
    if (throwing) throw new IllegalStateException(caller.getMethodName());
  }

  static String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  static void startThrowing() { throwing = true; }

  static void answerNull() { text = null; }
}
