// The stage's geometry: points, rectangles, polygons, matrices and placements, in stage units.

#pragma once

#include <vector>

namespace kelvaro {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

/// An upright rectangle. One without area is empty wherever it lies.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Rect&) const = default;
    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
    [[nodiscard]] double area() const { return empty() ? 0 : width() * height(); }
    [[nodiscard]] bool empty() const { return !(left < right && top < bottom); }
    [[nodiscard]] Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] bool contains(Point p) const;
    [[nodiscard]] bool contains(const Rect& other) const;
    [[nodiscard]] bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    [[nodiscard]] Rect intersection(const Rect& other) const;
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect grown(double margin) const;
    [[nodiscard]] Rect roundedOut() const;
};

/// Everything is laid out in these units and stretched to the window.
inline constexpr Rect stageRect{0, 0, 1280, 720};

/// Stands for "not clipped at all".
inline constexpr Rect everywhere{-1e7, -1e7, 1e7, 1e7};

using Polygon = std::vector<Point>;

[[nodiscard]] Polygon cornersOf(const Rect& rect);
[[nodiscard]] Rect boundsOf(const Polygon& polygon);
[[nodiscard]] bool contains(const Polygon& polygon, Point p);

/// An affine transform in SVG's order. `(outer * inner)(p)` is `outer(inner(p))`.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double e = 0;
    double f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    bool operator==(const Matrix&) const = default;
    Matrix operator*(const Matrix& inner) const;
    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Polygon operator()(Polygon polygon) const;
    /// The upright box around the transformed rectangle.
    Rect operator()(const Rect& rect) const;

    [[nodiscard]] double determinant() const { return a * d - b * c; }
    [[nodiscard]] bool invertible() const;
    /// The identity if there is no inverse.
    [[nodiscard]] Matrix inverse() const;
};

/// A transform taken apart into the properties that rules read, set and tween.
struct Placement {
    Point position;
    Point scale{1, 1};
    double rotation = 0; ///< Degrees, clockwise.
    double shear = 0;

    static Placement of(const Matrix& matrix);
    [[nodiscard]] Matrix matrix() const;
};

} // namespace kelvaro
