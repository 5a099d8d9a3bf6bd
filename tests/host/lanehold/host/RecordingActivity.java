package lanehold.host;

import java.util.ArrayList;
import java.util.List;

/**
 * An activity that records each call the game makes, answers the handshakes and the rewarded
 * video as a host would, throws from one method (Policy) and lacks others (MoreGame, SetZhuXiao).
 */
public final class RecordingActivity {
  public final List<String> calls = new ArrayList<>();

  private void record(String call) {
    calls.add(call + " on " + Thread.currentThread().getName());
  }

  public void ShowAD_YS() { record("ShowAD_YS()"); }

  public void ShowAD_Panel() { record("ShowAD_Panel()"); }

  public void ShowAD_Test() { record("ShowAD_Test()"); }

  public void GameExit() { record("GameExit()"); }

  public void CleanPackageData() { record("CleanPackageData()"); }

  public void StartGame() { record("StartGame()"); }

  /** A host whose call fails: the game must go on as if nothing happened. */
  public void Policy() {
    record("Policy() throws");
    throw new IllegalStateException("no policy today");
  }

  /** The video is "watched" at once: the report goes to the ad bridge. */
  public void ShowAD_JL() {
    record("ShowAD_JL()");
    NativeGame.deliver("ADSS", "RVCallBack", "");
  }

  public void SetGameName(String object, String callback, String value) {
    record("SetGameName(" + object + ", " + callback + ", " + value + ")");
    NativeGame.deliver(object, callback, "Lanehold🌱");  // outside the basic plane
  }

  public void SetEmail(String object, String callback, String value) {
    record("SetEmail(" + object + ", " + callback + ", " + value + ")");
    NativeGame.deliver(object, callback, "help");
  }

  public void SetPolicy(String object, String callback, String value) {
    record("SetPolicy(" + object + ", " + callback + ", " + value + ")");
    NativeGame.deliver(object, callback, "隐私协议");
  }

  public void SetMoreGame(String object, String callback, String value) {
    record("SetMoreGame(" + object + ", " + callback + ", " + value + ")");
    NativeGame.deliver(object, callback, "精品推荐");
  }
}
