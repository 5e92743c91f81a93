/*
 * Gathers a graphic's vertices and triangles in the order they are added, and converts float
 * colours to bytes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

using Color32 = std::array<uint8_t, 4>;

// The mesh a graphic builds when it is redrawn: vertices with colours and triangles.
class VertexHelper {
public:
    struct Vertex {
        glm::vec3 position{0.0f};
        Color32 color{255, 255, 255, 255};
    };

    // Both lists go together, since triangles left behind would refer to vertices that no longer
    // exist.
    void Clear() {
        _vertices.clear();
        _triangles.clear();
    }
    void AddVert(const Vertex& v) { _vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) { _triangles.push_back({a, b, c}); }

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::array<int, 3>>& triangles() const { return _triangles; }

    static Color32 ToColor32(const glm::vec4& c) {
        // Clamping keeps the result within a byte, and adding 0.5 rounds to nearest: 0.5 becomes
        // 127.5 + 0.5 = 128.
        auto byte = [](float v) { return static_cast<uint8_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::array<int, 3>> _triangles;
};

}  // namespace Platform
