#pragma once

#include <span>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846F;

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float share) {
  return share == 1 ? to : from + (to - from) * share;
}

// A point or an offset, in points, with y running up.
struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const;

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// Places in a box, as fractions of its size.
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomCentre{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kCentreLeft{0, 0.5F};
inline constexpr Vec2 kCentre{0.5F, 0.5F};
inline constexpr Vec2 kCentreRight{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopCentre{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};

struct Size {
  float width = 0;
  float height = 0;

  // The point at these fractions of the width and the height.
  constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
  constexpr Vec2 at(Vec2 fractions) const { return at(fractions.x, fractions.y); }
  constexpr Vec2 centre() const { return at(kCentre); }

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

// An upright rectangle. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
  static constexpr Rect of(Size size) { return of({}, size); }
  static constexpr Rect around(Vec2 centre, Size size) { return of(centre - size.centre(), size); }

  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 at(Vec2 fractions) const { return origin() + size().at(fractions); }
  constexpr Vec2 centre() const { return at(kCentre); }
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  // What both cover; empty when they are apart.
  Rect intersection(const Rect& other) const;

  constexpr bool operator==(const Rect&) const = default;
};

// How far the box has to rise to stand that gap above each of the others that it meets, or comes within the gap of;
// 0 when it meets none. One whose middle stands higher than the box's is above it, not under it, and is left out.
float riseToClear(const Rect& box, std::span<const Rect> others, float gap = 0);

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  static constexpr Affine translation(Vec2 offset) { return {.tx = offset.x, .ty = offset.y}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the mapped rectangle.
  Rect bounds(const Rect& rect) const;

  constexpr float determinant() const { return a * d - b * c; }
  // A collapsed map has no inverse; its stand-in sends every point far away, where it hits nothing.
  Affine inverse() const;

  // `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    const Vec2 origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
};

}  // namespace engine
