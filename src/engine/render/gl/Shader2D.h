// The vertex shader of 2D geometry: position and uv as two floats each and a colour of four
// bytes at the locations 0, 1 and 2, placed by the matrix uniform "uMatrix". Its outputs vUv and
// vColor feed the fragment shader.
#pragma once

namespace engine {

inline constexpr const char* kVertex2DShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

}  // namespace engine
