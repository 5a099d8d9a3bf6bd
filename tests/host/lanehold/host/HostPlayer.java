package lanehold.host;

/** The host's player class: the game reads the activity to call from its static field. */
public final class HostPlayer {
  private HostPlayer() {}

  public static Object currentActivity;
}
