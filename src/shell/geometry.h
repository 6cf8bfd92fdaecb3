// Positions on the logical stage: 1280 x 720 units, y growing downwards, (0, 0) top left.
#pragma once

struct Rect {
  double x = 0;
  double y = 0;  // top edge: the vertical position the sliders move
  double w = 0;
  double h = 0;

  bool contains(double px, double py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
  bool within(const Rect& o) const {
    return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h;
  }
  bool overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  // The part of this rectangle inside o; none of it (width or height 0) when they do not meet.
  constexpr Rect cutTo(const Rect& o) const {
    const double left = x > o.x ? x : o.x, top = y > o.y ? y : o.y;
    const double right = x + w < o.x + o.w ? x + w : o.x + o.w;
    const double bottom = y + h < o.y + o.h ? y + h : o.y + o.h;
    return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
  }
  double centreX() const { return x + w / 2; }
  double centreY() const { return y + h / 2; }
  bool operator==(const Rect&) const = default;
};

constexpr double kStageWidth = 1280;
constexpr double kStageHeight = 720;
