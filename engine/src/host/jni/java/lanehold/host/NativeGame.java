package lanehold.host;

/**
 * The game library's native methods. Call them all from one thread (the game's: an activity's
 * render thread), except deliver, which any thread may call.
 */
public final class NativeGame {
  private NativeGame() {}

  /** Makes the game on a content folder and a data folder (saves, preferences). */
  public static native boolean create(String contentDir, String dataDir);

  /** Loads a scene by name ("Home", "MainMenu", "FightScene1", "Splash"). */
  public static native boolean loadScene(String name);

  /** Plays one frame of dt seconds (0 < dt <= 1). */
  public static native void step(float dt);

  /** The pointer (a touch) at x, y in screen pixels from the lower-left corner, down or up. */
  public static native void pointer(float x, float y, boolean down);

  /** Plays scripted steps (a JSON array) with frames of dt seconds; returns the dumps, one a line. */
  public static native String runScript(String steps, float dt);

  /** A host callback: method(value) on the object named object, in the next frame. */
  public static native void deliver(String object, String method, String value);

  /** A setting of the host integration, such as "geoEndpoint" (https://host[:port]). */
  public static native void setting(String key, String value);

  /** Ends the game. */
  public static native void shutdown();
}
