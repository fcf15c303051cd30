// Points, rectangles, polygons and matrices: containment, bounds, intersection and the transforms between spaces.

#include "display/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro {

namespace {
// Works out containment, bounds and transforms as plain value arithmetic, with no state kept
// between calls. A box without area counts as empty, even when its edges are crossed. A matrix
// transforms a box by sending its four corners through and taking their bounds. A placement holds
// the same transform as separate properties, and rebuilds the matrix by shearing and scaling
// first, then rotating, then moving.
constexpr double radiansPerDegree = std::numbers::pi / 180;
}

bool Rect::contains(Point p) const {
    // The left and top edges belong to the box and the right and bottom ones do not, so a point on
    // the border of two adjoining boxes lies in just one.
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

bool Rect::contains(const Rect& other) const {
    return other.empty() || (other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom);
}

Rect Rect::intersection(const Rect& other) const {
    // Boxes that do not meet give crossed edges, which empty() recognises: spans of 0 to 10 and 20
    // to 30 give left 20 and right 10.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Rect Rect::united(const Rect& other) const {
    // An empty box still has coordinates, which would otherwise stretch the result.
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Rect Rect::grown(double margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
}

Rect Rect::roundedOut() const {
    return empty() ? Rect{} : Rect{std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)};
}

Polygon cornersOf(const Rect& rect) {
    return {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
}

Rect boundsOf(const Polygon& polygon) {
    if (polygon.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    return {left.x, top.y, right.x, bottom.y};
}

bool contains(const Polygon& polygon, Point p) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        // An odd number of edges crossed to the right of p means inside. A vertex level with p
        // counts as being on one side only, and a level edge fails the first test, so its zero
        // height never divides.
        if ((from.y > p.y) != (to.y > p.y) && p.x < from.x + (p.y - from.y) * (to.x - from.x) / (to.y - from.y)) {
            inside = !inside;
        }
    }
    return inside;
}

Matrix Matrix::rotation(double degrees) {
    const double cos = std::cos(degrees * radiansPerDegree);
    const double sin = std::sin(degrees * radiansPerDegree);
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = (*this)(Point{inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Polygon Matrix::operator()(Polygon polygon) const {
    for (Point& p : polygon) {
        p = (*this)(p);
    }
    return polygon;
}

Rect Matrix::operator()(const Rect& rect) const {
    return rect.empty() ? Rect{} : boundsOf((*this)(cornersOf(rect)));
}

bool Matrix::invertible() const {
    // NaN or infinity in any of the six numbers carries through to this sum.
    return std::isfinite(determinant() + e + f) && std::abs(determinant()) > 1e-10;
}

Matrix Matrix::inverse() const {
    if (!invertible()) {
        return {};
    }
    const double det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Placement Placement::of(const Matrix& m) {
    if (!m.invertible()) {
        return {.position = {m.e, m.f}, .scale = {0, 0}};
    }
    // The x scale is never negative, so a mirror image shows in the y scale: a = -1, d = 1 gives
    // scale 1, -1 and a rotation of 180 degrees.
    const double scaleX = std::hypot(m.a, m.b);
    return {.position = {m.e, m.f},
            .scale = {scaleX, m.determinant() / scaleX},
            .rotation = std::atan2(m.b, m.a) / radiansPerDegree,
            .shear = (m.a * m.c + m.b * m.d) / m.determinant()};
}

Matrix Placement::matrix() const {
    return Matrix::translation(position) * Matrix::rotation(rotation) *
           Matrix{scale.x, 0, shear * scale.y, scale.y, 0, 0};
}

} // namespace kelvaro
