package lanehold.host;

/**
 * Loads the game library and plays menu, settings, battle start and the rewarded speed-up as a
 * host would, then prints what the host saw and what the game shows.
 * Usage: HostDriver LIBRARY CONTENT_DIR DATA_DIR
 */
public final class HostDriver {
  private static final float FRAME = 0.02f;

  private HostDriver() {}

  private static String run(String steps) {
    return NativeGame.runScript(steps, FRAME);
  }

  private static String scene() {
    return run("[{\"dump\": \"scene\"}]");
  }

  /** Whether an active object with this path is in the scene dump. */
  private static boolean shown(String path) {
    return scene().contains("{\"path\":\"" + path + "\"");
  }

  /** The text of the label at this path, as the scene dump has it. */
  private static String text(String path) {
    String dump = scene();
    int at = dump.indexOf("{\"path\":\"" + path + "\"");
    if (at < 0) return "(not shown)";
    int t = dump.indexOf("\"text\":\"", at);
    return t < 0 ? "(no text)" : dump.substring(t + 8, dump.indexOf('"', t + 8));
  }

  /** Delivers a host message from a thread other than the game's, as an SDK callback would. */
  private static void deliverFromAnotherThread(String object, String method, String value) throws InterruptedException {
    Thread other = new Thread(() -> NativeGame.deliver(object, method, value), "sdk");
    other.start();
    other.join();
  }

  public static void main(String[] args) throws Exception {
    Thread.currentThread().setName("game");
    System.load(args[0]);
    RecordingActivity activity = new RecordingActivity();
    String openSettings = "[{\"load\": \"MainMenu\"}, {\"frames\": 2}, {\"settings\": true}, {\"wait\": 0.6}]";

    System.out.println("without a host: " + NativeGame.create(args[1], args[2]));
    HostPlayer.currentActivity = null;
    run(openSettings);
    System.out.println("  e-mail entry: " + text("Canvas/SettingPanel/EmailEntry"));
    NativeGame.shutdown();

    System.out.println("with a host: " + NativeGame.create(args[1], args[2]));
    HostPlayer.currentActivity = activity;
    run(openSettings);
    System.out.println("  e-mail entry: " + text("Canvas/SettingPanel/EmailEntry"));
    System.out.println("  policy entry: " + text("Canvas/SettingPanel/PolicyEntry/Label"));
    System.out.println("  more-games entry: " + text("Canvas/SettingPanel/MoreGameEntry/Label"));
    run("[{\"click\": \"Canvas/SettingPanel/MoreGameEntry\"}, {\"click\": \"Canvas/SettingPanel/PolicyEntry\"}]");
    deliverFromAnotherThread("MoreGameEntry", "setMoreGame", "-1");
    deliverFromAnotherThread("Nobody", "setMoreGame", "lost");
    run("[{\"frames\": 2}]");
    System.out.println("  more-games entry after \"-1\": " + text("Canvas/SettingPanel/MoreGameEntry/Label"));
    System.out.println("  the message for nobody: " + run("[{\"dump\": \"log\"}]").contains("dropped: no object named Nobody"));

    run("[{\"settings\": true}, {\"wait\": 0.6}, {\"selectLevel\": 0}, {\"frames\": 30}, {\"startLevel\": true},"
        + " {\"choose\": \"低阶史莱姆\"}, {\"startBattle\": true}]");
    System.out.println("  in battle, rewarded speed-up locked: " + shown("Canvas/RewardSpeedUp/Lock"));
    run("[{\"click\": \"Canvas/RewardSpeedUp/Lock\"}, {\"frames\": 2}]");
    System.out.println("  after the video, locked: " + shown("Canvas/RewardSpeedUp/Lock"));
    run("[{\"click\": \"Canvas/RewardSpeedUp/Go\"}, {\"frames\": 2}]");
    System.out.println("  speed setting after Go: " + (scene().contains("\"gameSpeed\":2") ? "2" : "not 2"));

    // Back to the menu and home through the settings panels, then the splash.
    run("[{\"settings\": true}, {\"wait\": 0.6}, {\"click\": \"Canvas/SettingPanel/MenuButton\"}, {\"frames\": 3},"
        + " {\"settings\": true}, {\"wait\": 0.6}, {\"click\": \"Canvas/SettingPanel/HomeButton\"}, {\"frames\": 3},"
        + " {\"load\": \"Splash\"}, {\"frames\": 2}]");
    System.out.println("  splash title: " + text("Canvas/Welcome/Title"));
    NativeGame.shutdown();

    System.out.println("host calls:");
    for (String call : activity.calls) System.out.println("  " + call);
  }
}
