#pragma once

namespace engine {

// What the game tells the page around it in the browser build (web/shell.html); elsewhere these do nothing.
class WebPage {
public:
    // Copies the data directory to the browser's persistent storage, in the background: files written in the
    // browser live in memory until then. The page keeps at most one copy running and queues one more.
    static void PersistFiles();
    // The first frame is on screen: the page hides its loading bar and notes the time.
    static void FirstFrameShown();
};

}  // namespace engine
