#pragma once

#include <functional>
#include <string>

namespace engine {

// What the game tells the page around it in the browser build (web/shell.html), and what the page tells the
// game; elsewhere these do nothing.
class WebPage {
public:
    // Copies the data directory to the browser's persistent storage, in the background: files written in the
    // browser live in memory until then. Storage calls it after each atomic write and each appended line. The page keeps at most one copy running and queues one more.
    static void PersistFiles();
    // The first frame is on screen: the page hides its loading screen and notes the time.
    static void FirstFrameShown();
    // What a frame on screen showed: the page's tests hold the loop at a chosen moment, check legibility and
    // time the start through it.
    struct ShownFrame {
        double gameSeconds = 0.0;
        float smallestTextPixels = 0.0f;  // screen pixels per em of its smallest text; 0 without text
        std::string smallestText;
        std::string scene;                // the active scene
        bool modal = false;               // a full-screen ad held the pointer
    };
    static void FrameShown(const ShownFrame& frame);
    // Whether the page may make sound yet: browsers allow it only from inside a touch, click or key handler,
    // where the page makes the audio context that SDL then takes over. Always true outside the browser.
    static bool MaySound();
    // Called when the page has read the data directory back from storage, having taken the saves over from
    // another tab that held them: the game's state in memory must follow the files. One listener; an empty
    // one removes it.
    static void SetSavesReloadedListener(std::function<void()> listener);
};

}  // namespace engine
