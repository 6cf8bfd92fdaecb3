// The slider lock's tracks and plate: see slider_track.h.
#include "art/props/slider_track.h"

#include <algorithm>

namespace art {

namespace {
constexpr Color kSlotInk = rgb(0x2A1A10);
}

void sliderTrack(Canvas& c, const Rect& r, int marks, int at, const Color& ink, double grip) {
  // The end marks sit half a grip inside r, so a handle on the lowest or highest mark still fits.
  const double top = r.y + grip / 2, bottom = r.y + r.h - grip / 2;
  const double cx = r.centreX(), slot = r.w * 0.16, pen = std::max(2.0, r.w * 0.05);
  // Needs at least two marks, as it divides by marks - 1. With bottom 90, top 10 and five marks,
  // mark 1 is at 90 - 80 / 4 = 70.
  const auto markY = [&](int k) { return bottom - (bottom - top) * k / (marks - 1); };
  roundRectPath(c, {cx - slot / 2, r.y, slot, r.h}, slot / 2);
  c.fill(withAlpha(ink, 0.85));
  const double tick = r.w * 0.3;
  for (int k = 0; k < marks; ++k) {
    line(c, {cx - slot - tick, markY(k)}, {cx - slot, markY(k)}, ink, pen);
    line(c, {cx + slot, markY(k)}, {cx + slot + tick, markY(k)}, ink, pen);
  }
  if (at < 0) return;
  const double y = markY(at);
  const Rect handle{r.x + r.w * 0.12, y - grip / 2, r.w * 0.76, grip};
  roundRectPath(c, handle, grip * 0.25);
  c.fillAndStroke(vertical(handle, rgb(0xE4E8EB), rgb(0x7C858C)), ink, pen);
  line(c, {handle.x + handle.w * 0.25, y}, {handle.x + handle.w * 0.75, y}, withAlpha(ink, 0.7),
       std::max(1.5, r.w * 0.04));
}

void sliderPanel(Canvas& c, const Rect& r, const Palette& p, int marks, std::string_view handles) {
  lockPlate(c, r, p);
  // The tracks share 88% of the width, leaving 6% at either side; each fills the middle 80% of its
  // pitch. With no handles the loop does not run and only the plate shows.
  const double n = static_cast<double>(handles.size()), pitch = r.w * 0.88 / n;
  for (std::size_t k = 0; k < handles.size(); ++k) {
    // One character per track limits the marks a handle can stand on to 0 to 9.
    const int at = handles[k] == '-' ? -1 : handles[k] - '0';
    sliderTrack(
        c, {r.x + r.w * 0.06 + k * pitch + pitch * 0.1, r.y + r.h * 0.12, pitch * 0.8, r.h * 0.76},
        marks, at, kSlotInk, r.h * 0.12);
  }
}

}  // namespace art
