#pragma once

namespace engine {

// What the game tells the page around it in the browser build (web/shell.html); elsewhere these do nothing.
class WebPage {
public:
    // Copies the data directory to the browser's persistent storage, in the background: files written in the
    // browser live in memory until then. Storage calls it after each atomic write and each appended line. The page keeps at most one copy running and queues one more.
    static void PersistFiles();
    // The first frame is on screen: the page hides its loading bar and notes the time.
    static void FirstFrameShown();
    // A frame is on screen at this game time: the page's tests hold the loop at a chosen moment through it.
    static void FrameShown(double gameSeconds);
    // Whether the page may make sound yet: browsers allow it only from inside a touch, click or key handler,
    // where the page makes the audio context that SDL then takes over. Always true outside the browser.
    static bool MaySound();
};

}  // namespace engine
