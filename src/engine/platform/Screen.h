#pragma once

namespace engine {

// The size of the surface the game draws to, in drawable pixels (not window points: on high-DPI screens they
// differ). Screen coordinates have their origin at the bottom-left corner with y up. The window keeps these
// up to date; a headless run keeps the size it was given. In a landscape window the interface keeps a portrait
// column in the middle of the drawable (see InterfaceColumn): Origin is where that column starts, Width and Height
// are its size, and screen coordinates (pointers, the interface) are the column's. The 3D scene fills the whole
// surface, the column and the strips either side of it: SurfaceWidth and SurfaceHeight.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }
    static int SurfaceWidth() { return width + 2 * originX; }
    static int SurfaceHeight() { return height + 2 * originY; }
    static int OriginX() { return originX; }
    static int OriginY() { return originY; }
    static void SetOrigin(int x, int y) {
        originX = x;
        originY = y;
    }
    static float RefreshRate() { return refreshRate; }
    static void SetRefreshRate(float hz) { refreshRate = hz; }
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

private:
    static inline int width = 540;
    static inline int height = 960;
    static inline int originX = 0;
    static inline int originY = 0;
    static inline float refreshRate = 60.0f;
    static inline int targetFrameRate = 60;
};

}  // namespace engine
