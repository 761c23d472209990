// The page's own overrides of emscripten's browser library.
mergeInto(LibraryManager.library, {
  // SDL sizes the canvas's drawing buffer as its CSS size times this ratio. Beyond 2 a phone's extra pixels
  // cost fill rate (a 390x844 screen at 3 would draw 1170x2532) for a difference no one sees in this picture.
  emscripten_get_device_pixel_ratio: function () {
    return Math.min(2, (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1);
  },
});
